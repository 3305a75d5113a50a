#pragma once

#include "ui/SettingControls.h"

#include <QDialog>

#include <cstdint>
#include <memory>

struct TOutputFolderState;
struct TWavTarget;

namespace Ui {
class TFormOptions;
}

// The options dialog: where the WAV files go (with the folder tree kept below a folder), the after-actions of
// a batch, how many files it decodes at once (1 to the machine's maximum), what the WAV files are made for
// (a preset, or their sample rate, channels and sample format) and their dither, their tags and what to do
// with WAV files that exist. Created for one use.
class TFormOptions : public QDialog {
    Q_OBJECT
public:
    explicit TFormOptions(QWidget *owner);
    ~TFormOptions() override;

    // Fills the controls from the settings: the output-folder group by its rules, every other control from
    // its row of the settings table.
    void LoadOptions(const TSettings &settings);
    // Writes the settings the dialog shows (the output-folder group see StoreOutputFolderInto) from the
    // controls.
    void StoreOptions(TSettings &settings) const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // OK: closes the dialog unless its state cannot be stored, which is then explained.
    void ButtonOKClick();
    void ShowOutputFolder(const TOutputFolderState &state);
    TOutputFolderState ShownOutputFolder() const;
    void RadioButtonNewClick();
    void RadioButtonSameClick();
    void SpeedButtonOutputDirClick();
    // The kept tree's folder box and button work while its box is ticked with "&Choose directory".
    void EnableKeepFolders();
    void SpeedButtonKeepFoldersClick();
    // The sample rates offered, the given one among them and chosen.
    void ShowSampleRate(int32_t rate);
    TWavTarget ShownWavTarget() const;
    // The preset follows the fields: the one that chooses them, else "Custom".
    void ShowWavPreset();
    // A chosen preset fills the fields.
    void ComboBoxWavPresetChoose(int index);
    void ButtonHelpClick();

    std::unique_ptr<Ui::TFormOptions> ui;
    // The controls that show one setting each.
    TSettingControls settingControls_;
};
