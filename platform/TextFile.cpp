/*
 * Joins the lines in the local 8-bit encoding and replaces the file in one call.
 */
#include "platform/TextFile.h"

#include "platform/AtomicFile.h"

void WriteLinesAtomically(const QString &path, const QStringList &lines) {
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += line.toLocal8Bit() + "\r\n";
    }
    ReplaceFileAtomically(path, bytes);
}
