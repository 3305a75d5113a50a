// The main window's look: controls anchored to the window's edges, the hover marks and the fade-in.
#include "ui/TFormMain.h"
#include "ui_TFormMain.h"

#include <QCursor>
#include <QMenu>
#include <QPropertyAnimation>
#include <QShowEvent>

#include <utility>

namespace {

constexpr QSize designClientSize(452, 261);
constexpr int fadeInDuration = 300;

const QColor helpLabelHover(0, 0, 255);
const QColor helpLabelNormal(0, 0, 0);

void setTextColour(QWidget &control, const QColor &colour) {
    QPalette colours = control.palette();
    colours.setColor(QPalette::WindowText, colour);
    control.setPalette(colours);
}

} // namespace

void TFormMain::RememberDesignLayout() {
    const std::pair<QWidget *, TAnchors> anchors[] = {
        {ui->Image1, akLeft | akTop | akRight},
        {ui->Image4, akLeft | akRight | akBottom},
        {ui->btnAdd, akLeft | akTop},
        {ui->btnRemove, akLeft | akTop},
        {ui->btnClear, akLeft | akTop},
        {ui->btnOptions, akLeft | akTop},
        {ui->SeSkinButton1, akLeft | akTop},
        {ui->Label1, akTop | akRight},
        {ui->ListViewFiles, akLeft | akTop | akRight | akBottom},
        {ui->LabelWorking, akLeft | akRight | akBottom},
        {ui->LabelRemainingLabel, akLeft | akBottom},
        {ui->LabelBatchRemaining, akLeft | akBottom},
        {ui->ProgressBarBatch, akLeft | akRight | akBottom},
        {ui->btnDecode, akRight | akBottom},
        {ui->btnCancel, akRight | akBottom},
        {ui->CheckBoxCloseApp, akLeft | akBottom},
        {ui->ImgTray, akRight | akBottom},
    };
    for (const auto &[control, sides] : anchors) {
        ControlPlaces.push_back({control, sides, control->geometry()});
    }
    // The desktop's font may be wider than the design's; the check box has free room to its right.
    TControlPlace &checkBox =
        *std::find_if(ControlPlaces.begin(), ControlPlaces.end(),
                      [this](const TControlPlace &place) { return place.control == ui->CheckBoxCloseApp; });
    checkBox.design.setWidth(std::max(checkBox.design.width(), ui->CheckBoxCloseApp->sizeHint().width()));
    ui->CheckBoxCloseApp->setGeometry(checkBox.design);
}

bool TFormMain::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseMove) {
        if (watched == ui->Label1) {
            setTextColour(*ui->Label1, helpLabelHover);
        } else if (watched == ui->Image1) {
            setTextColour(*ui->Label1, helpLabelNormal);
        } else if (watched == ui->ImgTray) {
            ImgTrayMouseMove();
        } else if (watched == ui->Image4) {
            Image4MouseMove();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFormMain::ShowHelpMenu() {
    // The menu opens where the pointer pressed "Help", or below it when pressed from the keyboard; the menu
    // takes the mouse, so the button is let up first.
    ui->Label1->setDown(false);
    const QPoint place =
        ui->Label1->underMouse() ? QCursor::pos() : ui->Label1->mapToGlobal(ui->Label1->rect().bottomLeft());
    PopupMenu2->popup(place);
}

void TFormMain::ImgTrayMouseMove() {
    ui->ImgTray->setPixmap(ImgMov);
    ImgTrayHighlighted = true;
}

void TFormMain::Image4MouseMove() {
    if (ImgTrayHighlighted) {
        ui->ImgTray->setPixmap(ImgOrg);
        ImgTrayHighlighted = false;
    }
}

void TFormMain::resizeEvent(QResizeEvent *event) {
    for (const TControlPlace &place : ControlPlaces) {
        place.control->setGeometry(AnchoredRect(place.design, place.anchors, designClientSize, size()));
    }
    QWidget::resizeEvent(event);
}

void TFormMain::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) {
        return;
    }
    auto *fadeIn = new QPropertyAnimation(this, "windowOpacity", this);
    fadeIn->setDuration(fadeInDuration);
    fadeIn->setStartValue(0.0);
    fadeIn->setEndValue(1.0);
    fadeIn->start(QAbstractAnimation::DeleteWhenStopped);
}
