#pragma once

#include <QDialog>

class QLabel;

// The About box: a borderless picture with the version, the maker's notice and a link to the home page.
// Escape or a click on the picture closes it.
class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    // Created without an owner, centred over centreOver (which may be nullptr).
    explicit TfrmAbout(const QWidget *centreOver);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QLabel *addLabel(const char *name, const QString &text, int top);
    void setLinkHighlighted(bool highlighted);

    QLabel *Image1 = nullptr;
    QLabel *LabelVersion = nullptr;
    QLabel *LabelLink = nullptr;
};

// Shows the About box modally, centred over centreOver, and frees it when it closes.
void ShowAboutBox(const QWidget *centreOver);
