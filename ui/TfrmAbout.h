#pragma once

#include "app/MakerAddresses.h"

#include <QDialog>

#include <memory>

class QLabel;

namespace Ui {
class TfrmAbout;
}

// The About box: a borderless picture with the version, the maker's notice and a link to the home page (none
// where the build names no home page), laid out in its .ui file.
// Escape or a click on the picture closes it.
class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    // Created without an owner, centred over centreOver (which may be nullptr).
    explicit TfrmAbout(const QWidget *centreOver, const TMakerAddresses &addresses = BuiltMakerAddresses());
    ~TfrmAbout() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void setLinkHighlighted(bool highlighted);

    std::unique_ptr<Ui::TfrmAbout> ui;
    QLabel *Image1 = nullptr;
    QLabel *LabelVersion = nullptr;
    QLabel *LabelLink = nullptr;
    QString homePage_;
};

// Shows the About box modally, centred over centreOver, and frees it when it closes.
void ShowAboutBox(const QWidget *centreOver);
