#pragma once

#include "platform/ProfileDocument.h"

#include <QString>

// Profile (INI) files with the semantics of the Windows functions GetPrivateProfileString and
// WritePrivateProfileString. Files are UTF-8; the lines this module writes end with CR LF.
//
// Each write reads the file, changes only the lines it must and replaces the file atomically. A write that
// fails throws AppError "Unable to write to <path>" and leaves the file unchanged; a file that exists but
// cannot be read is never overwritten.

// The key's value, or the default when the file, section or key is missing (see ProfileDocument).
QString ReadProfileString(const QString &path, const QString &section, const QString &key,
                          const QString &defaultValue);

// Creates the file, the section or the key as needed; an existing key keeps its line and its spelling.
// Blanks around the section and key names are dropped; the value is written as given, up to its first line
// break (a line break would end the key's line and turn the rest into lines of their own). Writing the value
// already stored does not touch the file.
void WriteProfileString(const QString &path, const QString &section, const QString &key,
                        const QString &value);

// A profile file changed in memory and written back with one atomic replace: the file is read once however
// many keys change, and the result has the bytes that as many WriteProfileString calls would give.
class TProfileEdit {
public:
    // Reads the file. Throws AppError "Unable to write to <path>" when it exists but cannot be read.
    explicit TProfileEdit(QString path);

    // The file as it was read.
    const ProfileDocument &original() const { return original_; }
    // WriteProfileString, in memory.
    void writeString(const QString &section, const QString &key, const QString &value);
    // Replaces the file when a write changed it. Throws AppError "Unable to write to <path>".
    void save();

private:
    QString path_;
    QByteArray bytes_;
    ProfileDocument original_;
    bool changed_ = false;
};

// Removes the key's line; the section header stays. A missing file, section or key is no error.
void EraseProfileKey(const QString &path, const QString &section, const QString &key);

// Removes every section of the name: its header and its key lines (comments and other lines stay). A missing
// file or section is no error.
void EraseProfileSection(const QString &path, const QString &section);
