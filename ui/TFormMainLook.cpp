// The main window's look: its layout's sizes, the artwork bands, the hover marks and the fade-in.
#include "ui/TFormMain.h"
#include "ui/TextFit.h"
#include "ui_TFormMain.h"

#include <QCursor>
#include <QMenu>
#include <QPropertyAnimation>
#include <QShowEvent>

#include <algorithm>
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

void TFormMain::FitToLayout() {
    // The buttons keep their design widths unless their text needs more; the style's own wider minimum is
    // not taken, so that the window looks as designed.
    const std::pair<QPushButton *, int> buttons[] = {
        {ui->btnAdd, 57},        {ui->btnRemove, 57}, {ui->btnClear, 57},  {ui->btnOptions, 57},
        {ui->SeSkinButton1, 57}, {ui->btnDecode, 61}, {ui->btnCancel, 61},
    };
    for (const auto &[button, designWidth] : buttons) {
        button->setFixedWidth(std::max(designWidth, TextFitWidth(*button)));
    }
    // The design size is the smallest; a language or scale whose texts need more makes the window larger.
    layout()->activate();
    setMinimumSize(layout()->minimumSize().expandedTo(designClientSize));
    resize(size().expandedTo(minimumSize()));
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
    QWidget::resizeEvent(event);
    // The artwork bands lie behind the controls above and below the list.
    const QRect list = ui->ListViewFiles->geometry();
    ui->Image1->setGeometry(0, 0, width(), list.top());
    ui->Image4->setGeometry(0, list.bottom() + 1, width(), height() - list.bottom() - 1);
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
