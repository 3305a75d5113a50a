#include "app/Settings.h"

#include "app/AppPaths.h"
#include "app/DecoderCount.h"
#include "platform/BlankText.h"
#include "platform/ProfileFile.h"
#include "platform/ProfileNumbers.h"

#include <QFileInfo>

#include <algorithm>

namespace {

const QString General = QStringLiteral("General");
const QString System = QStringLiteral("System");
const QString DecodersKey = QStringLiteral("Decoders");
const QString KeepFoldersKey = QStringLiteral("KeepFolders");
const QString KeepFoldersBelowKey = QStringLiteral("KeepFoldersBelow");
const QString WavFormatKey = QStringLiteral("WavFormat");
const QString CopyTagsKey = QStringLiteral("CopyTags");
const QString IfWavExistsKey = QStringLiteral("IfWavExists");

QString boolText(bool value) {
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

QString wavFormatText(TWavFormat format) {
    switch (format) {
    case TWavFormat::Pcm24:
        return QStringLiteral("24");
    case TWavFormat::Float:
        return QStringLiteral("float");
    case TWavFormat::Pcm16:
        break;
    }
    return QStringLiteral("16");
}

// A missing or unknown text means the 16-bit format; letter case does not count.
TWavFormat wavFormatOf(const QString &text) {
    for (const TWavFormat format : {TWavFormat::Pcm24, TWavFormat::Float}) {
        if (text.compare(wavFormatText(format), Qt::CaseInsensitive) == 0) {
            return format;
        }
    }
    return TWavFormat::Pcm16;
}

QString ifWavExistsText(TIfWavExists choice) {
    switch (choice) {
    case TIfWavExists::Skip:
        return QStringLiteral("skip");
    case TIfWavExists::Replace:
        return QStringLiteral("replace");
    case TIfWavExists::Ask:
        break;
    }
    return QStringLiteral("ask");
}

// A missing or unknown text means asking; letter case does not count.
TIfWavExists ifWavExistsOf(const QString &text) {
    for (const TIfWavExists choice : {TIfWavExists::Skip, TIfWavExists::Replace}) {
        if (text.compare(ifWavExistsText(choice), Qt::CaseInsensitive) == 0) {
            return choice;
        }
    }
    return TIfWavExists::Ask;
}

// Writes a key that a settings file without it reads as its default only when the value differs from that
// default or the file has the key already: a file that never had another value stays as it was, and one
// that had is told of the return to the default.
void writeUnlessDefault(const ProfileDocument &before, const QString &key, const QString &value,
                        bool isDefault) {
    if (!isDefault || before.hasKey(General, key)) {
        WriteIniString(General, key, value);
    }
}

QString placementFile(const QString &iniPath) {
    return IsBlankText(iniPath) ? ProgramPaths().settingsFile() : iniPath;
}

// Keeps the window on the primary screen: size first, then position, so an oversized window ends up at 0.
// Sums are taken in 64 bits: stored values may be anything.
TWindowPlacement fitToScreen(TWindowPlacement placement, QSize screen) {
    if (placement.width > screen.width()) {
        placement.width = screen.width();
    }
    if (placement.height > screen.height()) {
        placement.height = screen.height();
    }
    if (int64_t{placement.x} + placement.width > screen.width()) {
        placement.x = screen.width() - placement.width;
    }
    if (int64_t{placement.y} + placement.height > screen.height()) {
        placement.y = screen.height() - placement.height;
    }
    placement.x = std::max(placement.x, 0);
    placement.y = std::max(placement.y, 0);
    return placement;
}

} // namespace

void LoadSettings(TSettings &g) {
    const QString path = ProgramPaths().settingsFile();
    if (!QFileInfo::exists(path)) {
        SaveSettings(g);
        return;
    }
    const ProfileDocument ini = ProfileDocument::load(path);
    g.OutDir = ini.readString(General, QStringLiteral("OutDir"), g.OutDir);
    g.DeleteSource = ReadProfileBool(ini, General, QStringLiteral("Delete"), g.DeleteSource);
    g.TmpOutDir = ini.readString(General, QStringLiteral("tmpOutDir"), g.TmpOutDir);
    g.ExitWhenDone = ReadProfileBool(ini, General, QStringLiteral("ExitWhenDone"), g.ExitWhenDone);
    g.PlaySound = ReadProfileBool(ini, General, QStringLiteral("PlaySound"), g.PlaySound);
    g.StayOnTop = ReadProfileBool(ini, General, QStringLiteral("Stayontop"), g.StayOnTop);
    g.AutoOpen = ReadProfileBool(ini, General, QStringLiteral("AutoOpen"), g.AutoOpen);
    g.Decoders = ReadDecoderCount(ini, General, DecodersKey, MachineCores());
    g.KeepFolders = ReadProfileBool(ini, General, KeepFoldersKey, g.KeepFolders);
    g.KeepFoldersBelow = ini.readString(General, KeepFoldersBelowKey, g.KeepFoldersBelow);
    g.WavFormat = wavFormatOf(ini.readString(General, WavFormatKey, wavFormatText(g.WavFormat)));
    g.CopyTags = ReadProfileBool(ini, General, CopyTagsKey, g.CopyTags);
    g.IfWavExists = ifWavExistsOf(ini.readString(General, IfWavExistsKey, ifWavExistsText(g.IfWavExists)));
    g.LastOpenDir = ini.readString(System, QStringLiteral("LastOpenDir"), QString());
}

void SaveSettings(const TSettings &g) {
    WriteIniString(General, QStringLiteral("OutDir"), g.OutDir);
    WriteIniString(General, QStringLiteral("tmpOutDir"), g.TmpOutDir);
    WriteIniString(General, QStringLiteral("ExitWhenDone"), boolText(g.ExitWhenDone));
    WriteIniString(General, QStringLiteral("PlaySound"), boolText(g.PlaySound));
    WriteIniString(General, QStringLiteral("Stayontop"), boolText(g.StayOnTop));
    WriteIniString(General, QStringLiteral("AutoOpen"), boolText(g.AutoOpen));
    WriteIniString(General, QStringLiteral("Delete"), boolText(g.DeleteSource));
    const ProfileDocument before = ProfileDocument::load(ProgramPaths().settingsFile());
    const TSettings defaults;
    writeUnlessDefault(before, DecodersKey, QString::number(g.Decoders), g.Decoders == 1);
    writeUnlessDefault(before, KeepFoldersKey, boolText(g.KeepFolders),
                       g.KeepFolders == defaults.KeepFolders);
    writeUnlessDefault(before, KeepFoldersBelowKey, g.KeepFoldersBelow, g.KeepFoldersBelow.isEmpty());
    writeUnlessDefault(before, WavFormatKey, wavFormatText(g.WavFormat), g.WavFormat == defaults.WavFormat);
    writeUnlessDefault(before, CopyTagsKey, boolText(g.CopyTags), g.CopyTags == defaults.CopyTags);
    writeUnlessDefault(before, IfWavExistsKey, ifWavExistsText(g.IfWavExists),
                       g.IfWavExists == defaults.IfWavExists);
    WriteIniString(System, QStringLiteral("LastOpenDir"), g.LastOpenDir);
}

void WriteIniString(const QString &section, const QString &key, const QString &value) {
    WriteProfileString(ProgramPaths().settingsFile(), section, key, value);
}

TWindowPlacement ReadPlacement(const QString &section, const TWindowPlacement &current, QSize screen,
                               const QString &iniPath) {
    const ProfileDocument ini = ProfileDocument::load(placementFile(iniPath));
    TWindowPlacement stored;
    stored.maximized = ReadProfileBool(ini, section, QStringLiteral("maximized"), false);
    stored.x = ReadProfileInteger(ini, section, QStringLiteral("x"), current.x);
    stored.y = ReadProfileInteger(ini, section, QStringLiteral("y"), current.y);
    stored.height = ReadProfileInteger(ini, section, QStringLiteral("height"), current.height);
    stored.width = ReadProfileInteger(ini, section, QStringLiteral("width"), current.width);
    return fitToScreen(stored, screen);
}

void WritePlacement(const QString &section, const TWindowPlacement &placement, const QString &iniPath) {
    const QString path = placementFile(iniPath);
    if (!placement.maximized) {
        WriteProfileString(path, section, QStringLiteral("x"), QString::number(placement.x));
        WriteProfileString(path, section, QStringLiteral("y"), QString::number(placement.y));
        WriteProfileString(path, section, QStringLiteral("height"), QString::number(placement.height));
        WriteProfileString(path, section, QStringLiteral("width"), QString::number(placement.width));
    }
    WriteProfileString(path, section, QStringLiteral("maximized"), boolText(placement.maximized));
}
