/*
 * Moves the settings into the dialog's controls and back. LoadOptions fills the controls, the
 * slots keep dependent controls in step while the user edits, and StoreOptions reads everything
 * back into a settings object the caller passes in. Most controls go through settingControls_,
 * which pairs a control with a settings row; the output-folder group and the sample rate are
 * handled by hand because they need more than one control or a list built for the value. OK only
 * closes the dialog when OptionsRefusal has no objection, and writes no settings itself.
 */
#include "ui/TFormOptions.h"

#include "app/DecoderCount.h"
#include "app/ResStr.h"
#include "app/WavTarget.h"
#include "filelist/PathParts.h"
#include "platform/BlankText.h"
#include "ui/ColourContrast.h"
#include "ui/GuardedSlot.h"
#include "ui/HelpTopics.h"
#include "ui/MessageDialogs.h"
#include "ui/OptionsRules.h"
#include "ui_TFormOptions.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QStyle>

namespace {

constexpr QSize designSize(370, 575);

// Where a folder browser opens for the folder the box names.
QString browserStart(const QString &boxText) {
    return BrowserStartFolder(boxText, QStandardPaths::writableLocation(QStandardPaths::MusicLocation),
                              QDir::homePath());
}

} // namespace

TFormOptions::TFormOptions(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint |
                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TFormOptions>()) {
    ui->setupUi(this);
    // The font is set before the layout is measured further down, so the fixed size is worked out
    // with the text size the dialog really shows.
    QFont font = this->font();
    font.setPointSize(8);
    setFont(font);
    ui->SpeedButtonOutputDir->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    ui->SpeedButtonKeepFolders->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    ui->CheckBoxKeepFolders->setText(ResStr::KeepFolders);
    ui->CheckBoxCopyTags->setText(ResStr::CopyTags);
    ui->LabelWavPreset->setText(ResStr::WavPresetLabel);
    ui->LabelSampleRate->setText(ResStr::SampleRateLabel);
    ui->LabelChannels->setText(ResStr::ChannelsLabel);
    ui->CheckBoxSafeNames->setText(ResStr::SafeNames);
    ui->LabelWavFormat->setText(ResStr::WavFormatLabel);
    ui->CheckBoxDither->setText(ResStr::Dither);
    ui->LabelIfWavExists->setText(ResStr::IfWavExistsLabel);
    // Items in the order of the enums they stand for (and of their rows' words).
    ui->ComboBoxWavFormat->addItems({ResStr::WavFormat16, ResStr::WavFormat24, ResStr::WavFormatFloat});
    ui->ComboBoxChannels->addItems({ResStr::AsTheMp3, ResStr::ChannelsMono, ResStr::ChannelsStereo});
    ui->ComboBoxWavPreset->addItems(PresetNames());
    ui->ComboBoxIfWavExists->addItems(
        {ResStr::IfWavExistsAsk, ResStr::IfWavExistsSkip, ResStr::IfWavExistsReplace});
    ui->LabelCores->setText(CoresHint(MachineCores()));
    // Each binding names the settings member its control stands for; LoadOptions and StoreOptions
    // then handle the bound controls with one call each.
    settingControls_.Bind(ui->CheckBoxDeleteFileAfterProcessing, SettingRow<&TSettings::DeleteSource>());
    settingControls_.Bind(ui->CheckBoxPlaySound, SettingRow<&TSettings::PlaySound>());
    settingControls_.Bind(ui->CheckBoxOpen, SettingRow<&TSettings::AutoOpen>());
    settingControls_.Bind(ui->SpinEditDecoders, SettingRow<&TSettings::Decoders>());
    settingControls_.Bind(ui->ComboBoxWavFormat, SettingRow<&TSettings::WavFormat>());
    settingControls_.Bind(ui->ComboBoxChannels, SettingRow<&TSettings::Channels>());
    settingControls_.Bind(ui->CheckBoxDither, SettingRow<&TSettings::Dither>());
    // The sample rate has no binding, since its list depends on the rate to show. Filling it with
    // the default rate here gives the box its items before the dialog is measured.
    ShowSampleRate(TSettings().SampleRate);
    settingControls_.Bind(ui->CheckBoxCopyTags, SettingRow<&TSettings::CopyTags>());
    settingControls_.Bind(ui->ComboBoxIfWavExists, SettingRow<&TSettings::IfWavExists>());
    settingControls_.Bind(ui->CheckBoxSafeNames, SettingRow<&TSettings::SafeNames>());
    // The design size, or more where the language's texts need it; the user does not resize the dialog.
    layout()->activate();
    setFixedSize(layout()->minimumSize().expandedTo(designSize));

    // clicked comes only from the user, not from setChecked, so ShowOutputFolder has to call the
    // two radio button slots itself. The tick box below uses toggled, which reports both.
    connect(ui->RadioButtonNew, &QRadioButton::clicked, this, &TFormOptions::RadioButtonNewClick);
    connect(ui->RadioButtonSame, &QRadioButton::clicked, this, &TFormOptions::RadioButtonSameClick);
    connect(ui->SpeedButtonOutputDir, &QToolButton::clicked, this, &TFormOptions::SpeedButtonOutputDirClick);
    connect(ui->CheckBoxKeepFolders, &QCheckBox::toggled, this, &TFormOptions::EnableKeepFolders);
    connect(ui->SpeedButtonKeepFolders, &QToolButton::clicked, this,
            &TFormOptions::SpeedButtonKeepFoldersClick);
    // activated is sent only for a choice the user makes. ShowWavPreset can therefore set this box
    // from the fields without its change coming back as a chosen preset and overwriting them.
    connect(ui->ComboBoxWavPreset, &QComboBox::activated, this, &TFormOptions::ComboBoxWavPresetChoose);
    for (QComboBox *field : {ui->ComboBoxSampleRate, ui->ComboBoxChannels, ui->ComboBoxWavFormat}) {
        connect(field, &QComboBox::currentIndexChanged, this, &TFormOptions::ShowWavPreset);
    }
    connect(ui->ButtonOK, &QPushButton::clicked, this, &TFormOptions::ButtonOKClick);
    connect(ui->ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->ButtonHelp, &QPushButton::clicked, this, GuardedSlot(this, &TFormOptions::ButtonHelpClick));
}

// Defined here, where Ui::TFormOptions is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
TFormOptions::~TFormOptions() = default;

void TFormOptions::LoadOptions(const TSettings &settings) {
    ShowOutputFolder(OutputFolderFromSettings(settings));
    ShowSampleRate(settings.SampleRate);
    settingControls_.Show(settings);
    // Comes last because it reads all three fields. The change signals alone would not do: they
    // stay silent when a loaded value equals the one already shown.
    ShowWavPreset();
}

void TFormOptions::StoreOptions(TSettings &settings) const {
    StoreOutputFolderInto(ShownOutputFolder(), settings);
    settingControls_.Store(settings);
    settings.SampleRate = ShownWavTarget().SampleRate;
}

void TFormOptions::showEvent(QShowEvent *event) {
    // The dialog's own light background, unless the desktop's text colour would not be readable on it (a dark
    // theme): then the theme's own background stays.
    const QColor background(239, 235, 231);
    QPalette colours = palette();
    if (ContrastRatio(colours.color(QPalette::WindowText), background) >= ReadableContrast) {
        colours.setColor(QPalette::Window, background);
        setPalette(colours);
    }
    QDialog::showEvent(event);
}

void TFormOptions::ButtonOKClick() {
    const QString refusal = OptionsRefusal(ShownOutputFolder());
    if (refusal.isEmpty()) {
        accept();
        return;
    }
    ShowMessageBox(refusal, ResStr::OptionsCaption, MB_OK | MB_ICONEXCLAMATION);
    // The refusal is only a text and does not say which box it concerns, so the focus goes to the
    // output folder if that is blank and to the kept tree's folder otherwise.
    if (IsBlankText(ui->EditOutputDir->text())) {
        ui->EditOutputDir->setFocus();
    } else {
        ui->EditKeepFolders->setFocus();
    }
}

void TFormOptions::ShowOutputFolder(const TOutputFolderState &state) {
    ui->EditOutputDir->setText(state.FolderText);
    ui->CheckBoxKeepFolders->setChecked(state.KeepFolders);
    ui->EditKeepFolders->setText(state.KeepFoldersText);
    // The texts and the tick are already in place here, because the slots called below read the
    // tick and select the folder text.
    if (state.ChooseDirectory) {
        ui->RadioButtonNew->setChecked(true);
        RadioButtonNewClick();
    } else {
        ui->RadioButtonSame->setChecked(true);
        RadioButtonSameClick();
    }
}

// The boxes are read even while disabled, so a folder typed before switching to the other radio
// button still reaches StoreOutputFolderInto. The values are given by position and must follow the
// order of the struct's members.
TOutputFolderState TFormOptions::ShownOutputFolder() const {
    return {ui->RadioButtonNew->isChecked(), ui->EditOutputDir->text(), ui->CheckBoxKeepFolders->isChecked(),
            ui->EditKeepFolders->text()};
}

void TFormOptions::RadioButtonNewClick() {
    ui->EditOutputDir->setEnabled(true);
    ui->SpeedButtonOutputDir->setEnabled(true);
    ui->CheckBoxOpen->setEnabled(true);
    ui->CheckBoxKeepFolders->setEnabled(true);
    EnableKeepFolders();
    ui->EditOutputDir->selectAll();
}

void TFormOptions::RadioButtonSameClick() {
    ui->EditOutputDir->setEnabled(false);
    ui->SpeedButtonOutputDir->setEnabled(false);
    ui->CheckBoxOpen->setEnabled(false);
    ui->CheckBoxKeepFolders->setEnabled(false);
    // The tick itself is left alone: with the box ticked, this choice disables the kept tree's
    // folder box, and going back to the other radio button enables it again.
    EnableKeepFolders();
}

void TFormOptions::EnableKeepFolders() {
    const bool on = ui->RadioButtonNew->isChecked() && ui->CheckBoxKeepFolders->isChecked();
    ui->EditKeepFolders->setEnabled(on);
    ui->SpeedButtonKeepFolders->setEnabled(on);
}

void TFormOptions::SpeedButtonKeepFoldersClick() {
    const QString chosen = QFileDialog::getExistingDirectory(this, ResStr::KeepFoldersBrowse,
                                                             browserStart(ui->EditKeepFolders->text()));
    // A cancelled browser returns an empty string, and the box then keeps its text.
    if (!chosen.isEmpty()) {
        ui->EditKeepFolders->setText(WithTrailingSeparator(QDir::toNativeSeparators(chosen)));
    }
}

void TFormOptions::SpeedButtonOutputDirClick() {
    const QString chosen = QFileDialog::getExistingDirectory(this, ResStr::ChooseOutputFolder,
                                                             browserStart(ui->EditOutputDir->text()));
    if (!chosen.isEmpty()) {
        ui->EditOutputDir->setText(WithTrailingSeparator(QDir::toNativeSeparators(chosen)));
    }
}

void TFormOptions::ShowSampleRate(int32_t rate) {
    // The constructor and LoadOptions both come through here, so old items must go first. Each
    // item carries its rate as data, which findData uses to select it whatever the text looks
    // like.
    ui->ComboBoxSampleRate->clear();
    for (const int32_t offered : OfferedSampleRates(rate)) {
        ui->ComboBoxSampleRate->addItem(SampleRateText(offered), offered);
    }
    ui->ComboBoxSampleRate->setCurrentIndex(ui->ComboBoxSampleRate->findData(rate));
}

// The list positions are cast straight to the enums, so position 1 of the channels box, mono,
// becomes the enum value 1. While the rate box is being refilled it can be empty, and the rate
// then reads as 0.
TWavTarget TFormOptions::ShownWavTarget() const {
    return {ui->ComboBoxSampleRate->currentData().toInt(),
            static_cast<TChannels>(ui->ComboBoxChannels->currentIndex()),
            static_cast<TWavFormat>(ui->ComboBoxWavFormat->currentIndex())};
}

void TFormOptions::ShowWavPreset() {
    ui->ComboBoxWavPreset->setCurrentIndex(static_cast<int>(PresetOf(ShownWavTarget())));
}

void TFormOptions::ComboBoxWavPresetChoose(int index) {
    const std::optional<TWavTarget> target = PresetTarget(static_cast<TWavPreset>(index));
    if (!target) {
        return; // "Custom" keeps the fields for the user to change
    }
    // Each field that changes calls ShowWavPreset, so the preset box may pass through other
    // entries and settles once the last field is set. A rate missing from the list would give -1
    // and leave the rate box without a choice.
    ui->ComboBoxSampleRate->setCurrentIndex(ui->ComboBoxSampleRate->findData(target->SampleRate));
    ui->ComboBoxChannels->setCurrentIndex(static_cast<int>(target->Channels));
    ui->ComboBoxWavFormat->setCurrentIndex(static_cast<int>(target->Format));
}

void TFormOptions::ButtonHelpClick() {
    ShowHelpTopic(QStringLiteral("Options.htm"));
}
