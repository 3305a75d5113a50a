#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <variant>

// Asks a folder's file system about names by making a file there and removing it again.

// Makes a file in the folder named by a random prefix of the probes' own followed by name, hands look that
// prefix (with the folder's path, in the file system's encoding; look may remove other files of that prefix),
// and removes the file again. Gives look's answer, or the error number when the file could not be made.
std::variant<bool, int> WithProbeFile(const QString &folder, const QString &name,
                                      const std::function<bool(const QByteArray &prefix)> &look);

// Whether the folder's drive takes a file of exactly this name: it is made and found under it, not refused
// (FAT and exFAT refuse ":", "?" and others; a FAT driver may refuse every non-ASCII name) nor kept under a
// name without its trailing dots or spaces. Nothing when the folder cannot be probed (missing, not
// writable, full) or the name can never be a file name (empty, "/", NUL).
std::optional<bool> FolderTakesName(const QString &folder, const QString &name);
