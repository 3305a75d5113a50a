#include "ui/OptionsRules.h"

#include "app/ResStr.h"
#include "app/Settings.h"
#include "filelist/PathParts.h"
#include "platform/BlankText.h"

QString OptionsRefusal(const TOptionsState &state) {
    if (state.ChooseDirectory && IsBlankText(state.FolderText)) {
        return ResStr::NoOutputFolder;
    }
    if (state.ChooseDirectory && state.KeepFolders && IsBlankText(state.KeepFoldersText)) {
        return ResStr::NoKeepFoldersFolder;
    }
    return {};
}

TOptionsState OptionsFromSettings(const TSettings &vars) {
    TOptionsState state;
    state.FolderText = vars.TmpOutDir;
    state.ChooseDirectory = !IsBlankText(vars.OutDir);
    state.DeleteSource = vars.DeleteSource;
    state.PlaySound = vars.PlaySound;
    state.AutoOpen = vars.AutoOpen;
    state.Decoders = vars.Decoders;
    state.KeepFolders = vars.KeepFolders;
    state.KeepFoldersText = vars.KeepFoldersBelow;
    state.WavFormat = vars.WavFormat;
    state.CopyTags = vars.CopyTags;
    state.IfWavExists = vars.IfWavExists;
    return state;
}

void StoreOptionsInto(const TOptionsState &state, TSettings &vars) {
    const QString folder = NormalisedFolderText(state.FolderText);
    vars.OutDir = state.ChooseDirectory ? folder : QString();
    vars.TmpOutDir = folder;
    vars.DeleteSource = state.DeleteSource;
    vars.PlaySound = state.PlaySound;
    vars.AutoOpen = state.AutoOpen;
    vars.Decoders = state.Decoders;
    vars.KeepFolders = state.KeepFolders;
    // A blank box stays empty: the separator alone would name the root folder.
    vars.KeepFoldersBelow =
        IsBlankText(state.KeepFoldersText) ? QString() : NormalisedFolderText(state.KeepFoldersText);
    vars.WavFormat = state.WavFormat;
    vars.CopyTags = state.CopyTags;
    vars.IfWavExists = state.IfWavExists;
}

QString CoresHint(int cores) {
    return cores == 1 ? ResStr::OneCoreHint : ResStr::CoresHint.arg(cores);
}

QString NormalisedFolderText(const QString &text) {
    return WithTrailingSeparator(TrimBlanks(text).toString());
}

QString BrowserStartFolder(const QString &boxText) {
    return IsBlankText(boxText) ? QString() : boxText;
}
