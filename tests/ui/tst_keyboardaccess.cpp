/*
 * Drives the main window with simulated key presses and accessibility queries, with no mouse event
 * sent. The window tests build a Fixture, which starts a program in its own folder and waits until
 * the window is active, since focus and key presses need an active window. Controls are looked up
 * by object name, so a renamed object fails at run time and not at compile time. A slot ending in
 * _data fills a table, and the slot of the same name then runs once per row with a new window.
 */
#include "program/Program.h"
#include "tests/TestProgramFolder.h"
#include "ui/AnnouncedLabel.h"
#include "ui/FlatButton.h"
#include "ui/TFormMain.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The main window of a program in a folder of its own, shown and active.
class Fixture {
public:
    // Events queued while the program was built run before the window is shown. A failed wait ends
    // the run here, because the tests would otherwise fail later on focus.
    Fixture() : program(std::make_unique<TProgram>(QStringList{})), form(program->Window()) {
        QCoreApplication::processEvents();
        form.show();
        form.activateWindow();
        if (!QTest::qWaitForWindowActive(&form)) {
            qFatal("the main window did not become active");
        }
    }

    // The lookup matches name and type together, so an object of another class counts as missing
    // too. qFatal ends the run, which lets callers use the result without a null check.
    template <class Control> Control *control(const char *name) const {
        auto *found = form.findChild<Control *>(QString::fromLatin1(name));
        if (found == nullptr) {
            qFatal("control %s is missing", name);
        }
        return found;
    }

    // Declaration order matters: the folder is made before the program and removed after it, and
    // form refers to a window reached through program, so it comes last.
    TestProgramFolder folder;
    std::unique_ptr<TProgram> program;
    TFormMain &form;
};

// The interface belongs to Qt's accessibility cache, so callers must not delete it.
QAccessibleInterface &accessible(QWidget *widget) {
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(widget);
    if (interface == nullptr) {
        qFatal("no accessible interface for %s", qPrintable(widget->objectName()));
    }
    return *interface;
}

} // namespace

// The main window without a pointer: every control reached with Tab in reading order, "Help" and "Send to
// tray" pressed from the keyboard, every control named for a screen reader, and the status spoken calmly.
class TestKeyboardAccess : public QObject {
    Q_OBJECT

private slots:
    void tabFollowsReadingOrder() {
        Fixture f;
        f.control<QWidget>("btnAdd")->setFocus();
        QStringList visited;
        // The walk ends when the focus comes back to a visited control. With eleven names expected
        // it stops well before 20 steps, which is a cap for a broken focus chain.
        for (int step = 0; step < 20 && !visited.contains(QApplication::focusWidget()->objectName());
             ++step) {
            visited.append(QApplication::focusWidget()->objectName());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QStringList expected;
        for (const char *name : {"btnAdd", "btnRemove", "btnClear", "btnOptions", "SeSkinButton1", "Label1",
                                 "ListViewFiles", "btnDecode", "btnCancel", "CheckBoxCloseApp", "ImgTray"}) {
            // Tab skips disabled controls, so the expected list leaves them out by asking the
            // window itself.
            if (f.control<QWidget>(name)->isEnabled()) {
                expected.append(QString::fromLatin1(name));
            }
        }
        QCOMPARE(visited, expected);
    }

    void helpMenuOpensFromTheKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int{Qt::Key_Space};
        QTest::newRow("Enter") << int{Qt::Key_Return};
        QTest::newRow("keypad Enter") << int{Qt::Key_Enter};
        QTest::newRow("menu key") << int{Qt::Key_Menu};
    }
    void helpMenuOpensFromTheKeyboard() {
        QFETCH(int, key);
        Fixture f;
        auto *help = f.control<TFlatButton>("Label1");
        help->setFocus();
        QTest::keyClick(help, Qt::Key(key));
        QMenu *menu = f.control<QMenu>("PopupMenu2");
        // The event loop runs during this wait, so a menu opened a little after the key press
        // still passes. The button's state is read while the menu is open, hence before close().
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(!help->isDown());
        menu->close();
    }

    void sendToTrayFromTheKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int{Qt::Key_Space};
        QTest::newRow("Enter") << int{Qt::Key_Return};
    }
    // Without a system tray (as here) the window is minimized instead.
    void sendToTrayFromTheKeyboard() {
        QFETCH(int, key);
        Fixture f;
        auto *tray = f.control<TFlatButton>("ImgTray");
        tray->setFocus();
        QTest::keyClick(tray, Qt::Key(key));
        QTRY_VERIFY(f.form.isMinimized() || !f.form.isVisible());
    }

    void controlsAreNamed_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        QTest::newRow("file list") << u"ListViewFiles"_s << u"Files to decode"_s << int{QAccessible::Tree};
        QTest::newRow("gauge") << u"ProgressBarBatch"_s << u"Batch progress"_s
                               << int{QAccessible::ProgressBar};
        QTest::newRow("help") << u"Label1"_s << u"Help"_s << int{QAccessible::Button};
        QTest::newRow("tray") << u"ImgTray"_s << u"Send to tray"_s << int{QAccessible::Button};
    }
    void controlsAreNamed() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(int, role);
        Fixture f;
        QAccessibleInterface &interface = accessible(f.control<QWidget>(control.toLatin1().constData()));
        QCOMPARE(interface.text(QAccessible::Name), name);
        QCOMPARE(int{interface.role()}, role);
    }

    void everyFocusableControlHasAName() {
        Fixture f;
        QStringList unnamed;
        for (QWidget *widget : f.form.findChildren<QWidget *>()) {
            // Hidden controls and those without Tab focus are passed over before accessible() is
            // called, which would end the run on a widget without an interface.
            if (widget->isVisibleTo(&f.form) && (widget->focusPolicy() & Qt::TabFocus) != 0 &&
                accessible(widget).text(QAccessible::Name).isEmpty()) {
                unnamed.append(widget->objectName());
            }
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", "_s)));
    }

    void timeLeftIsLabelled() {
        Fixture f;
        const auto relations =
            accessible(f.control<QWidget>("LabelBatchRemaining")).relations(QAccessible::Label);
        QCOMPARE(relations.size(), 1);
        QCOMPARE(relations.first().first->object()->objectName(), u"LabelRemainingLabel"_s);
    }

    // A quick run of changes is spoken as its first and, within a second, its last.
    void statusSpokenAtMostOncePerSecond() {
        TAnnouncedLabel label;
        label.setText(u"Working on file 1 of 3"_s);
        QCOMPARE(label.accessibleName(), u"Working on file 1 of 3"_s);
        label.setText(u"Working on file 2 of 3"_s);
        label.setText(u"Working on file 3 of 3"_s);
        // No event loop has run since the first text, so the name still reads file 1. The wait
        // below runs one, which lets the label's delay end.
        QCOMPARE(label.accessibleName(), u"Working on file 1 of 3"_s);
        QTRY_COMPARE(label.accessibleName(), u"Working on file 3 of 3"_s);
    }
};

QTEST_MAIN(TestKeyboardAccess)
#include "tst_keyboardaccess.moc"
