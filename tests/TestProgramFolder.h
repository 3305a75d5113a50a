#pragma once

#include "app/AppPaths.h"
#include "app/Settings.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

// A program folder of the test's own: a temporary folder, removed with the object, that the program's paths
// point into while the object lives, and the settings the program holds. Without Qt Test, so that fuzz
// targets can use it too: the writing routines report failure and the caller decides what it means.
class TestProgramFolder {
public:
    TestProgramFolder() : previous_(ProgramPaths()) { SetProgramPaths(programFile()); }
    // Gives back the paths from before, unless another folder has taken them since.
    ~TestProgramFolder() {
        if (ProgramPaths().programFile() == programFile()) {
            SetProgramPaths(previous_);
        }
    }
    TestProgramFolder(const TestProgramFolder &) = delete;
    TestProgramFolder &operator=(const TestProgramFolder &) = delete;

    bool isValid() const { return dir_.isValid(); }
    QString path() const { return dir_.path(); }
    // The path of a name relative to the folder.
    QString filePath(const QString &name) const { return dir_.filePath(name); }

    // Replace a file in the folder (its folders made as needed) with the bytes: the named one, the settings
    // file, the list file.
    bool writeFile(const QString &name, const QByteArray &bytes) const {
        return replace(filePath(name), bytes);
    }
    bool writeSettings(const QByteArray &bytes) const { return replace(paths().settingsFile(), bytes); }
    bool writeList(const QByteArray &bytes) const { return replace(paths().listFile(), bytes); }

    // Put a copy of the file where the program looks for its decoder, its help file.
    bool putDecoder(const QString &program) const { return copy(program, paths().decoderFile()); }
    bool putHelpFile(const QString &helpFile) const { return copy(helpFile, paths().helpFile()); }

    // The settings the program holds, as at its start.
    TSettings settings;

private:
    // A new file, not an emptied one: ext4 forces an emptied and rewritten file out to disk at close, which
    // would slow down a fuzz target that writes a file per input.
    static bool replace(const QString &path, const QByteArray &bytes) {
        if (!QDir().mkpath(QFileInfo(path).absolutePath()) || (QFile::exists(path) && !QFile::remove(path))) {
            return false;
        }
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
    }

    static bool copy(const QString &source, const QString &target) {
        return (!QFile::exists(target) || QFile::remove(target)) && QFile::copy(source, target);
    }

    QString programFile() const { return filePath(QStringLiteral("tonewright")); }
    AppPaths paths() const { return AppPaths(programFile()); }

    QTemporaryDir dir_;
    AppPaths previous_;
};
