#pragma once

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;
class QWidget;

// The window that shows the log of a batch: a read-only text over a bottom panel with a centred OK button.
class TFormLog : public QDialog {
    Q_OBJECT
public:
    explicit TFormLog(QWidget *owner);

    // Fills MemoLog with the lines.
    void SetLines(const QStringList &lines);

    // Places the window centred over the owner (not kept on screen) and shows it modally.
    int ShowCentredOver(const QWidget &owner);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void PanelBottomResize();

    QPlainTextEdit *MemoLog;
    QWidget *PanelBottom;
    QPushButton *ButtonOK;
};
