#include "ui/TfrmAbout.h"

#include "app/ResStr.h"
#include "platform/ShellOpen.h"
#include "ui/Artwork.h"
#include "ui/FormGeometry.h"

#include <QLabel>
#include <QMouseEvent>

namespace {

const QColor linkHover(0, 0, 255);
const QColor textColour(0, 0, 0);

bool isLeftClick(const QObject *watched, const QEvent *event) {
    if (event->type() != QEvent::MouseButtonRelease) {
        return false;
    }
    const auto *mouse = static_cast<const QMouseEvent *>(event);
    const auto *widget = static_cast<const QWidget *>(watched);
    return mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint());
}

} // namespace

TfrmAbout::TfrmAbout(const QWidget *centreOver) : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint) {
    InitArtwork();
    setObjectName(QStringLiteral("frmAbout"));
    // The box has no frame to show it, but the desktop's window list and task bar name it.
    setWindowTitle(ResStr::AboutTitle);
    setFixedSize(400, 234);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 400, 233);
    Image1->setPixmap(QPixmap(QStringLiteral(":/artwork/about.png")));
    Image1->setMouseTracking(true);
    Image1->installEventFilter(this);

    // The design text; the version label is set each time the box is shown.
    LabelVersion = addLabel("LabelVersion", QStringLiteral("Version"), 66);
    addLabel("LabelNotice1", ResStr::AboutNotice1, 82);
    LabelLink = addLabel("LabelLink", ResStr::HomePage, 98);
    addLabel("LabelNotice2", ResStr::AboutNotice2, 114);
    LabelLink->setCursor(Qt::PointingHandCursor);
    LabelLink->setMouseTracking(true);
    LabelLink->installEventFilter(this);
    setLinkHighlighted(false);

    if (centreOver != nullptr) {
        move(CentredOver(centreOver->frameGeometry(), size()));
    }
}

QLabel *TfrmAbout::addLabel(const char *name, const QString &text, int top) {
    auto *label = new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(QFont(QStringLiteral("Arial"), 8));
    label->setAutoFillBackground(false);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, textColour);
    label->setPalette(palette);
    label->move(8, top);
    label->adjustSize();
    return label;
}

void TfrmAbout::showEvent(QShowEvent *event) {
    LabelVersion->setText(ResStr::VersionText);
    LabelVersion->adjustSize();
    QDialog::showEvent(event);
}

bool TfrmAbout::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseMove) {
        if (watched == LabelLink) {
            setLinkHighlighted(true);
        } else if (watched == Image1) {
            setLinkHighlighted(false);
        }
    } else if (isLeftClick(watched, event)) {
        if (watched == Image1) {
            close();
            return true;
        }
        if (watched == LabelLink) {
            OpenInShell(ResStr::HomePage);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmAbout::setLinkHighlighted(bool highlighted) {
    QFont font = LabelLink->font();
    font.setBold(highlighted);
    font.setUnderline(highlighted);
    LabelLink->setFont(font);
    QPalette palette = LabelLink->palette();
    palette.setColor(QPalette::WindowText, highlighted ? linkHover : textColour);
    LabelLink->setPalette(palette);
    LabelLink->adjustSize();
}

void ShowAboutBox(const QWidget *centreOver) {
    TfrmAbout about(centreOver);
    about.exec();
}
