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

QString boolText(bool value) {
    return value ? QStringLiteral("1") : QStringLiteral("0");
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
    // One decoder at a time is what a file without the key means: a settings file that never had another
    // number stays as it was, and one that had is told of the return to 1.
    if (g.Decoders != 1 ||
        ProfileDocument::load(ProgramPaths().settingsFile()).hasKey(General, DecodersKey)) {
        WriteIniString(General, DecodersKey, QString::number(g.Decoders));
    }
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
