#pragma once

#include <QSize>
#include <QString>

#include <cstdint>

// The sample format of the WAV files the decoder writes.
enum class TWavFormat { Pcm16, Pcm24, Float };
// What a batch does with an entry whose WAV file exists already.
enum class TIfWavExists { Ask, Skip, Replace };
// The channels of the WAV files: the MP3's own, or mixed to one, or a mono stream on both of two.
enum class TChannels { AsIs, Mono, Stereo };
// The loudness the WAV files get: the MP3 file's own, or the gain of its ReplayGain tags (the track's or the
// album's), lowered so that the tagged peak stays at or below PeakCeiling.
enum class TLoudness { AsIs, ReplayGainTrack, ReplayGainAlbum };

struct TSettingRow;

// The settings file beside the program: the settings, the folder of the add-files dialog and window
// placements. Every routine reads the file afresh, once, and replaces it at most once; nothing is cached.

// What the settings file stores. The program owns the current settings and hands them to who needs them;
// these are the values at the program's start.
struct TSettings {
    QString OutDir;    // output folder with trailing separator; empty: beside each input
    QString TmpOutDir; // folder typed in the options dialog, kept while outputs go beside their inputs
    bool DeleteSource = false;
    bool PlaySound = true; // the only setting that is on at start
    bool ExitWhenDone = false;
    bool AutoOpen = false;
    QString LastOpenDir;
    bool StayOnTop = false;
    int32_t Decoders = 1;     // files decoded at once
    bool KeepFolders = false; // outputs of entries below KeepFoldersBelow keep their folders below it
    QString KeepFoldersBelow;
    TWavFormat WavFormat = TWavFormat::Pcm16;
    bool CopyTags = false;
    TIfWavExists IfWavExists = TIfWavExists::Ask;
    int32_t SampleRate = 0; // of the WAV files, 8000 to 192000 Hz; 0: the MP3's own
    TChannels Channels = TChannels::AsIs;
    bool Dither = true;     // on integer samples that resampling or mixing changed
    bool SafeNames = false; // characters the output drive refuses are replaced, else such files are refused
    TLoudness Loudness = TLoudness::AsIs;
    int32_t LoudnessTarget = -18; // LUFS a normalised file is brought to
    int32_t PeakCeiling = -1;     // dBTP no gain may drive a peak above
    bool Bext = false;            // write broadcast WAV information (a bext chunk)

    bool operator==(const TSettings &) const = default;
};

// Reads every key of the settings table (app/SettingsTable.h), taking the given values for missing keys and
// unreadable values; creates the file from them (SaveSettings) when it does not exist. Throws AppError when
// it cannot be created; settings then keeps the given values.
void LoadSettings(TSettings &settings);

// Writes every key of the settings table in one change of the file (read once, replaced once); a key added
// later (TSettingWrite::UnlessDefault) only when its value differs from its default or the file has the key
// already, so that a file that never had it stays as it was. Throws AppError "Unable to write to <path>".
void SaveSettings(const TSettings &settings);

// Writes one key of the settings table (SettingRow<&TSettings::Member>()) by the same rule as SaveSettings.
// Throws AppError "Unable to write to <path>".
void SaveSetting(const TSettings &settings, const TSettingRow &row);

// Writes one value to the settings file. Throws AppError "Unable to write to <path>".
void WriteIniString(const QString &section, const QString &key, const QString &value);

// A window's position and size in pixels and whether it is maximized.
struct TWindowPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool maximized = false;

    bool operator==(const TWindowPlacement &) const = default;
};

// The placement stored in the section, with the current values for missing or unreadable keys (not
// maximized when that key is missing), fitted to a screen of the given size. An empty or blank iniPath
// means the settings file.
TWindowPlacement ReadPlacement(const QString &section, const TWindowPlacement &current, QSize screen,
                               const QString &iniPath);

// Stores the placement in the section: position and size only while not maximized, so a maximized window
// keeps the geometry it had when last closed normal. An empty or blank iniPath means the settings file.
void WritePlacement(const QString &section, const TWindowPlacement &placement, const QString &iniPath);
