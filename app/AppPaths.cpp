/*
 * Works out where the program's files lie, starting from the path of its own executable, and holds
 * one shared set of those paths for the whole process. The static forProgram picks the layout: the
 * installed one when the program sits in the bin folder and the matching data folder exists,
 * otherwise everything beside the program. Folder strings end with a slash, so file paths are made
 * by plain concatenation. SetProgramPaths replaces the shared set, and ProgramPaths reads it.
 */
#include "app/AppPaths.h"

#include "platform/AsciiCase.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace {

// A function-local static is built on first use, so the order in which globals are initialised
// does not matter.
std::optional<AppPaths> &currentPaths() {
    static std::optional<AppPaths> paths;
    return paths;
}

const QString ProgramFolderName = QStringLiteral("tonewright/");

} // namespace

AppPaths::AppPaths(const QString &programFile) : programFile_(programFile) {
    // Without a slash lastIndexOf gives -1, so the folder becomes empty and the name is the whole
    // string; "/opt/tw/app" splits into "/opt/tw/" and "app".
    const qsizetype slash = programFile.lastIndexOf(u'/');
    programDir_ = programFile.left(slash + 1);
    programName_ = programFile.mid(slash + 1);
    helperDir_ = programDir_;
    dataDir_ = programDir_;
    settingsDir_ = programDir_;
    stateDir_ = programDir_;
}

AppPaths::AppPaths(const QString &programFile, const InstalledFolders &folders) : AppPaths(programFile) {
    installed_ = true;
    helperDir_ = folders.helper;
    dataDir_ = folders.data;
    settingsDir_ = folders.settings;
    stateDir_ = folders.state;
}

AppPaths AppPaths::forProgram(const QString &programFile) {
    const AppPaths beside(programFile);
    // The installed layout: PREFIX/bin/tonewright beside PREFIX/share/tonewright/. A portable folder or the
    // build folder has no such data folder, so it keeps everything beside the program.
    const QString binFolder = QStringLiteral("/" TW_INSTALL_BINDIR "/");
    if (!beside.programDir().endsWith(binFolder)) {
        return beside;
    }
    // chopped also takes the slash before the bin folder, so one is added again: with "bin" as the
    // folder, "/usr/bin/" becomes "/usr/".
    const QString prefix = beside.programDir().chopped(binFolder.size()) + u'/';
    const QString data = prefix + QStringLiteral(TW_INSTALL_DATADIR "/");
    if (!QFileInfo(data).isDir()) {
        return beside;
    }
    const QString home = QDir::homePath();
    return AppPaths(
        programFile,
        {prefix + QStringLiteral(TW_INSTALL_HELPERDIR "/"), data,
         XdgProgramFolder(qEnvironmentVariable("XDG_CONFIG_HOME"), home, QStringLiteral(".config")),
         XdgProgramFolder(qEnvironmentVariable("XDG_STATE_HOME"), home, QStringLiteral(".local/state"))});
}

QString XdgProgramFolder(const QString &variable, const QString &home, const QString &fallback) {
    // Relative values are invalid and ignored, as the XDG base directory rules say.
    const QString base = QDir::isAbsolutePath(variable) ? variable : home + u'/' + fallback;
    return QDir::cleanPath(base) + u'/' + ProgramFolderName;
}

QString AppPaths::withExtension(const QString &folder, const QString &fileName,
                                const QString &extension) const {
    // The last dot decides: "a.b.c" with ".ini" gives "a.b.ini", and a name without a dot just
    // gets the extension added.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return folder + (dot < 0 ? fileName : fileName.left(dot)) + extension;
}

QString AppPaths::settingsFile() const {
    // Only the file name is lower-cased: on a case-sensitive file system lower-cased folders may not exist.
    return withExtension(settingsDir_, AsciiLower(programName_), QStringLiteral(".ini"));
}

QString AppPaths::listFile() const {
    return withExtension(stateDir_, programName_, QStringLiteral(".lst"));
}

QString AppPaths::helpFile() const {
    return withExtension(dataDir_, programName_, QStringLiteral(".chm"));
}

void AppPaths::createUserFolders() const {
    if (installed_) {
        QDir().mkpath(settingsDir_);
        QDir().mkpath(stateDir_);
    }
}

const AppPaths &ProgramPaths() {
    if (!currentPaths()) {
        // Before SetProgramPaths is called, an empty program file stands in; the folders are then
        // empty and the file paths relative.
        currentPaths().emplace(QString());
    }
    return *currentPaths();
}

void SetProgramPaths(const QString &programFile) {
    // This overload gives the layout beside the program; an installed layout has to come in
    // through the other one.
    currentPaths().emplace(programFile);
}

void SetProgramPaths(const AppPaths &paths) {
    currentPaths().emplace(paths);
}
