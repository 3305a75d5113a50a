#pragma once

#include "app/Settings.h"

#include <QString>

// What the options dialog's output-folder group shows, which has rules of its own beyond the controls bound
// to the settings table: the choice between the inputs' folders and a chosen folder, the folder box, the
// kept folder tree's box and its folder.
struct TOutputFolderState {
    bool ChooseDirectory = false; // "&Choose directory" rather than "&Same as input file folder"
    QString FolderText;
    bool KeepFolders = false;
    QString KeepFoldersText;

    bool operator==(const TOutputFolderState &) const = default;
};

// Why OK must keep the dialog open, or empty when the state may be stored: a chosen folder, or a kept tree's
// folder while its box is ticked, that is blank would name the root folder.
QString OptionsRefusal(const TOutputFolderState &state);

// The group's state for the current settings: the box shows TmpOutDir as stored; "&Choose directory" is
// selected when OutDir, trimmed, is not empty.
TOutputFolderState OutputFolderFromSettings(const TSettings &settings);

// Writes the group's state back: OutDir (empty for "same folder", else the normalised folder text),
// TmpOutDir (the normalised folder text either way), KeepFolders, KeepFoldersBelow (the normalised text, or
// empty when blank).
void StoreOutputFolderInto(const TOutputFolderState &state, TSettings &settings);

// The hint beside the number of files decoded at once: how many cores the machine has.
QString CoresHint(int cores);

// The folder text trimmed and ending with the separator; an empty text gives the separator alone.
QString NormalisedFolderText(const QString &text);

// The folder a folder browser opens at: the folder the box names (as typed, else trimmed) when it is one,
// else the user's music folder when there is one, else the home folder.
QString BrowserStartFolder(const QString &boxText, const QString &musicFolder, const QString &homeFolder);
