/*
 * Runs the real main window in a program folder of its own and drives it through clicks, key
 * sequences, drops, command-line arguments and handed-over requests. Fixture builds a TProgram,
 * keeps a pointer to its window and records the errors reported; the tests find controls by object
 * name and check them together with the queue model and the settings and list files on disk. A
 * modal dialog blocks whoever opens it, so its handling is put on a timer before the action that
 * opens it. Each test function makes its own Fixture, while one TApplication serves them all.
 */
#include "app/AppPaths.h"
#include "app/StartupSwitches.h"
#include "decode/TBatch.h"
#include "filelist/FileQueue.h"
#include "program/Program.h"
#include "tests/TestProgramFolder.h"
#include "ui/FileListView.h"
#include "ui/FlatButton.h"
#include "ui/FormGeometry.h"
#include "ui/TApplication.h"
#include "ui/TFormMain.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Whether the picture has a pixel of nearly the colour (text is drawn smoothed, its edges mixed with the
// background).
bool ShowsColour(const QImage &picture, const QColor &colour) {
    // Stops at the first match; an empty picture has no pixels and gives false.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            // The differences of the three channels are added up, so they share one allowance. For
            // pure blue, a pixel of (10, 10, 235) differs by 10 + 10 + 20 = 40 and counts, while
            // blue half mixed with white, (128, 128, 255), differs by 256 and does not.
            if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                    std::abs(pixel.blue() - colour.blue()) <
                48) {
                return true;
            }
        }
    }
    return false;
}

// Whether a control sits where the design placed it: the window's layout may differ by a few pixels from the
// hand-placed design, as the style's sizes of buttons and check boxes do.
bool nearRect(const QRect &actual, const QRect &expected) {
    // Position and size are compared separately, each within 3 pixels, so the right or bottom edge
    // may be off by as much as 6.
    constexpr int tolerance = 3;
    return std::abs(actual.x() - expected.x()) <= tolerance &&
           std::abs(actual.y() - expected.y()) <= tolerance &&
           std::abs(actual.width() - expected.width()) <= tolerance &&
           std::abs(actual.height() - expected.height()) <= tolerance;
}

// Gives the failure messages of QVERIFY2 the actual place, for example "10,6 57x21".
QString rectText(const QRect &rect) {
    return u"%1,%2 %3x%4"_s.arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// A program folder of its own, the window started in it, and the errors the window reported.
class Fixture {
public:
    // The program goes first, while the hook and the error list still exist: errors is declared
    // after program, so without the explicit reset it would be destroyed before it. The hook is
    // then cleared because it captures this fixture and the application object lives on into the
    // next test.
    ~Fixture() {
        program.reset();
        TApplication::instance()->OnException = nullptr;
    }

    // Creates the window and lets it handle its start-up message.
    TFormMain &start(const QStringList &arguments = {}) {
        // Ends the previous program before the next one is built. Assigning the new pointer alone
        // would construct the second program while the first still lived, with both working in the
        // same folder. References returned by an earlier start() are dead from here on.
        program.reset();
        program = std::make_unique<TProgram>(arguments);
        form = &program->Window();
        // The window's creation installs its own report; the test records instead.
        TApplication::instance()->OnException = [this](const QString &message) { errors << message; };
        // The start-up work runs within this call, including a modal notice it may raise, so a
        // test that expects one must have its MessageBoxCloser in place before start().
        QCoreApplication::processEvents();
        return *form;
    }

    // The name may contain folders, as in "folder/sub/deep.mp3". The three bytes written are no
    // playable song, which is enough for tests of the queue. A failed write ends the whole run,
    // since the checks that follow would mean nothing without the file.
    QString makeFile(const QString &name) {
        if (!dir.writeFile(name, "ID3")) {
            qFatal("cannot write %s", qPrintable(name));
        }
        return dir.filePath(name);
    }

    // Needs start() to have run, as form is null before it. Numbering begins at song0.mp3 on each
    // call, so a second call in the same test would name the same files again. Tests that check
    // the controls call ActionListUpdate() afterwards.
    void addFiles(int count) {
        for (int i = 0; i < count; ++i) {
            form->Queue().AddFile(makeFile(QStringLiteral("song%1.mp3").arg(i)));
        }
    }

    // A list file naming the one path, as an earlier run saved it.
    bool writeListFile(const QString &path) {
        // The line end is the CR LF the program itself writes after each path.
        return dir.writeList((path + QStringLiteral("\r\n")).toUtf8());
    }

    QByteArray settingsText() const { return readAll(ProgramPaths().settingsFile()); }
    QByteArray listText() const { return readAll(ProgramPaths().listFile()); }

    // A missing name, or a control of another class under that name, ends the run here, so callers
    // may use the result without a null check.
    template <class Control> Control *control(const char *name) const {
        auto *found = form->findChild<Control *>(QString::fromLatin1(name));
        if (found == nullptr) {
            qFatal("control %s is missing", name);
        }
        return found;
    }

    TFileListView &list() const { return *control<TFileListView>("ListViewFiles"); }

    // Declared before program, so that the folder is there before a program starts and outlives
    // it.
    TestProgramFolder dir;
    std::unique_ptr<TProgram> program;
    // Not owned: it points into program, is null until start() and changes with each restart.
    TFormMain *form = nullptr;
    // Filled by the hook that start() installs; it is not emptied by a restart, so a check at the
    // end of a test covers the programs before it too.
    QStringList errors;

private:
    // A file that is missing or cannot be opened reads as empty. A test that must tell a missing
    // file from an empty one has to ask QFile::exists() as well.
    static QByteArray readAll(const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// Runs act on the modal dialog of the given class once it is open.
template <class Dialog> void whenModalOpens(const std::function<void(Dialog &)> &act) {
    // Call this right before the action that opens the dialog. The timer fires in the first event
    // loop that runs; if that is not the loop of the expected dialog, the run is ended. act must
    // see to it that the dialog closes, otherwise the action that opened it does not return. The
    // function is copied into the timer, but locals it captures by reference must outlive the
    // dialog.
    QTimer::singleShot(0, [act] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            qFatal("no modal dialog of the expected class");
        }
        act(*dialog);
    });
}

// Drags the URLs onto the window and drops them there.
void dropUrls(TFormMain &form, const QList<QUrl> &urls) {
    // Both events are sent synchronously, so the data may live on the stack and the drop has been
    // handled on return.
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &enter);
    // A real drag that is refused on entering is not followed by a drop, so the drop is sent only
    // after an accepted enter. A failure here returns from this helper alone: the test is marked
    // as failed, yet its next lines still run.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &drop);
}

// Closes every message box soon after it opens and keeps its text.
class MessageBoxCloser {
public:
    // A repeating timer is used because a message box runs its own event loop, in which the timer
    // goes on firing while the code that opened the box is blocked. Create the object before the
    // action that may open a box. The connection needs no context object, since the timer is a
    // member and goes together with this object.
    MessageBoxCloser() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                // The text is taken before close(), and texts.size() thus tells how many boxes
                // were closed.
                texts << box->text();
                box->close();
            }
        });
        timer_.start(10);
    }

    QStringList texts;

private:
    QTimer timer_;
};

} // namespace

class TestFormMain : public QObject {
    Q_OBJECT
private slots:
    void firstStartWritesSettingsAndUsesDesignPlacement() {
        Fixture fixture;
        // With no settings file beforehand, the one read below must have been written by this
        // first start.
        QVERIFY(!QFile::exists(ProgramPaths().settingsFile()));
        TFormMain &form = fixture.start();
        const QByteArray settings = fixture.settingsText();
        QVERIFY(settings.startsWith("[General]\r\n"));
        QVERIFY(settings.contains("PlaySound=1\r\n"));
        QVERIFY(settings.contains("Stayontop=0\r\n"));
        // The placement section is written on closing, so until then there is nothing to override
        // the design placement checked next.
        QVERIFY(!settings.contains("[Form]"));
        QCOMPARE(form.pos(), QPoint(196, 109));
        QCOMPARE(form.size(), QSize(452, 261));
        QCOMPARE(form.windowTitle(), QStringLiteral("Tonewright 2.7"));
        QVERIFY(form.isVisible());
        QVERIFY(fixture.errors.isEmpty());
    }

    void closeWritesPlacementThenSettingsAndNextStartRestoresThem() {
        Fixture fixture;
        {
            TFormMain &form = fixture.start();
            form.move(120, 80);
            form.resize(600, 400);
            fixture.control<QCheckBox>("CheckBoxCloseApp")->click();
            fixture.control<QAction>("mnuStayontop")->trigger();
            // Closing does the saving. The block ends right after it because form refers to a
            // window that the second start() destroys.
            QVERIFY(form.close());
        }
        const QByteArray settings = fixture.settingsText();
        // One contiguous piece of text is matched, so the order of the keys and the CR LF line
        // ends count too: height comes before width, 400 before 600.
        QVERIFY(settings.contains("[Form]\r\nx=120\r\ny=80\r\nheight=400\r\nwidth=600\r\nmaximized=0\r\n"));
        QVERIFY(settings.contains("ExitWhenDone=1\r\n"));
        QVERIFY(settings.contains("Stayontop=1\r\n"));
        QVERIFY(fixture.errors.isEmpty());

        // A new TProgram has just the files to go by, so these values must have come back from
        // disk.
        TFormMain &again = fixture.start();
        QCOMPARE(again.pos(), QPoint(120, 80));
        QCOMPARE(again.size(), QSize(600, 400));
        QVERIFY(fixture.control<QCheckBox>("CheckBoxCloseApp")->isChecked());
        QVERIFY(fixture.control<QAction>("mnuStayontop")->isChecked());
        // The check mark alone would not show that the window itself was given the flag.
        QVERIFY(again.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    void controlsAtDesignPlacesAndAnchoredOnResize_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("design");
        QTest::addColumn<QRect>("grown"); // after growing the window by 200 x 100

        // The pair of rectangles tells how a control is anchored. Help moves from x 417 to 617 and
        // so follows the right edge; the list gains 200 in width and 100 in height; the gauge gets
        // wider and moves down with the bottom edge; the top buttons stay put.
        QTest::newRow("btnAdd") << u"btnAdd"_s << QRect(10, 6, 57, 21) << QRect(10, 6, 57, 21);
        QTest::newRow("Exit") << u"SeSkinButton1"_s << QRect(275, 6, 57, 21) << QRect(275, 6, 57, 21);
        QTest::newRow("Help") << u"Label1"_s << QRect(417, 10, 26, 15) << QRect(617, 10, 26, 15);
        QTest::newRow("list") << u"ListViewFiles"_s << QRect(9, 33, 434, 141) << QRect(9, 33, 634, 241);
        QTest::newRow("status") << u"LabelWorking"_s << QRect(10, 180, 362, 17) << QRect(10, 280, 562, 17);
        // The time left takes the free width beside its label.
        QTest::newRow("remaining") << u"LabelBatchRemaining"_s << QRect(112, 198, 260, 16)
                                   << QRect(112, 298, 460, 16);
        QTest::newRow("gauge") << u"ProgressBarBatch"_s << QRect(10, 217, 362, 14) << QRect(10, 317, 562, 14);
        QTest::newRow("Decode") << u"btnDecode"_s << QRect(382, 182, 61, 21) << QRect(582, 282, 61, 21);
        QTest::newRow("Cancel") << u"btnCancel"_s << QRect(382, 210, 61, 21) << QRect(582, 310, 61, 21);
        QTest::newRow("tray image") << u"ImgTray"_s << QRect(428, 239, 15, 14) << QRect(628, 339, 15, 14);
    }

    void controlsAtDesignPlacesAndAnchoredOnResize() {
        QFETCH(QString, name);
        Fixture fixture;
        TFormMain &form = fixture.start();
        auto *control = form.findChild<QWidget *>(name);
        QVERIFY(control != nullptr);
        QFETCH(QRect, design);
        QFETCH(QRect, grown);
        QVERIFY2(nearRect(control->geometry(), design), qPrintable(rectText(control->geometry())));
        // The design size of 452 x 261 grown by 200 x 100, as the "grown" column expects.
        form.resize(652, 361);
        QVERIFY2(nearRect(control->geometry(), grown), qPrintable(rectText(control->geometry())));
    }

    // The check box is widened when the desktop's font needs more room than the design gave it.
    void exitWhenDoneCheckBoxShowsItsWholeText() {
        Fixture fixture;
        TFormMain &form = fixture.start();
        auto *checkBox = fixture.control<QCheckBox>("CheckBoxCloseApp");
        QCOMPARE(checkBox->text(), QStringLiteral("&Exit when done decoding"));
        // Compares the position alone, as the size depends on the font. A default QSize is -1 by
        // -1, which lies within the tolerance of the 0 by 0 expected.
        QVERIFY(nearRect(QRect(checkBox->pos(), QSize()), QRect(10, 238, 0, 0)));
        QVERIFY(checkBox->width() >= std::max(151, checkBox->sizeHint().width()));
        form.resize(652, 361);
        QVERIFY(nearRect(QRect(checkBox->pos(), QSize()), QRect(10, 338, 0, 0)));
        // The widened check box must still end to the left of the tray image in the same row.
        QVERIFY(checkBox->geometry().right() < fixture.control<QWidget>("ImgTray")->x());
    }

    void actionsAndButtons_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("toolTip");

        QTest::newRow("add") << u"ActionAddFiles"_s << u"File"_s << u"&Add"_s
                             << QKeySequence(QStringLiteral("Ctrl+O")) << u"btnAdd"_s
                             << u"Add files to the list"_s;
        QTest::newRow("remove") << u"ActionRemove"_s << u"Edit"_s << u"&Remove"_s
                                << QKeySequence(QStringLiteral("Del")) << u"btnRemove"_s
                                << u"Remove selected files from list"_s;
        QTest::newRow("clear") << u"ActionClearList"_s << u"Edit"_s << u"&Clear"_s
                               << QKeySequence(QStringLiteral("Ctrl+Del")) << u"btnClear"_s
                               << u"Remove all entries from the list"_s;
        QTest::newRow("options") << u"ActionOptions"_s << u"Edit"_s << u"&Options"_s << QKeySequence()
                                 << u"btnOptions"_s << u"Show options dialog"_s;
        QTest::newRow("decode") << u"ActionDecode"_s << u"Actions"_s << u"&Decode"_s
                                << QKeySequence(QStringLiteral("Ctrl+D")) << u"btnDecode"_s
                                << u"Starts decoding the listed files to WAV"_s;
        QTest::newRow("cancel") << u"ActionCancel"_s << u"Actions"_s << u"&Cancel"_s << QKeySequence()
                                << u"btnCancel"_s << u""_s;
        QTest::newRow("undo") << u"ActionUndoRemove"_s << u"Edit"_s << u"Undo"_s
                              << QKeySequence(QStringLiteral("Ctrl+Z")) << u"btnUndo"_s
                              << u"Put the removed files back in the list (Ctrl+Z)"_s;
    }

    void actionsAndButtons() {
        QFETCH(QString, action);
        QFETCH(QString, button);
        Fixture fixture;
        fixture.start();
        auto *found = fixture.form->findChild<QAction *>(action);
        QVERIFY(found != nullptr);
        QTEST(found->property("category").toString(), "category");
        QTEST(found->text(), "caption");
        QTEST(found->shortcut(), "shortcut");
        // With this context a shortcut works wherever the focus is in the window, not just on the
        // control that shows the action.
        QCOMPARE(found->shortcutContext(), Qt::WindowShortcut);
        auto *pushButton = fixture.form->findChild<QAbstractButton *>(button);
        QVERIFY(pushButton != nullptr);
        QTEST(pushButton->toolTip(), "toolTip");
        // Cancel has no tool tip, so there is no duration to check; the others stay up for 10000
        // milliseconds.
        if (!pushButton->toolTip().isEmpty()) {
            QCOMPARE(pushButton->toolTipDuration(), 10000);
        }
    }

    void listMenuItems() {
        Fixture fixture;
        fixture.start();
        QStringList items;
        // Separators become "-", so the comparison covers the grouping and order as well as the
        // texts.
        for (QAction *item : fixture.control<QMenu>("PopupMenu1")->actions()) {
            items << (item->isSeparator() ? QStringLiteral("-") : item->text());
        }
        // Qt draws the text after a tab in a menu's shortcut column but binds no key to it. A
        // change of a shortcut in an action therefore has to be repeated in the menu text.
        const QStringList expected{u"&Remove\tDel"_s,      u"-"_s, u"&Add\tCtrl+O"_s,
                                   u"&Clear\tCtrl+Del"_s,  u"-"_s, u"&Options"_s,
                                   u"Show &log\tCtrl+L"_s, u"-"_s, u"Stay on &top"_s};
        QCOMPARE(items, expected);
        QVERIFY(fixture.control<QAction>("mnuStayontop")->isCheckable());
    }

    void enablingRulesAndIdleStatus_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("selected"); // -1 selects all
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("clearAndDecode");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<QString>("status");

        // Clear and Decode need entries and no running batch. Remove needs a selection and works
        // during a batch too. Cancel follows the batch alone.
        QTest::newRow("empty, idle") << 0 << 0 << false << false << false << u"No files to decode..."_s;
        QTest::newRow("one, idle") << 1 << 0 << false << true << false << u"One file to decode..."_s;
        QTest::newRow("one selected, idle") << 1 << 1 << false << true << true << u"One file to decode..."_s;
        QTest::newRow("25, all selected, idle")
            << 25 << -1 << false << true << true << u"25 files to decode..."_s;
        QTest::newRow("empty, decoding") << 0 << 0 << true << false << false << u"batch text"_s;
        QTest::newRow("25, none selected, decoding") << 25 << 0 << true << false << false << u"batch text"_s;
        QTest::newRow("25, one selected, decoding") << 25 << 1 << true << false << true << u"batch text"_s;
    }

    void enablingRulesAndIdleStatus() {
        QFETCH(int, count);
        QFETCH(int, selected);
        QFETCH(bool, active);
        QFETCH(bool, clearAndDecode);
        QFETCH(bool, remove);
        Fixture fixture;
        TFormMain &form = fixture.start();
        QCOMPARE(fixture.control<QLabel>("LabelWorking")->text(), QStringLiteral("No files to decode..."));
        fixture.addFiles(count);
        // selectOnly() takes a row number, not a count: the value 1 in the table selects row 0.
        if (selected < 0) {
            fixture.list().selectAll();
        } else if (selected > 0) {
            fixture.list().selectOnly(0);
        }
        // Stands in for a running batch, so that no decoder is needed.
        form.DecoderActive = [active] { return active; };
        // These three are set as a batch would leave them. ActionListUpdate() must keep them while
        // decoding is active and otherwise replace them: the status by the count of files, the
        // time left by nothing and the gauge's 500 by 0.
        form.SetStatusText(QStringLiteral("batch text"));
        form.SetRemainingText(QStringLiteral("0:01:00"));
        form.SetGaugePosition(500);
        form.ActionListUpdate();

        for (const char *name : {"ActionClearList", "ActionDecode"}) {
            QCOMPARE(fixture.control<QAction>(name)->isEnabled(), clearAndDecode);
        }
        for (const char *name : {"btnClear", "btnDecode"}) {
            QCOMPARE(fixture.control<QPushButton>(name)->isEnabled(), clearAndDecode);
        }
        QCOMPARE(fixture.control<QAction>("ActionRemove")->isEnabled(), remove);
        QCOMPARE(fixture.control<QPushButton>("btnRemove")->isEnabled(), remove);
        QCOMPARE(fixture.control<QAction>("ActionCancel")->isEnabled(), active);
        QCOMPARE(fixture.control<QPushButton>("btnCancel")->isEnabled(), active);
        // Adding files and opening the options stay possible in every row, also while decoding.
        QVERIFY(fixture.control<QAction>("ActionAddFiles")->isEnabled());
        QVERIFY(fixture.control<QAction>("ActionOptions")->isEnabled());
        QTEST(fixture.control<QLabel>("LabelWorking")->text(), "status");
        QCOMPARE(fixture.control<QLabel>("LabelBatchRemaining")->text(),
                 active ? QStringLiteral("0:01:00") : QString());
        QCOMPARE(fixture.control<QProgressBar>("ProgressBarBatch")->value(), active ? 500 : 0);
    }

    void clickInListEnablesRemoveAtOnce() {
        Fixture fixture;
        fixture.start();
        fixture.addFiles(2);
        fixture.form->ActionListUpdate();
        QVERIFY(!fixture.control<QPushButton>("btnRemove")->isEnabled());
        TFileListView &list = fixture.list();
        // The click goes to the viewport because that is the widget of an item view that receives
        // mouse events. No ActionListUpdate() follows: the change of selection itself has to
        // enable the button.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualRect(list.model()->index(1, 0)).center());
        QVERIFY(fixture.control<QPushButton>("btnRemove")->isEnabled());
    }

    // Remove and Clear say in the status line what they took off and offer to take it back: the Undo button
    // there, or Ctrl+Z; the entries come back selected and the offer goes.
    void removalOffersUndo_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("undo"); // a key sequence, or the button
        QTest::addColumn<QString>("status");
        QTest::newRow("Clear, Ctrl+Z")
            << u"Ctrl+Del"_s << u"Ctrl+Z"_s << u"3 files taken off the list. No files to decode..."_s;
        // The status joins what was taken off with the usual idle text for what is left: one
        // removed of three leaves "2 files to decode...".
        QTest::newRow("Remove, button")
            << u"Del"_s << u"btnUndo"_s << u"One file taken off the list. 2 files to decode..."_s;
    }

    void removalOffersUndo() {
        QFETCH(QString, command);
        QFETCH(QString, undo);
        Fixture fixture;
        TFormMain &form = fixture.start();
        // Shortcuts reach only an active window; without the wait the key sequences below could be
        // lost.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        fixture.addFiles(3);
        fixture.list().selectOnly(1);
        // Enables Remove and Clear for the new entries and selection before the keys are sent.
        form.ActionListUpdate();
        auto *undoButton = fixture.control<QAbstractButton>("btnUndo");
        QVERIFY(!undoButton->isVisible());
        QTest::keySequence(&form, QKeySequence(command));
        // Read without another update, so the command itself must have written the status.
        QTEST(fixture.control<QLabel>("LabelWorking")->text(), "status");
        QVERIFY(undoButton->isVisible());
        // The offer reads as a link: drawn in the palette's link colour and underlined.
        QVERIFY(undoButton->font().underline());
        QVERIFY(ShowsColour(undoButton->grab().toImage(), undoButton->palette().color(QPalette::Link)));

        if (undo == u"btnUndo") {
            undoButton->click();
        } else {
            QTest::keySequence(&form, QKeySequence(undo));
        }
        QCOMPARE(form.Queue().model().count(), 3);
        // The selection after undo is what came back, not what was selected before: one row after
        // Del, three after Clear, although a single row had been selected.
        QCOMPARE(fixture.list().selectedRows().size(), command == u"Del" ? 1 : 3);
        QVERIFY(!undoButton->isVisible());
        QCOMPARE(fixture.control<QLabel>("LabelWorking")->text(), u"3 files to decode..."_s);
        QVERIFY(fixture.errors.isEmpty());
    }

    void commandsThatDoNotApplyDoNothing_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("command"); // a key sequence sent to the window, or a menu item
        QTest::addColumn<QString>("trigger"); // what the command triggers

        QTest::newRow("Ctrl+D, empty list") << 0 << false << u"Ctrl+D"_s << u"ActionDecode"_s;
        QTest::newRow("Del, nothing selected") << 3 << false << u"Del"_s << u"ActionRemove"_s;
        QTest::newRow("Ctrl+Del during a batch") << 3 << true << u"Ctrl+Del"_s << u"ActionClearList"_s;
        QTest::newRow("Clear from the menu during a batch") << 3 << true << u"mnuClear"_s << u"mnuClear"_s;
    }

    void commandsThatDoNotApplyDoNothing() {
        QFETCH(int, count);
        QFETCH(bool, active);
        QFETCH(QString, command);
        QFETCH(QString, trigger);
        Fixture fixture;
        TFormMain &form = fixture.start();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        fixture.addFiles(count);
        // The actions are left enabled from before the change, so only the update that every execution
        // runs first can stop the command.
        for (const char *name : {"ActionDecode", "ActionRemove", "ActionClearList"}) {
            fixture.control<QAction>(name)->setEnabled(true);
        }
        // Tells the window whether to take a batch as running; the program's own batch stays idle
        // and is checked at the end.
        form.DecoderActive = [active] { return active; };
        bool modalShown = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout,
                [&] { modalShown |= QApplication::activeModalWidget() != nullptr; });
        // An interval of 0 looks for a dialog on each pass of the event loop, so one that is open
        // for a moment is noticed as well. The result is kept by or-ing, so a later pass without a
        // dialog does not wipe it out.
        watch.start(0);
        // Counting the signal shows that the command did arrive. Without it, a lost key press
        // would look the same as a command that rightly did nothing.
        QSignalSpy triggered(form.findChild<QAction *>(trigger), &QAction::triggered);

        // A name that begins with "mnu" is the object name of a menu item and is triggered
        // directly; anything else is read as a key sequence.
        if (command.startsWith(QLatin1String("mnu"))) {
            form.findChild<QAction *>(command)->trigger();
        } else {
            QTest::keySequence(&form, QKeySequence(command));
        }
        QCoreApplication::processEvents();

        QCOMPARE(triggered.count(), 1);
        QVERIFY(!modalShown);
        QCOMPARE(form.Queue().model().count(), count);
        QVERIFY(fixture.program->Batch().Run().State == TBatchState::Idle);
        QVERIFY(fixture.errors.isEmpty());
    }

    void stayOnTopToggledTwice() {
        Fixture fixture;
        TFormMain &form = fixture.start();
        QAction *item = fixture.control<QAction>("mnuStayontop");
        item->trigger();
        // Changing the flags of a shown Qt window hides it until it is shown again, hence the
        // check of isVisible() after both toggles.
        QVERIFY(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(fixture.program->Settings().StayOnTop);
        QVERIFY(form.isVisible());
        item->trigger();
        QVERIFY(!form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!fixture.program->Settings().StayOnTop);
        QVERIFY(!item->isChecked());
        QVERIFY(form.isVisible());
        QVERIFY(fixture.settingsText().contains("Stayontop=0\r\n"));
    }

    void hoverEffects() {
        Fixture fixture;
        fixture.start();
        auto *help = fixture.control<TFlatButton>("Label1");
        auto *tray = fixture.control<TFlatButton>("ImgTray");
        // Kept to tell the highlighted picture from the normal one and to check that the normal
        // one returns.
        const QImage normal = tray->pixmap().toImage();
        // Sends the move straight to the widget, so the result does not depend on where the real
        // pointer is.
        const auto moveOver = [](QWidget *area) {
            QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), area->mapToGlobal(QPointF(1, 1)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(area, &move);
        };

        moveOver(help);
        QCOMPARE(help->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        moveOver(fixture.control<QWidget>("ListViewFiles")); // leaving elsewhere keeps it blue
        QCOMPARE(help->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        // The highlight ends when the pointer passes over Image1, the surroundings of the Help
        // label. Image4 plays the same part for the tray image below.
        moveOver(fixture.control<QWidget>("Image1"));
        QCOMPARE(help->palette().color(QPalette::WindowText), QColor(0, 0, 0));

        moveOver(tray);
        QVERIFY(tray->pixmap().toImage() != normal);
        QCOMPARE(tray->pixmap().size(), QSize(16, 16));
        moveOver(fixture.control<QWidget>("Image4"));
        QCOMPARE(tray->pixmap().toImage(), normal);
    }

    void startupLoadsTheList_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("fromClipboard");
        QTest::addColumn<bool>("decodes");
        QTest::newRow("no switch: list file") << QStringList() << false << false;
        // The two switches differ in case alone: small c loads the clipboard, capital C also
        // starts decoding.
        QTest::newRow("-c: clipboard only") << QStringList{u"-c"_s} << true << false;
        QTest::newRow("-C: clipboard and decode") << QStringList{u"-C"_s} << true << true;
    }

    void startupLoadsTheList() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, fromClipboard);
        QFETCH(bool, decodes);
        Fixture fixture;
        const QString listed = fixture.makeFile(QStringLiteral("listed.mp3"));
        const QString copied = fixture.makeFile(QStringLiteral("dir with space/copied.mp3"));
        QVERIFY(fixture.writeListFile(listed));
        // The text mixes LF and CR LF and names a file that does not exist. One entry must result,
        // so the missing file has to be skipped and the line ends must not become part of a path;
        // the folder name with spaces must stay whole.
        QGuiApplication::clipboard()->setText(copied + QStringLiteral("\n/no/such/file.mp3\r\n"));
        // There is no decoder in the program folder: decoding stops at its first check with a notice.
        MessageBoxCloser closer;
        const QStringList &notices = closer.texts;

        TFormMain &form = fixture.start(arguments);
        const TFileListModel &model = form.Queue().model();
        // One entry also with a switch, though the list file names another file: the clipboard
        // replaces the saved list at start and is not added to it.
        QCOMPARE(model.count(), 1);
        QCOMPARE(model.item(0).FullPath(), fromClipboard ? copied : listed);
        QVERIFY(!model.sortArrowVisible());
        QCOMPARE(notices.size(), decodes ? 1 : 0);
        if (decodes) {
            QVERIFY(notices.first().contains(ProgramPaths().decoderFile()));
        }
        // The entry is still queued after the decoding that was refused, so the count is the same
        // in all three rows.
        QCOMPARE(fixture.control<QLabel>("LabelWorking")->text(), QStringLiteral("One file to decode..."));
        QVERIFY(fixture.errors.isEmpty());
    }

    // Files, folders and playlists named on the command line (or handed over by a second start) join the
    // list behind what it held, as a drop adds them (folders searched, other files refused), and are saved.
    void namedFilesJoinTheListAsADropDoes_data() {
        QTest::addColumn<bool>("handedOver");
        QTest::addColumn<bool>("fromClipboard");
        QTest::newRow("command line") << false << false;
        QTest::newRow("command line with -c") << false << true;
        QTest::newRow("handed over") << true << false;
        QTest::newRow("handed over with -c") << true << true;
    }

    void namedFilesJoinTheListAsADropDoes() {
        QFETCH(bool, handedOver);
        QFETCH(bool, fromClipboard);
        Fixture fixture;
        const QString listed = fixture.makeFile(QStringLiteral("listed.mp3"));
        const QString copied = fixture.makeFile(QStringLiteral("copied.mp3"));
        // Quotes, a dollar sign and spaces must come through unchanged, with nothing expanded or
        // split.
        const QString named = fixture.makeFile(QStringLiteral("it's $HOME \"named\".mp3"));
        const QString inFolder = fixture.makeFile(QStringLiteral("folder/sub/deep.mp3"));
        const QString refused = fixture.makeFile(QStringLiteral("notes.txt"));
        QVERIFY(fixture.writeListFile(listed));
        // A hand-over brings the clipboard's files of the start that handed over; the running program's own
        // clipboard may be another display's.
        const QString ownClipboard = fixture.makeFile(QStringLiteral("own clipboard.mp3"));
        // For a hand-over the clipboard holds a file that the expected list leaves out, so the
        // test fails if the running program reads its own clipboard in place of the request.
        QGuiApplication::clipboard()->setText(handedOver ? ownClipboard : copied);

        TStartupSwitches request;
        request.ListFromClipboard = fromClipboard;
        request.Paths = {named, fixture.dir.filePath(QStringLiteral("folder")), refused};
        if (fromClipboard) {
            request.ClipboardFiles = {copied};
        }
        // The same paths serve as the request and as the command line, so both ways are held to
        // the same result.
        QStringList arguments = request.Paths;
        if (fromClipboard) {
            arguments.prepend(QStringLiteral("-c"));
        }
        // For a hand-over the program starts without arguments and has loaded the list file before
        // the request comes.
        TFormMain &form = fixture.start(handedOver ? QStringList() : arguments);
        QList<THandOverOutcome> answers;
        if (handedOver) {
            fixture.program->AcceptHandOver(request, [&](THandOverOutcome outcome) { answers << outcome; });
            // The answer must have been given, exactly once, by the time AcceptHandOver() returns.
            QCOMPARE(answers, QList<THandOverOutcome>{THandOverOutcome::Queued});
        }

        // On the command line -c replaces the saved list, giving copied, named, deep. Handed over,
        // it joins the list already loaded, giving listed, copied, named, deep.
        QStringList expected{fromClipboard && !handedOver ? copied : listed};
        if (fromClipboard && handedOver) {
            expected << copied;
        }
        expected << named << inFolder;
        QStringList queued;
        for (int row = 0; row < form.Queue().model().count(); ++row) {
            queued << form.Queue().model().item(row).FullPath();
        }
        // The walk takes names in the order the file system gives; only the named order is fixed.
        QCOMPARE(QSet<QString>(queued.begin(), queued.end()),
                 QSet<QString>(expected.begin(), expected.end()));
        // Compares the entries up to and including the named file in order. For "handed over with
        // -c" it stands at index 2, so the first 3 entries are compared; what the folder adds
        // comes after them.
        QCOMPARE(queued.mid(0, expected.indexOf(named) + 1), expected.mid(0, expected.indexOf(named) + 1));
        // The file must hold the queue's own order, whichever way the folder walk went.
        QCOMPARE(fixture.listText(), (queued.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
        QVERIFY(form.isVisible());
        QVERIFY(fixture.errors.isEmpty());
    }

    // A handed-over "-C" whose batch waits for the user (here the missing decoder's notice) is answered
    // while the dialog is open: the other start is not kept waiting for the user.
    void handOverAnsweredWhileTheStartAsksTheUser() {
        Fixture fixture;
        TStartupSwitches request;
        request.ListFromClipboard = true;
        request.DecodeAtOnce = true;
        request.ClipboardFiles = {fixture.makeFile(QStringLiteral("copied.mp3"))};
        TFormMain &form = fixture.start();
        // Must exist before the request: the notice opens inside AcceptHandOver(), which does not
        // return until the box is closed.
        MessageBoxCloser closer;
        QList<THandOverOutcome> answers;
        bool dialogOpenAtAnswer = false;
        fixture.program->AcceptHandOver(request, [&](THandOverOutcome outcome) {
            // Looks at the first answer alone, so it has to be evaluated before the outcome is
            // appended on the next line.
            dialogOpenAtAnswer |= answers.isEmpty() && QApplication::activeModalWidget() != nullptr;
            answers << outcome;
        });
        // Only the first answer is fixed here; the test leaves open whether others follow it.
        QCOMPARE(answers.first(), THandOverOutcome::Queued);
        QVERIFY(dialogOpenAtAnswer);
        QCOMPARE(closer.texts.size(), 1);
        QCOMPARE(form.Queue().model().count(), 1);
    }

    void droppedFilesAndFoldersJoinTheListAndAreSaved() {
        Fixture fixture;
        TFormMain &form = fixture.start();
        const QString single = fixture.makeFile(QStringLiteral("one.mp3"));
        fixture.makeFile(QStringLiteral("folder/two.mp3"));
        fixture.makeFile(QStringLiteral("folder/sub/three.mp3"));
        fixture.makeFile(QStringLiteral("folder/notes.txt"));
        // Of what is dropped, one.mp3 and the two songs found in the folder and its subfolder are
        // expected. The text file and the remote address are left out, which gives 3.
        dropUrls(form, {QUrl::fromLocalFile(single),
                        QUrl::fromLocalFile(fixture.dir.filePath(QStringLiteral("folder"))),
                        QUrl(QStringLiteral("https://example.org/remote.mp3"))});

        QCOMPARE(form.Queue().model().count(), 3);
        // Each saved path ends in CR LF, so counting these counts the entries. No events are
        // processed in between: the list is already saved when the drop returns.
        QCOMPARE(fixture.listText().count("\r\n"), 3);
        QCOMPARE(fixture.control<QLabel>("LabelWorking")->text(), QStringLiteral("3 files to decode..."));
    }

    // Files picked in the add dialog: their folder is stored at once, the rest of the settings file
    // untouched.
    void chosenFilesStoreTheirFolder() {
        Fixture fixture;
        TFormMain &form = fixture.start();
        const QByteArray before = fixture.settingsText();
        const QString song = fixture.makeFile(QStringLiteral("picked/one.mp3"));
        // Emitted in place of the add dialog, which is not opened here.
        emit form.filesChosen({song});
        QCOMPARE(form.Queue().model().count(), 1);
        QCOMPARE(fixture.program->Settings().LastOpenDir, fixture.dir.filePath(QStringLiteral("picked/")));
        const QByteArray stored =
            "LastOpenDir=" + fixture.dir.filePath(QStringLiteral("picked/")).toUtf8() + "\r\n";
        // The expected file is the old text with the one empty LastOpenDir line filled in.
        // Comparing the whole text then shows that the other keys and their order stayed the same.
        QByteArray after = before;
        after.replace(QByteArrayView("LastOpenDir=\r\n"), QByteArrayView(stored));
        QCOMPARE(fixture.settingsText(), after);
    }

    void droppedNamesWithLineBreaksAreReportedOnce() {
        Fixture fixture;
        TFormMain &form = fixture.start();
        // The list file keeps one path to a line, so a name with a line break in it could not be
        // read back. Such files are refused even when they are found inside a dropped folder.
        for (const char *name : {"folder/two\nlines.mp3", "folder/three\nlines.mp3"}) {
            fixture.makeFile(QString::fromUtf8(name));
        }
        const QString single = fixture.makeFile(QStringLiteral("one.mp3"));
        // File managers may name this machine as "localhost".
        QUrl local = QUrl::fromLocalFile(single);
        local.setHost(QStringLiteral("localhost"));
        MessageBoxCloser closer;

        dropUrls(form, {local, QUrl::fromLocalFile(fixture.dir.filePath(QStringLiteral("folder")))});

        // Refused names are told to the user in a message box and must not arrive as an error.
        QVERIFY2(fixture.errors.isEmpty(), qPrintable(fixture.errors.join(u'\n')));
        QCOMPARE(form.Queue().model().count(), 1);
        QCOMPARE(form.Queue().model().item(0).FullPath(), single);
        // The box opens only after the drop has been handled, so the check waits for it. Two names
        // are refused but one box is expected, with the number in its text.
        QTRY_COMPARE(closer.texts.size(), 1);
        QVERIFY(closer.texts.first().startsWith(QStringLiteral("2 files were not added")));
    }

    void removingTheOnlyEntryEmptiesTheListFileAfterThePostedSave() {
        Fixture fixture;
        TFormMain &form = fixture.start();
        fixture.addFiles(1);
        // Puts the entry on disk first; otherwise an empty file at the end would not show that the
        // removal was saved.
        form.Queue().SaveFileList();
        QVERIFY(!fixture.listText().isEmpty());
        fixture.list().selectOnly(0);
        form.ActionListUpdate();
        fixture.control<QPushButton>("btnRemove")->click();
        QCOMPARE(form.Queue().model().count(), 0);
        QVERIFY(!fixture.listText().isEmpty()); // saved after the handler has returned
        // Runs the save that the click had posted.
        QCoreApplication::processEvents();
        // listText() is empty for a missing file as well, so this check shows that the file was
        // emptied and not deleted.
        QVERIFY(QFile::exists(ProgramPaths().listFile()));
        QVERIFY(fixture.listText().isEmpty());
    }

    // The queue is decoded in the sorted order; a restart after a crash must find that order.
    void sortingByAHeadingSavesTheNewOrder() {
        Fixture fixture;
        TFormMain &form = fixture.start();
        // Added in the order 10, 2. A plain comparison of characters would keep it, as "1" sorts
        // before "2"; the heading must sort the numbers by value and put Track 2 first.
        const QString ten = fixture.makeFile(QStringLiteral("Track 10.mp3"));
        const QString two = fixture.makeFile(QStringLiteral("Track 2.mp3"));
        form.Queue().AddFile(ten);
        form.Queue().AddFile(two);
        form.Queue().SaveFileList();
        QHeaderView *header = fixture.list().header();
        // Ten pixels into the first heading and halfway down it, in the coordinates of the
        // header's viewport.
        const QPoint name(header->sectionViewportPosition(0) + 10, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, name);
        QCOMPARE(form.Queue().model().item(0).FullPath(), two);
        // The model is in order right after the click, but the saving may follow later, so the
        // file is waited for.
        QTRY_COMPARE(fixture.listText(), (two + u"\r\n"_s + ten + u"\r\n"_s).toUtf8());
    }

    void optionsDialogCentredOkSavesCancelWritesNothing() {
        Fixture fixture;
        TFormMain &form = fixture.start();
        // Moves the window away from its start placement, so that the centring is measured against
        // the current frame.
        form.setGeometry(100, 100, 500, 300);
        const QByteArray before = fixture.settingsText();

        QPoint shownAt;
        QSize shownSize;
        whenModalOpens<QDialog>([&](QDialog &dialog) {
            shownAt = dialog.frameGeometry().topLeft();
            shownSize = dialog.frameGeometry().size();
            // Changes something before Cancel, so that there is a choice to throw away.
            dialog.findChild<QRadioButton *>(QStringLiteral("RadioButtonNew"))->click();
            dialog.findChild<QPushButton *>(QStringLiteral("ButtonCancel"))->click();
        });
        fixture.control<QPushButton>("btnOptions")->click();
        // click() returns after the dialog has closed, so the values taken by the function above
        // are set by now.
        QCOMPARE(shownAt, CentredOver(form.frameGeometry(), shownSize));
        QCOMPARE(fixture.settingsText(), before);
        QCOMPARE(fixture.program->Settings().OutDir, QString());

        const QString folder = fixture.dir.filePath(QStringLiteral("out")) + u'/';
        whenModalOpens<QDialog>([&](QDialog &dialog) {
            dialog.findChild<QRadioButton *>(QStringLiteral("RadioButtonNew"))->click();
            dialog.findChild<QLineEdit *>(QStringLiteral("EditOutputDir"))->setText(folder);
            dialog.findChild<QPushButton *>(QStringLiteral("ButtonOK"))->click();
        });
        fixture.control<QPushButton>("btnOptions")->click();
        QCOMPARE(fixture.program->Settings().OutDir, folder);
        // The two keys must stand on neighbouring lines and hold the same folder, with its closing
        // slash.
        QVERIFY(fixture.settingsText().contains(
            (u"OutDir="_s + folder + u"\r\ntmpOutDir="_s + folder + u"\r\n"_s).toUtf8()));
        QVERIFY(fixture.errors.isEmpty());
    }

    // The Cancel question closes by itself when its batch ends while it is open, as if answered "go on".
    void stopQuestionClosesWhenTheBatchEnds() {
        Fixture fixture;
        TFormMain &form = fixture.start();
        QStringList buttons;
        whenModalOpens<QMessageBox>([&](QMessageBox &box) {
            for (QAbstractButton *button : box.buttons()) {
                buttons << button->text();
            }
            // Nobody presses a button: BatchEnded() has to close the question, otherwise
            // AskHowToStop() would not return.
            form.BatchEnded();
        });
        QCOMPARE(form.AskHowToStop(), TStopAnswer::GoOn);
        // The order of the buttons depends on the platform's style, so they are sorted before
        // comparing.
        buttons.sort();
        QCOMPARE(buttons, (QStringList{u"&Go on decoding"_s, u"&Stop now"_s, u"&When done"_s}));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        // With no question open, the end of a batch changes nothing.
        form.BatchEnded();
    }

    // After a batch the status line tells how it ended until the queue changes.
    void statusLineKeepsTheSummary() {
        Fixture fixture;
        TFormMain &form = fixture.start();
        auto *status = fixture.control<QLabel>("LabelWorking");
        fixture.addFiles(1); // the file that failed
        form.ShowBatchSummary(u"Decoded 3 files in 0:00:03 (1 failed)"_s);
        // The summary gets a full stop and is followed by the idle text for the file still in the
        // list.
        QCOMPARE(status->text(), u"Decoded 3 files in 0:00:03 (1 failed). One file to decode..."_s);
        form.ActionListUpdate(); // as the timer does every second
        QCOMPARE(status->text(), u"Decoded 3 files in 0:00:03 (1 failed). One file to decode..."_s);
        // A second file changes the queue, so the next update drops the summary and the plain
        // count of 2 remains.
        form.Queue().AddFile(fixture.makeFile(u"more.mp3"_s));
        form.ActionListUpdate();
        QCOMPARE(status->text(), u"2 files to decode..."_s);
    }

    void logWindowCentredOverTheMainWindow() {
        Fixture fixture;
        TFormMain &form = fixture.start();
        form.move(50, 60);
        QPoint shownAt;
        QSize shownSize;
        QString shownText;
        whenModalOpens<QDialog>([&](QDialog &log) {
            shownAt = log.frameGeometry().topLeft();
            shownSize = log.frameGeometry().size();
            shownText = log.findChild<QPlainTextEdit *>(QStringLiteral("MemoLog"))->toPlainText();
            QTest::keyClick(&log, Qt::Key_Escape);
        });
        // Blocks until Escape closes the log; the function queued above runs meanwhile. The 0 is
        // the index of the line to bring into sight, here the error.
        form.ShowLog(
            {QStringLiteral("An error occurred"), QString(), QStringLiteral("Decoded 0 files in 0:00:01")},
            0);
        QCOMPARE(shownAt, CentredOver(form.frameGeometry(), shownSize));
        QCOMPARE(shownText, QStringLiteral("An error occurred\n\nDecoded 0 files in 0:00:01"));
    }
};

// Written out in place of QTEST_MAIN because the fixture needs a TApplication as the application
// object, to hang its error hook on. It must exist before the first window and outlive the tests.
// The result of qExec() is the number of failed tests and becomes the exit code, so 0 means
// success.
int main(int argc, char *argv[]) {
    TApplication app(argc, argv);
    TestFormMain test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_formmain.moc"
