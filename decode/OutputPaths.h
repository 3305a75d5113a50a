#pragma once

#include "platform/BlankText.h"

#include <QString>

#include <optional>

// Where the WAV file of a queue entry goes. OutDir is the chosen output folder (with trailing separator) or
// blank for "beside the input". A folder written into the settings file by hand may lack the separator, so
// one is added before a file name follows; the outputs would otherwise land beside it under a merged name.
// KeepBelow, when not blank, is the folder whose tree is kept below OutDir: an entry inside it goes to OutDir
// plus its folders below KeepBelow, any other entry to OutDir itself.

// The extension of every output file.
inline const QString WavExtension = QStringLiteral(".wav");

// The file name with its extension (from the last ".") replaced, or the extension appended.
QString OutputName(const QString &fileName, const QString &extension);

// The folders of filePath (an entry's folder) below keepBelow, each ending with "/" ("A/Album/"; empty for
// keepBelow itself), or nothing when filePath lies outside it. Both are compared as cleaned absolute paths,
// whole components and letter case alike, so "/music2" is not inside "/music" and no ".." climbs out.
std::optional<QString> FoldersBelow(const QString &keepBelow, const QString &filePath);

// OutDir with a separator, plus the entry's folders below keepBelow when keepBelow is not blank and holds it.
QString KeptOutputFolder(const QString &outDir, const QString &keepBelow, const QString &filePath);

// Check rule: the kept folder in OutDir when OutDir is not blank and exists, otherwise the entry's own
// folder.
QString CheckRuleFolder(const QString &outDir, const QString &filePath, const QString &keepBelow = {});
QString CheckRuleOutputPath(const QString &outDir, const QString &filePath, const QString &fileName,
                            const QString &extension, const QString &keepBelow = {});

// Start rule: the kept folder in OutDir when OutDir is not blank, otherwise the entry's own folder. OutDir is
// created first when missing (one level only), then each kept folder below it; throws AppError naming the
// failure when one cannot be created.
QString StartRuleFolder(const QString &outDir, const QString &filePath, const QString &keepBelow = {});

// The start rule for a folder planned inside OutDir (OutDir itself or a kept folder below it, as named):
// OutDir is created first when missing (one level only), then each folder below it. Nothing when OutDir is
// blank. Throws AppError naming the failure.
void MakeOutputFolders(const QString &outDir, const QString &folder);
