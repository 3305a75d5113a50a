/*
 * Builds the borderless About box, sizes and centres it, and handles its mouse input in one event
 * filter. The filter is installed on the picture and the link label: moving over them switches the
 * link's highlight, and a left click closes the box or opens the home page. ShowAboutBox runs it
 * modally.
 */
#include "ui/TfrmAbout.h"

#include "app/ResStr.h"
#include "platform/ShellOpen.h"
#include "ui/Artwork.h"
#include "ui/FormGeometry.h"
#include "ui_TfrmAbout.h"

#include <QLabel>
#include <QMouseEvent>

namespace {

const QColor linkHover(0, 0, 255);
const QColor textColour(0, 0, 0);
constexpr QSize designSize(400, 234);

bool isLeftClick(const QObject *watched, const QEvent *event) {
    if (event->type() != QEvent::MouseButtonRelease) {
        return false;
    }
    // The casts rely on the type check above and on the filter being installed on widgets only. A
    // release goes to the widget that was pressed, even with the pointer dragged off it, so the
    // position is checked too.
    const auto *mouse = static_cast<const QMouseEvent *>(event);
    const auto *widget = static_cast<const QWidget *>(watched);
    return mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint());
}

} // namespace

TfrmAbout::TfrmAbout(const QWidget *centreOver, const TMakerAddresses &addresses)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint), ui(std::make_unique<Ui::TfrmAbout>()),
      homePage_(addresses.HomePage) {
    // Called before the picture is loaded from the artwork resource below.
    InitArtwork();
    ui->setupUi(this);
    // The box has no frame to show it, but the desktop's window list and task bar name it.
    setWindowTitle(ResStr::AboutTitle);
    Image1 = ui->Image1;
    LabelVersion = ui->LabelVersion;
    LabelLink = ui->LabelLink;
    Image1->setPixmap(QPixmap(QStringLiteral(":/artwork/about.png")));
    Image1->installEventFilter(this);
    ui->LabelNotice1->setText(ResStr::AboutNotice1);
    LabelLink->setText(homePage_);
    LabelLink->setVisible(!homePage_.isEmpty());
    ui->LabelNotice2->setText(ResStr::AboutNotice2);
    for (QLabel *label : {LabelVersion, ui->LabelNotice1, LabelLink, ui->LabelNotice2}) {
        label->setFont(QFont(QStringLiteral("Arial"), 8));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, textColour);
        label->setPalette(palette);
    }
    LabelLink->installEventFilter(this);
    // Must follow the loop above, which would otherwise replace the font and colour set here.
    setLinkHighlighted(false);
    // The picture's size, or more where a language's notice needs it.
    setFixedSize(layout()->minimumSize().expandedTo(designSize));

    // The size has to be final by now, as the centred position is worked out from it.
    if (centreOver != nullptr) {
        move(CentredOver(centreOver->frameGeometry(), size()));
    }
}

TfrmAbout::~TfrmAbout() = default;

void TfrmAbout::showEvent(QShowEvent *event) {
    LabelVersion->setText(ResStr::VersionText);
    QDialog::showEvent(event);
}

bool TfrmAbout::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseMove) {
        if (watched == LabelLink) {
            setLinkHighlighted(true);
        } else if (watched == Image1) {
            // The link gets no notice of the pointer leaving it, so the highlight goes off at the
            // first move over the picture.
            setLinkHighlighted(false);
        }
    } else if (isLeftClick(watched, event)) {
        if (watched == Image1) {
            close();
            // Returning true ends the event here, so a handled click does not reach the label
            // itself.
            return true;
        }
        if (watched == LabelLink) {
            OpenInShell(homePage_);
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
}

void ShowAboutBox(const QWidget *centreOver) {
    TfrmAbout about(centreOver);
    about.exec();
}
