#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The files a clipboard's text lists, as a second start hands them over: one path or file URL per line, read
// as the running program reads its own clipboard, a relative path made absolute against currentFolder. Lines
// that name no local file are left out, and so are names holding a line break, which the queue refuses.
// Throws AppError when the text is longer than a hand-over can carry.
QStringList ClipboardFiles(QStringView text, const QString &currentFolder);
