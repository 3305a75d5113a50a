#pragma once

#include <QLabel>

// A one-line label whose text, when it is wider than the label, is shortened in the middle so that both its
// ends stay in view; its tooltip then shows the whole text. The status line's longer texts (a stopped
// batch's summary in German) thus keep their counts at the end.
class TElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit TElidedLabel(QWidget *parent = nullptr);

    // Shows the text, shortened as the label's width needs.
    void setText(const QString &text);
    // The text as the label shows it.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateToolTip();
};
