#include "ui/TFormLog.h"

#include "app/ResStr.h"
#include "decode/LogDisplay.h"
#include "ui/Placement.h"
#include "ui/TextFit.h"
#include "ui_TFormLog.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

namespace {

constexpr QSize designSize(384, 254);
constexpr int okDesignWidth = 75;

} // namespace

TFormLog::TFormLog(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TFormLog>()) {
    ui->setupUi(this);
    MemoLog = ui->MemoLog;
    ButtonOK = ui->ButtonOK;
    setWindowTitle(ResStr::LogWindowTitle);
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    // The button keeps its design width unless its text needs more.
    ButtonOK->setFixedWidth(std::max(okDesignWidth, TextFitWidth(*ButtonOK)));
    // The design size is the smallest.
    setMinimumSize(layout()->minimumSize().expandedTo(designSize));
    resize(designSize);
}

TFormLog::~TFormLog() = default;

void TFormLog::SetLines(const QStringList &lines, int focusLine) {
    const TLogDisplay display = LogForDisplay(lines, focusLine);
    MemoLog->setPlainText(display.lines.join(u'\n'));
    FocusLine = display.focusLine;
}

void TFormLog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (FocusLine < 0) {
        return;
    }
    // Scrolled to the end, then up to the line: it stands at the top, or the end is in sight below it.
    MemoLog->moveCursor(QTextCursor::End);
    MemoLog->ensureCursorVisible();
    QTextCursor cursor(MemoLog->document()->findBlockByNumber(FocusLine));
    MemoLog->setTextCursor(cursor);
    MemoLog->ensureCursorVisible();
}

int TFormLog::ShowCentredOver(const QWidget &owner) {
    PlaceCentredOver(*this, owner);
    return exec();
}

void TFormLog::keyPressEvent(QKeyEvent *event) {
    // Esc works like the OK button, which is both the default and the cancel button.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        ButtonOK->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
