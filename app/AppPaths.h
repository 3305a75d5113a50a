#pragma once

#include <QString>

// The paths of every file the program keeps beside itself, all derived from the program file's own path,
// so that tests can run a program folder of their own.
class AppPaths {
public:
    explicit AppPaths(const QString &programFile);

    const QString &programFile() const { return programFile_; }
    // The program's folder, ending with the separator.
    const QString &programDir() const { return programDir_; }
    // The program's path with only the file name lower-cased (A-Z) and the extension ".ini".
    QString settingsFile() const;
    // The program's path with the extension ".lst".
    QString listFile() const;
    // The program's path with the extension ".chm".
    QString helpFile() const;
    QString logFile() const { return programDir_ + QStringLiteral("Tonewright.log"); }
    QString decoderFile() const;
    QString soundFile() const { return programDir_ + QStringLiteral("complete.wav"); }

private:
    QString withExtension(const QString &fileName, const QString &extension) const;

    QString programFile_;
    QString programDir_;
    QString programName_;
};

// The paths of the running program; set once at start-up (tests set their own).
const AppPaths &ProgramPaths();
void SetProgramPaths(const QString &programFile);
