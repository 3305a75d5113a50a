#include "ui/TrayController.h"

#include <QAction>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

// The moves between the shown window and the tray icon, the tray menu and the tooltip rule.
class TestTray : public QObject {
    Q_OBJECT

private:
    // A shown main window with its tray controller and a close function that counts its calls and answers as
    // its close query would; the desktop has a notification area unless told otherwise.
    struct Fixture {
        explicit Fixture(bool trayAvailable = true)
            : tray(
                  window, [this] { return closeQuery(); }, [trayAvailable] { return trayAvailable; }) {
            window.show();
        }
        bool closeQuery() {
            ++closeCalls;
            return closeAccepted;
        }
        QAction *menuItem(const QString &caption) {
            for (QAction *action : tray.PopupMenu3.actions()) {
                if (action->text() == caption) {
                    return action;
                }
            }
            return nullptr;
        }
        QWidget window;
        int closeCalls = 0;
        bool closeAccepted = false;
        TrayController tray;
    };

private slots:
    void startsShownWithoutIcon() {
        Fixture f;
        QVERIFY(f.window.isVisible());
        QVERIFY(!f.tray.TrayIcon.isVisible());
        QVERIFY(!f.tray.TrayIcon.icon().isNull());
        QVERIFY(f.tray.TrayIcon.icon().availableSizes().contains(QSize(32, 32)));
        QCOMPARE(f.tray.TrayIcon.contextMenu(), &f.tray.PopupMenu3);
    }

    // A batch's end notice needs a visible icon; one shown only for it goes when the user is back.
    void messageIconGoesWhenTheUserIsBack_data() {
        QTest::addColumn<std::function<void(Fixture &)>>("back");
        QTest::newRow("window activated") << std::function<void(Fixture &)>([](Fixture &f) {
            QEvent activate(QEvent::WindowActivate);
            QCoreApplication::sendEvent(&f.window, &activate);
        });
        QTest::newRow("notification clicked")
            << std::function<void(Fixture &)>([](Fixture &f) { emit f.tray.TrayIcon.messageClicked(); });
    }
    void messageIconGoesWhenTheUserIsBack() {
        QFETCH(std::function<void(Fixture &)>, back);
        Fixture f;
        f.tray.ShowMessage(QStringLiteral("Decoded 3 files in 0:00:05"));
        QVERIFY(f.tray.TrayIcon.isVisible());
        back(f);
        QVERIFY(!f.tray.TrayIcon.isVisible());
        QVERIFY(f.window.isVisible());
    }

    void messageInTheTrayKeepsTheIcon() {
        Fixture f;
        f.tray.ImgTrayClick();
        f.tray.ShowMessage(QStringLiteral("Decoded 3 files in 0:00:05"));
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&f.window, &activate);
        QVERIFY(f.tray.TrayIcon.isVisible());
        emit f.tray.TrayIcon.messageClicked();
        QVERIFY(f.window.isVisible());
        QVERIFY(!f.tray.TrayIcon.isVisible());
    }

    void noNotificationAreaNoMessageIcon() {
        Fixture f(false);
        f.tray.ShowMessage(QStringLiteral("Decoded 3 files in 0:00:05"));
        QVERIFY(!f.tray.TrayIcon.isVisible());
    }

    void sendToTrayAndBack_data() {
        QTest::addColumn<std::function<void(Fixture &)>>("restore");
        QTest::newRow("double-click") << std::function<void(Fixture &)>(
            [](Fixture &f) { emit f.tray.TrayIcon.activated(QSystemTrayIcon::DoubleClick); });
        QTest::newRow("&Show") << std::function<void(Fixture &)>(
            [](Fixture &f) { f.menuItem(QStringLiteral("&Show"))->trigger(); });
    }
    void sendToTrayAndBack() {
        QFETCH(std::function<void(Fixture &)>, restore);
        Fixture f;
        f.tray.ImgTrayClick();
        QVERIFY(!f.window.isVisible());
        QVERIFY(f.tray.TrayIcon.isVisible());
        QCOMPARE(f.tray.TrayIcon.toolTip(), QStringLiteral("Tonewright 2.7"));

        restore(f);
        QVERIFY(f.window.isVisible());
        QVERIFY(!f.window.isMinimized());
        QVERIFY(!f.tray.TrayIcon.isVisible());

        // The way out works again and again.
        f.tray.ImgTrayClick();
        QVERIFY(!f.window.isVisible());
        restore(f);
        QVERIFY(f.window.isVisible());
        QVERIFY(!f.tray.TrayIcon.isVisible());
    }

    // A click on the icon opens its menu and leaves the window in the tray; a double-click or the menu's
    // "&Show" brings it back.
    void clickOpensTheMenu() {
        Fixture f;
        f.tray.ImgTrayClick();
        emit f.tray.TrayIcon.activated(QSystemTrayIcon::Trigger);
        QVERIFY(f.tray.PopupMenu3.isVisible());
        QVERIFY(!f.window.isVisible());
        QVERIFY(f.tray.TrayIcon.isVisible());
        f.tray.PopupMenu3.hide();
    }

    // Runs work inside the application's event loop and tells whether it asked the program to end. The
    // request (a Quit event, which Qt may also post a little later) is held back, so the test goes on.
    static bool endsProgram(const std::function<void()> &work) {
        struct QuitWatcher : QObject {
            bool eventFilter(QObject *, QEvent *event) override {
                quitRequested = quitRequested || event->type() == QEvent::Quit;
                return event->type() == QEvent::Quit;
            }
            bool quitRequested = false;
        } watcher;
        QCoreApplication::instance()->installEventFilter(&watcher);
        QTimer::singleShot(0, [work] {
            work();
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        });
        QCoreApplication::exec();
        return watcher.quitRequested;
    }

    void exitFromTheTray_data() {
        QTest::addColumn<bool>("closeAccepted");
        QTest::newRow("close query agrees") << true;
        QTest::newRow("close query declines") << false;
    }
    void exitFromTheTray() {
        QFETCH(bool, closeAccepted);
        {
            Fixture f;
            f.closeAccepted = closeAccepted;
            QCOMPARE(endsProgram([&f] {
                         f.tray.ImgTrayClick();
                         f.menuItem(QStringLiteral("&Exit"))->trigger();
                     }),
                     closeAccepted);
            QCOMPARE(f.closeCalls, 1);
            // Declined, the program stays in the tray; agreed, the icon goes with the program's objects.
            QVERIFY(!f.window.isVisible());
            QVERIFY(f.tray.TrayIcon.isVisible());
        }
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());
    }

    void messageBoxInTheTrayLeavesTheProgramRunning() {
        Fixture f;
        QVERIFY(!endsProgram([&f] {
            f.tray.ImgTrayClick();
            QMessageBox box(QMessageBox::Warning, QStringLiteral("warning"), QStringLiteral("question"));
            QTimer::singleShot(0, &box, &QDialog::accept);
            box.exec();
        }));
        f.tray.TrayIconDblClick();
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());
        // Shown again, the window is the program's last window as before.
        QVERIFY(endsProgram([&f] { f.window.close(); }));
    }

    void tooltipShowsAtMost62Characters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString seventy = QString(60, u'a') + QStringLiteral("0123456789");
        QTest::newRow("70 characters") << seventy << seventy.left(62);
        QTest::newRow("62 characters") << seventy.left(62) << seventy.left(62);
        QTest::newRow("short") << QStringLiteral("Current file:a.mp3, Percent: 5%")
                               << QStringLiteral("Current file:a.mp3, Percent: 5%");
        // A character outside the basic plane takes two UTF-16 units and is never cut in half.
        const QString clef = QStringLiteral("\U0001D11E");
        QTest::newRow("wide 62nd character")
            << QString(61, u'a') + clef + QStringLiteral("b") << QString(61, u'a') + clef;
        QTest::newRow("wide 63rd character") << QString(62, u'a') + clef << QString(62, u'a');
    }
    void tooltipShowsAtMost62Characters() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        Fixture f;
        f.tray.ImgTrayClick();
        f.tray.SetTooltip(text);
        QCOMPARE(f.tray.TrayIcon.toolTip(), shown);
        QCOMPARE(f.tray.Tooltip(), text);
    }

    void batchTooltipFollowsTheTitle() {
        Fixture f;
        f.tray.SetTooltip(QStringLiteral("Starting..."));
        f.tray.ImgTrayClick();
        QCOMPARE(f.tray.TrayIcon.toolTip(), QStringLiteral("Tonewright 2.7"));
        f.tray.SetTooltip(QStringLiteral("Current file:a.mp3, Percent: 40%"));
        QCOMPARE(f.tray.TrayIcon.toolTip(), QStringLiteral("Current file:a.mp3, Percent: 40%"));
    }

    void withoutNotificationAreaSendToTrayMinimises() {
        Fixture f(false);
        f.tray.ImgTrayClick();
        QVERIFY(f.window.isVisible());
        QVERIFY(f.window.isMinimized());
        QVERIFY(!f.tray.TrayIcon.isVisible());
    }

    void minimisingNeverSendsToTray() {
        Fixture f;
        f.window.showMinimized();
        QVERIFY(f.window.isVisible());
        QVERIFY(!f.tray.TrayIcon.isVisible());
        f.window.showNormal();
        QVERIFY(!f.window.isMinimized());
        QVERIFY(!f.tray.TrayIcon.isVisible());
    }
};

QTEST_MAIN(TestTray)
#include "tst_tray.moc"
