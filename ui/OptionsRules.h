#pragma once

#include "app/Settings.h"

#include <QString>

#include <cstdint>

// What the options dialog shows: the output-folder choice, the folder box, the kept folder tree, the three
// after-actions, the number of files decoded at once, the sample format, the tags and what to do with WAV
// files that exist.
struct TOptionsState {
    bool ChooseDirectory = false; // "&Choose directory" rather than "&Same as input file folder"
    QString FolderText;
    bool KeepFolders = false;
    QString KeepFoldersText;
    bool DeleteSource = false;
    bool PlaySound = false;
    bool AutoOpen = false;
    int32_t Decoders = 1;
    TWavFormat WavFormat = TWavFormat::Pcm16;
    bool CopyTags = false;
    TIfWavExists IfWavExists = TIfWavExists::Ask;

    bool operator==(const TOptionsState &) const = default;
};

// Why OK must keep the dialog open, or empty when the state may be stored: a chosen folder, or a kept tree's
// folder while its box is ticked, that is blank would name the root folder.
QString OptionsRefusal(const TOptionsState &state);

// The dialog's state for the current settings: the box shows TmpOutDir as stored; "&Choose directory" is
// selected when OutDir, trimmed, is not empty.
TOptionsState OptionsFromSettings(const TSettings &settings);

// Writes the dialog's state back: OutDir (empty for "same folder", else the normalised folder text),
// TmpOutDir (the normalised folder text either way), KeepFolders, KeepFoldersBelow (the normalised text, or
// empty when blank), DeleteSource, PlaySound, AutoOpen, Decoders, WavFormat, CopyTags, IfWavExists.
void StoreOptionsInto(const TOptionsState &state, TSettings &settings);

// The hint beside the number of files decoded at once: how many cores the machine has.
QString CoresHint(int cores);

// The folder text trimmed and ending with the separator; an empty text gives the separator alone.
QString NormalisedFolderText(const QString &text);

// The folder the browser starts at: the box's text as typed when it holds more than blanks, else empty
// (the browser keeps its own start).
QString BrowserStartFolder(const QString &boxText);
