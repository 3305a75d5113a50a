#pragma once

#include <QString>
#include <QStringView>
#include <QUrl>

// File URLs as file managers hand them over (drops, copied files).

// The local path a file URL names, percent-encoding undone ("file:///a%20b.mp3", also with the host
// "localhost"); "" when the URL names no file on this machine.
QString LocalPathOfUrl(const QUrl &url);

// A clipboard line as a path: a line starting with "file:" is taken as the path its URL names, any other
// line as it stands.
QString PathOfClipboardLine(QStringView line);
