#pragma once

#include <QString>

// The paths of every file the program uses. Beside the program (a portable folder, the build folder) all of
// them derive from the program file's own path, so that tests can run a program folder of their own.
// Installed system-wide, the decoder, help file and sound come from the installed folders and the settings,
// list and log go to the user's own folders.
class AppPaths {
public:
    // Every file beside the program.
    explicit AppPaths(const QString &programFile);

    // The folders of an installed program: the decoder's, the shared data's (help file, sound), the settings'
    // and the list's and log's; each given ending with the separator.
    struct InstalledFolders {
        QString helper;
        QString data;
        QString settings;
        QString state;
    };
    AppPaths(const QString &programFile, const InstalledFolders &folders);

    // The paths for the program file: installed when it lies in the bin folder of the installed layout,
    // beside the program otherwise. Reads XDG_CONFIG_HOME, XDG_STATE_HOME and HOME.
    static AppPaths forProgram(const QString &programFile);

    const QString &programFile() const { return programFile_; }
    // The program's folder, ending with the separator.
    const QString &programDir() const { return programDir_; }
    bool installed() const { return installed_; }
    // The settings folder's path with the program's file name lower-cased (A-Z) and the extension ".ini".
    QString settingsFile() const;
    // The state folder's path with the program's file name and the extension ".lst".
    QString listFile() const;
    // The data folder's path with the program's file name and the extension ".chm".
    QString helpFile() const;
    QString logFile() const { return stateDir_ + QStringLiteral("Tonewright.log"); }
    QString decoderFile() const { return helperDir_ + QStringLiteral("utils"); }
    QString soundFile() const { return dataDir_ + QStringLiteral("complete.wav"); }

    // Creates the user's settings and state folders of an installed program; beside the program, nothing.
    // A folder that cannot be made shows later as the error of the file written into it.
    void createUserFolders() const;

private:
    QString withExtension(const QString &folder, const QString &fileName, const QString &extension) const;

    QString programFile_;
    QString programDir_;
    QString programName_;
    bool installed_ = false;
    QString helperDir_;
    QString dataDir_;
    QString settingsDir_;
    QString stateDir_;
};

// The user's folder of one XDG kind: the variable's value when it is an absolute path, else the home folder
// followed by the fallback (".config", ".local/state"); with "/tonewright/" added.
QString XdgProgramFolder(const QString &variable, const QString &home, const QString &fallback);

// The paths of the running program; set once at start-up (tests set their own).
const AppPaths &ProgramPaths();
void SetProgramPaths(const QString &programFile);
void SetProgramPaths(const AppPaths &paths);
