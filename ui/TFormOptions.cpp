#include "ui/TFormOptions.h"

#include "app/DecoderCount.h"
#include "app/ResStr.h"
#include "filelist/PathParts.h"
#include "ui/GuardedSlot.h"
#include "ui/HelpTopics.h"
#include "ui/MessageDialogs.h"
#include "ui/OptionsRules.h"
#include "ui_TFormOptions.h"

#include <QDir>
#include <QFileDialog>
#include <QStyle>

TFormOptions::TFormOptions(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint |
                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TFormOptions>()) {
    ui->setupUi(this);
    QFont font = this->font();
    font.setPointSize(8);
    setFont(font);
    setFixedSize(size());
    ui->SpeedButtonOutputDir->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    const int cores = MachineCores();
    ui->SpinEditDecoders->setMaximum(MaxDecoders(cores));
    ui->LabelCores->setText(CoresHint(cores));

    connect(ui->RadioButtonNew, &QRadioButton::clicked, this, &TFormOptions::RadioButtonNewClick);
    connect(ui->RadioButtonSame, &QRadioButton::clicked, this, &TFormOptions::RadioButtonSameClick);
    connect(ui->SpeedButtonOutputDir, &QToolButton::clicked, this, &TFormOptions::SpeedButtonOutputDirClick);
    connect(ui->ButtonOK, &QPushButton::clicked, this, &TFormOptions::ButtonOKClick);
    connect(ui->ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->ButtonHelp, &QPushButton::clicked, this, GuardedSlot(this, &TFormOptions::ButtonHelpClick));
}

TFormOptions::~TFormOptions() = default;

void TFormOptions::LoadOptions(const TSettings &settings) {
    ShowState(OptionsFromSettings(settings));
}

void TFormOptions::StoreOptions(TSettings &settings) const {
    StoreOptionsInto(ShownState(), settings);
}

void TFormOptions::showEvent(QShowEvent *event) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(239, 235, 231));
    setPalette(colours);
    QDialog::showEvent(event);
}

void TFormOptions::ButtonOKClick() {
    const QString refusal = OptionsRefusal(ShownState());
    if (refusal.isEmpty()) {
        accept();
        return;
    }
    ShowMessageBox(refusal, ResStr::OptionsCaption, MB_OK | MB_ICONEXCLAMATION);
    ui->EditOutputDir->setFocus();
}

void TFormOptions::ShowState(const TOptionsState &state) {
    ui->EditOutputDir->setText(state.FolderText);
    if (state.ChooseDirectory) {
        ui->RadioButtonNew->setChecked(true);
        RadioButtonNewClick();
    } else {
        ui->RadioButtonSame->setChecked(true);
        RadioButtonSameClick();
    }
    ui->CheckBoxDeleteFileAfterProcessing->setChecked(state.DeleteSource);
    ui->CheckBoxPlaySound->setChecked(state.PlaySound);
    ui->CheckBoxOpen->setChecked(state.AutoOpen);
    ui->SpinEditDecoders->setValue(state.Decoders);
}

TOptionsState TFormOptions::ShownState() const {
    TOptionsState state;
    state.ChooseDirectory = ui->RadioButtonNew->isChecked();
    state.FolderText = ui->EditOutputDir->text();
    state.DeleteSource = ui->CheckBoxDeleteFileAfterProcessing->isChecked();
    state.PlaySound = ui->CheckBoxPlaySound->isChecked();
    state.AutoOpen = ui->CheckBoxOpen->isChecked();
    state.Decoders = ui->SpinEditDecoders->value();
    return state;
}

void TFormOptions::RadioButtonNewClick() {
    ui->EditOutputDir->setEnabled(true);
    ui->SpeedButtonOutputDir->setEnabled(true);
    ui->CheckBoxOpen->setEnabled(true);
    ui->EditOutputDir->selectAll();
}

void TFormOptions::RadioButtonSameClick() {
    ui->EditOutputDir->setEnabled(false);
    ui->SpeedButtonOutputDir->setEnabled(false);
    ui->CheckBoxOpen->setEnabled(false);
}

void TFormOptions::SpeedButtonOutputDirClick() {
    const QString chosen = QFileDialog::getExistingDirectory(this, ResStr::ChooseOutputFolder,
                                                             BrowserStartFolder(ui->EditOutputDir->text()));
    if (!chosen.isEmpty()) {
        ui->EditOutputDir->setText(WithTrailingSeparator(QDir::toNativeSeparators(chosen)));
    }
}

void TFormOptions::ButtonHelpClick() {
    ShowHelpTopic(QStringLiteral("Options.htm"));
}
