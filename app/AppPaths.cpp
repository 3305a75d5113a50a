#include "app/AppPaths.h"

#include "platform/AsciiCase.h"

#include <optional>

namespace {

std::optional<AppPaths> &currentPaths() {
    static std::optional<AppPaths> paths;
    return paths;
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
    return withExtension(AsciiLower(programName_), QStringLiteral(".ini"));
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
