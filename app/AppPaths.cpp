#include "app/AppPaths.h"

#include <optional>

namespace {

std::optional<AppPaths> &currentPaths() {
    static std::optional<AppPaths> paths;
    return paths;
}

// Lower-cases the letters A to Z only, as the settings file name rule asks; other characters stay.
QString asciiLower(QString text) {
    for (QChar &c : text) {
        if (c >= u'A' && c <= u'Z') {
            c = QChar(c.unicode() + (u'a' - u'A'));
        }
    }
    return text;
}

} // namespace

AppPaths::AppPaths(const QString &programFile) : programFile_(programFile) {
    const qsizetype slash = programFile.lastIndexOf(u'/');
    programDir_ = programFile.left(slash + 1);
    programName_ = programFile.mid(slash + 1);
}

QString AppPaths::withExtension(const QString &fileName, const QString &extension) const {
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return programDir_ + (dot < 0 ? fileName : fileName.left(dot)) + extension;
}

QString AppPaths::settingsFile() const {
    // Only the file name is lower-cased: on a case-sensitive file system lower-cased folders may not exist.
    return withExtension(asciiLower(programName_), QStringLiteral(".ini"));
}

QString AppPaths::listFile() const {
    return withExtension(programName_, QStringLiteral(".lst"));
}

QString AppPaths::helpFile() const {
    return withExtension(programName_, QStringLiteral(".chm"));
}

QString AppPaths::decoderFile() const {
    return programDir_ + QStringLiteral("utils");
}

const AppPaths &ProgramPaths() {
    if (!currentPaths()) {
        currentPaths().emplace(QString());
    }
    return *currentPaths();
}

void SetProgramPaths(const QString &programFile) {
    currentPaths().emplace(programFile);
}
