#include "ui/TFormLog.h"

#include "app/ResStr.h"
#include "decode/LogDisplay.h"
#include "ui/Placement.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

constexpr QSize designSize(384, 254);
constexpr int panelHeight = 37;
constexpr QSize buttonSize(75, 25);
constexpr int buttonTop = 7;

} // namespace

TFormLog::TFormLog(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      MemoLog(new QPlainTextEdit(this)), PanelBottom(new QWidget(this)),
      ButtonOK(new QPushButton(PanelBottom)) {
    setObjectName(QStringLiteral("FormLog"));
    setWindowTitle(ResStr::LogWindowTitle);
    QFont font = this->font();
    font.setPointSize(8);
    setFont(font);

    MemoLog->setObjectName(QStringLiteral("MemoLog"));
    MemoLog->setReadOnly(true);
    MemoLog->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    MemoLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoLog->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    PanelBottom->setObjectName(QStringLiteral("PanelBottom"));
    PanelBottom->setFixedHeight(panelHeight);
    PanelBottom->installEventFilter(this);

    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setText(QCoreApplication::translate("TFormLog", "&OK"));
    ButtonOK->setDefault(true);
    ButtonOK->setGeometry(QRect(QPoint(0, buttonTop), buttonSize));
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(MemoLog);
    layout->addWidget(PanelBottom);

    resize(designSize);
}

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

bool TFormLog::eventFilter(QObject *watched, QEvent *event) {
    if (watched == PanelBottom && event->type() == QEvent::Resize) {
        PanelBottomResize();
    }
    return QDialog::eventFilter(watched, event);
}

void TFormLog::keyPressEvent(QKeyEvent *event) {
    // Esc works like the OK button, which is both the default and the cancel button.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        ButtonOK->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFormLog::PanelBottomResize() {
    ButtonOK->move((PanelBottom->width() - ButtonOK->width()) / 2, buttonTop);
}
