#pragma once

#include "platform/BlankText.h"

#include <QString>

// Where the WAV file of a queue entry goes. OutDir is the chosen output folder (with trailing separator) or
// blank for "beside the input". A folder written into the settings file by hand may lack the separator, so
// one is added before a file name follows; the outputs would otherwise land beside it under a merged name.

// The extension of every output file.
inline const QString WavExtension = QStringLiteral(".wav");

// The file name with its extension (from the last ".") replaced, or the extension appended.
QString OutputName(const QString &fileName, const QString &extension);

// Check rule: OutDir when it is not blank and exists, otherwise the entry's own folder.
QString CheckRuleFolder(const QString &outDir, const QString &filePath);
QString CheckRuleOutputPath(const QString &outDir, const QString &filePath, const QString &fileName,
                            const QString &extension);

// Start rule: OutDir when it is not blank (created first when missing, one level only; throws AppError
// naming the failure when it cannot be created), otherwise the entry's own folder.
QString StartRuleFolder(const QString &outDir, const QString &filePath);
