#include "ui/TFormOptions.h"

#include "app/DecoderCount.h"
#include "app/ResStr.h"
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

constexpr QSize designSize(340, 449);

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
    QFont font = this->font();
    font.setPointSize(8);
    setFont(font);
    ui->SpeedButtonOutputDir->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    ui->SpeedButtonKeepFolders->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    ui->CheckBoxKeepFolders->setText(ResStr::KeepFolders);
    ui->CheckBoxCopyTags->setText(ResStr::CopyTags);
    ui->LabelWavFormat->setText(ResStr::WavFormatLabel);
    ui->LabelIfWavExists->setText(ResStr::IfWavExistsLabel);
    // Items in the order of the enums they stand for (and of their rows' words).
    ui->ComboBoxWavFormat->addItems({ResStr::WavFormat16, ResStr::WavFormat24, ResStr::WavFormatFloat});
    ui->ComboBoxIfWavExists->addItems(
        {ResStr::IfWavExistsAsk, ResStr::IfWavExistsSkip, ResStr::IfWavExistsReplace});
    ui->LabelCores->setText(CoresHint(MachineCores()));
    settingControls_.Bind(ui->CheckBoxDeleteFileAfterProcessing, SettingRow<&TSettings::DeleteSource>());
    settingControls_.Bind(ui->CheckBoxPlaySound, SettingRow<&TSettings::PlaySound>());
    settingControls_.Bind(ui->CheckBoxOpen, SettingRow<&TSettings::AutoOpen>());
    settingControls_.Bind(ui->SpinEditDecoders, SettingRow<&TSettings::Decoders>());
    settingControls_.Bind(ui->ComboBoxWavFormat, SettingRow<&TSettings::WavFormat>());
    settingControls_.Bind(ui->CheckBoxCopyTags, SettingRow<&TSettings::CopyTags>());
    settingControls_.Bind(ui->ComboBoxIfWavExists, SettingRow<&TSettings::IfWavExists>());
    // The design size, or more where the language's texts need it; the user does not resize the dialog.
    layout()->activate();
    setFixedSize(layout()->minimumSize().expandedTo(designSize));

    connect(ui->RadioButtonNew, &QRadioButton::clicked, this, &TFormOptions::RadioButtonNewClick);
    connect(ui->RadioButtonSame, &QRadioButton::clicked, this, &TFormOptions::RadioButtonSameClick);
    connect(ui->SpeedButtonOutputDir, &QToolButton::clicked, this, &TFormOptions::SpeedButtonOutputDirClick);
    connect(ui->CheckBoxKeepFolders, &QCheckBox::toggled, this, &TFormOptions::EnableKeepFolders);
    connect(ui->SpeedButtonKeepFolders, &QToolButton::clicked, this,
            &TFormOptions::SpeedButtonKeepFoldersClick);
    connect(ui->ButtonOK, &QPushButton::clicked, this, &TFormOptions::ButtonOKClick);
    connect(ui->ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->ButtonHelp, &QPushButton::clicked, this, GuardedSlot(this, &TFormOptions::ButtonHelpClick));
}

TFormOptions::~TFormOptions() = default;

void TFormOptions::LoadOptions(const TSettings &settings) {
    ShowOutputFolder(OutputFolderFromSettings(settings));
    settingControls_.Show(settings);
}

void TFormOptions::StoreOptions(TSettings &settings) const {
    StoreOutputFolderInto(ShownOutputFolder(), settings);
    settingControls_.Store(settings);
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
    if (state.ChooseDirectory) {
        ui->RadioButtonNew->setChecked(true);
        RadioButtonNewClick();
    } else {
        ui->RadioButtonSame->setChecked(true);
        RadioButtonSameClick();
    }
}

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

void TFormOptions::ButtonHelpClick() {
    ShowHelpTopic(QStringLiteral("Options.htm"));
}
