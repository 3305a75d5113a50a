#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace Ui {
class TFormLog;
}

// The window that shows the log of a batch: a read-only text over a bottom panel with a centred OK button,
// laid out in its .ui file.
class TFormLog : public QDialog {
    Q_OBJECT
public:
    explicit TFormLog(QWidget *owner);
    ~TFormLog() override;

    // Fills MemoLog with the lines, without the blank lines that bury what matters, and scrolls to the line
    // of focusLine (an index into lines; -1 for the top).
    void SetLines(const QStringList &lines, int focusLine = -1);

    // Places the window centred over the owner (not kept on screen) and shows it modally.
    int ShowCentredOver(const QWidget &owner);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::unique_ptr<Ui::TFormLog> ui;
    QPlainTextEdit *MemoLog;
    QPushButton *ButtonOK;
    // The shown line to scroll to once the window has its size, or -1.
    int FocusLine = -1;
};
