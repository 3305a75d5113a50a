#pragma once

#include <QString>

struct TGlobalVars;

// What the options dialog shows: the output-folder choice, the folder box and the three after-actions.
struct TOptionsState {
    bool ChooseDirectory = false; // "&Choose directory" rather than "&Same as input file folder"
    QString FolderText;
    bool DeleteSource = false;
    bool PlaySound = false;
    bool AutoOpen = false;

    bool operator==(const TOptionsState &) const = default;
};

// Why OK must keep the dialog open, or empty when the state may be stored: a chosen folder that is blank
// would name the root folder.
QString OptionsRefusal(const TOptionsState &state);

// The dialog's state for the current settings: the box shows TmpOutDir as stored; "&Choose directory" is
// selected when OutDir, trimmed, is not empty.
TOptionsState OptionsFromSettings(const TGlobalVars &vars);

// Writes the dialog's state back: OutDir (empty for "same folder", else the normalised folder text),
// TmpOutDir (the normalised folder text either way), DeleteSource, PlaySound, AutoOpen.
void StoreOptionsInto(const TOptionsState &state, TGlobalVars &vars);

// The text without the characters of code 32 and below at either end.
QString TrimControls(const QString &text);

// The folder text trimmed and ending with the separator; an empty text gives the separator alone.
QString NormalisedFolderText(const QString &text);

// The folder the browser starts at: the box's text as typed when it holds more than blanks, else empty
// (the browser keeps its own start).
QString BrowserStartFolder(const QString &boxText);
