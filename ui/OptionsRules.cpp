#include "ui/OptionsRules.h"

#include "app/ResStr.h"
#include "app/globals.h"
#include "filelist/PathParts.h"

namespace {

bool isControlOrBlank(QChar c) {
    return c.unicode() <= u' ';
}

} // namespace

QString OptionsRefusal(const TOptionsState &state) {
    if (state.ChooseDirectory && TrimControls(state.FolderText).isEmpty()) {
        return QString::fromUtf8(ResStr::NoOutputFolder);
    }
    return {};
}

TOptionsState OptionsFromSettings(const TGlobalVars &vars) {
    TOptionsState state;
    state.FolderText = vars.TmpOutDir;
    state.ChooseDirectory = !TrimControls(vars.OutDir).isEmpty();
    state.DeleteSource = vars.DeleteSource;
    state.PlaySound = vars.PlaySound;
    state.AutoOpen = vars.AutoOpen;
    state.Decoders = vars.Decoders;
    return state;
}

void StoreOptionsInto(const TOptionsState &state, TGlobalVars &vars) {
    const QString folder = NormalisedFolderText(state.FolderText);
    vars.OutDir = state.ChooseDirectory ? folder : QString();
    vars.TmpOutDir = folder;
    vars.DeleteSource = state.DeleteSource;
    vars.PlaySound = state.PlaySound;
    vars.AutoOpen = state.AutoOpen;
    vars.Decoders = state.Decoders;
}

QString CoresHint(int cores) {
    return cores == 1 ? QString::fromUtf8(ResStr::OneCoreHint)
                      : QString::fromUtf8(ResStr::CoresHint).arg(cores);
}

QString TrimControls(const QString &text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isControlOrBlank(text.at(begin))) {
        ++begin;
    }
    while (end > begin && isControlOrBlank(text.at(end - 1))) {
        --end;
    }
    return text.mid(begin, end - begin);
}

QString NormalisedFolderText(const QString &text) {
    return WithTrailingSeparator(TrimControls(text));
}

QString BrowserStartFolder(const QString &boxText) {
    return TrimControls(boxText).isEmpty() ? QString() : boxText;
}
