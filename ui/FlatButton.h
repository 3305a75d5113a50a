#pragma once

#include <QAbstractButton>
#include <QPixmap>

// A button drawn as its bare text or picture, without a frame: the main window's "Help" and "Send to tray".
// Being a button, it is reached with Tab, named to screen readers as a button and pressed with Space; Enter
// and the keyboard's menu key press it too. It shows a focus frame while it has the focus.
class TFlatButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit TFlatButton(QWidget *parent = nullptr);

    // A picture in place of the text, drawn at the top left as a label draws it.
    void setPixmap(const QPixmap &pixmap);
    const QPixmap &pixmap() const { return pixmap_; }

    // Draws the text as a link: in the palette's link colour, underlined, so that it reads as something to
    // click where it stands among plain texts (the status line's "Undo").
    void setLinkLook(bool on);
    bool linkLook() const { return linkLook_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPixmap pixmap_;
    bool linkLook_ = false;
};
