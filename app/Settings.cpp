/*
 * Moves settings and window placements between memory and the ini file. LoadSettings and
 * SaveSettings walk the rows of SettingsTable(), so what is read or written for a key is decided
 * by its row and not here. Writers collect their changes in a TProfileEdit, and nothing is stored
 * until its save() runs. ReadPlacement passes what it read through fitToScreen, so callers get a
 * position that suits the given screen.
 */
#include "app/Settings.h"

#include "app/AppPaths.h"
#include "app/SettingsTable.h"
#include "platform/BlankText.h"
#include "platform/ProfileFile.h"
#include "platform/ProfileNumbers.h"

#include <QFileInfo>

#include <algorithm>

namespace {

QString boolText(bool value) {
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// Writes the row's key unless it is one added later that the file lacks and whose value is its default: a
// file that never had another value stays as it was, and one that had is told of the return to the default.
void saveRow(TProfileEdit &file, const TSettings &settings, const TSettingRow &row) {
    const QString value = row.StoredText(settings);
    // TSettings() supplies the defaults: Decoders at 1 is left out of a file without that key,
    // while 2 is written. Once the key is there, going back to 1 is written too, or the old 2
    // would be read again.
    if (row.Write == TSettingWrite::Always || value != row.StoredText(TSettings()) ||
        file.original().hasKey(row.Section, row.Key)) {
        file.writeString(row.Section, row.Key, value);
    }
}

QString placementFile(const QString &iniPath) {
    return IsBlankText(iniPath) ? ProgramPaths().settingsFile() : iniPath;
}

// Keeps the window on the primary screen: size first, then position, so an oversized window ends up at 0.
// Sums are taken in 64 bits: stored values may be anything.
TWindowPlacement fitToScreen(TWindowPlacement placement, QSize screen) {
    // On a screen 1920 wide, x 1800 with width 400 would end at 2200, so x becomes 1520. A width
    // of 2500 is first cut to 1920, which then pulls a positive x back to 0.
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
    // Comes last to catch stored positions left of or above the screen, such as x -300, which the
    // checks before it let through.
    placement.x = std::max(placement.x, 0);
    placement.y = std::max(placement.y, 0);
    return placement;
}

} // namespace

void LoadSettings(TSettings &settings) {
    const QString path = ProgramPaths().settingsFile();
    if (!QFileInfo::exists(path)) {
        // The caller's values become the first file, and there is no need to read them back.
        SaveSettings(settings);
        return;
    }
    const ProfileDocument ini = ProfileDocument::load(path);
    for (const TSettingRow &row : SettingsTable()) {
        // Each row falls back to what settings already holds, so the caller must fill in the
        // defaults before the call.
        row.Read(ini, settings);
    }
}

void SaveSettings(const TSettings &settings) {
    TProfileEdit file(ProgramPaths().settingsFile());
    for (const TSettingRow &row : SettingsTable()) {
        saveRow(file, settings, row);
    }
    file.save();
}

void SaveSetting(const TSettings &settings, const TSettingRow &row) {
    TProfileEdit file(ProgramPaths().settingsFile());
    // Only this row is taken from settings; other members that differ from the file stay unsaved.
    saveRow(file, settings, row);
    file.save();
}

void WriteIniString(const QString &section, const QString &key, const QString &value) {
    WriteProfileString(ProgramPaths().settingsFile(), section, key, value);
}

TWindowPlacement ReadPlacement(const QString &section, const TWindowPlacement &current, QSize screen,
                               const QString &iniPath) {
    const ProfileDocument ini = ProfileDocument::load(placementFile(iniPath));
    TWindowPlacement stored;
    stored.maximized = ReadProfileBool(ini, section, QStringLiteral("maximized"), false);
    // Each key falls back by itself, so a section holding just x and y combines them with the
    // current size.
    stored.x = ReadProfileInteger(ini, section, QStringLiteral("x"), current.x);
    stored.y = ReadProfileInteger(ini, section, QStringLiteral("y"), current.y);
    stored.height = ReadProfileInteger(ini, section, QStringLiteral("height"), current.height);
    stored.width = ReadProfileInteger(ini, section, QStringLiteral("width"), current.width);
    return fitToScreen(stored, screen);
}

void WritePlacement(const QString &section, const TWindowPlacement &placement, const QString &iniPath) {
    TProfileEdit file(placementFile(iniPath));
    if (!placement.maximized) {
        file.writeString(section, QStringLiteral("x"), QString::number(placement.x));
        file.writeString(section, QStringLiteral("y"), QString::number(placement.y));
        file.writeString(section, QStringLiteral("height"), QString::number(placement.height));
        file.writeString(section, QStringLiteral("width"), QString::number(placement.width));
    }
    // Written in both cases, since a leftover 1 would reopen a normal window maximized.
    file.writeString(section, QStringLiteral("maximized"), boolText(placement.maximized));
    file.save();
}
