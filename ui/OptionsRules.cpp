/*
 * Holds the output-folder rules of the options dialog as plain functions over a state struct,
 * without touching widgets. Settings become a state to show, the state is checked for a refusal,
 * and an accepted one is written back with its folder texts normalised.
 */
#include "ui/OptionsRules.h"

#include "app/ResStr.h"
#include "app/Settings.h"
#include "filelist/PathParts.h"
#include "platform/BlankText.h"

#include <QFileInfo>

QString OptionsRefusal(const TOutputFolderState &state) {
    if (state.ChooseDirectory && IsBlankText(state.FolderText)) {
        return ResStr::NoOutputFolder;
    }
    // The kept tree's folder matters only with a chosen directory, so a blank one does not block
    // OK otherwise.
    if (state.ChooseDirectory && state.KeepFolders && IsBlankText(state.KeepFoldersText)) {
        return ResStr::NoKeepFoldersFolder;
    }
    return {};
}

TOutputFolderState OutputFolderFromSettings(const TSettings &settings) {
    return {!IsBlankText(settings.OutDir), settings.TmpOutDir, settings.KeepFolders,
            settings.KeepFoldersBelow};
}

void StoreOutputFolderInto(const TOutputFolderState &state, TSettings &settings) {
    const QString folder = NormalisedFolderText(state.FolderText);
    // OutDir carries the choice itself, and TmpOutDir keeps the text even when it is not in use.
    // With "/music" typed but the input folder selected, OutDir becomes empty and TmpOutDir
    // "/music/".
    settings.OutDir = state.ChooseDirectory ? folder : QString();
    settings.TmpOutDir = folder;
    settings.KeepFolders = state.KeepFolders;
    // A blank box stays empty: the separator alone would name the root folder.
    settings.KeepFoldersBelow =
        IsBlankText(state.KeepFoldersText) ? QString() : NormalisedFolderText(state.KeepFoldersText);
}

QString CoresHint(int cores) {
    return cores == 1 ? ResStr::OneCoreHint : ResStr::CoresHint.arg(cores);
}

QString NormalisedFolderText(const QString &text) {
    return WithTrailingSeparator(TrimBlanks(text).toString());
}

QString BrowserStartFolder(const QString &boxText, const QString &musicFolder, const QString &homeFolder) {
    const QString trimmed = TrimBlanks(boxText).toString();
    // The text as typed goes first because a folder's name may itself begin or end with blanks.
    for (const QString &folder : {boxText, trimmed, musicFolder}) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
            return folder;
        }
    }
    return homeFolder;
}
