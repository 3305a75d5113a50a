#pragma once

#include <QString>

// Opens a folder, a file or a web address with the desktop's default handler; returns whether it could.
bool OpenInShell(const QString &pathOrAddress);
