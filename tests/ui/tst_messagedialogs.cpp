/*
 * Checks the message dialogs by answering them from inside their own modal loop. The functions
 * that show a box block until it closes, so a test first queues its answer with whenBoxOpens and
 * then makes the blocking call. The queued lambda notes what the box shows in the test's locals,
 * and these are compared after the call returns. The last test also sends an exception through the
 * running event loop and reads the error report.
 */
#include "platform/AppError.h"
#include "ui/MessageDialogs.h"
#include "ui/TApplication.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Runs inspect on the message box once it is open, then closes it through act.
void whenBoxOpens(const std::function<void(QMessageBox &)> &act) {
    // A zero timer fires when an event loop next runs, which is the box's own loop, so this must
    // be called before the box is shown. The lambda keeps a copy of act because this function has
    // returned by then.
    QTimer::singleShot(0, [act] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        act(*box);
    });
}

QStringList buttonTexts(QMessageBox &box) {
    QStringList texts;
    for (QAbstractButton *button : box.buttons()) {
        texts << button->text();
    }
    // Sorting frees the comparison from the order in which the box lists its buttons. Expected
    // lists must be sorted too: "&No", "&Yes", "Cancel", since '&' comes before the letters.
    texts.sort();
    return texts;
}

// The text must match exactly, the '&' of a shortcut included; the result is null when no button
// has it.
QAbstractButton *buttonWithText(QMessageBox &box, const QString &text) {
    for (QAbstractButton *button : box.buttons()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

} // namespace

class TestMessageDialogs : public QObject {
    Q_OBJECT
private slots:
    void relabelsInLayoutOrder_data() {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<uint>("buttons");
        QTest::addColumn<QStringList>("expectedTexts");
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("result");
        const uint yesNoCancel = mbYes | mbNo | mbCancel;
        // Two captions for three buttons: they go to Yes and No, and Cancel keeps its own text.
        // The result follows the button and not its caption, so "Stop now" gives mrYes.
        QTest::newRow("stop question, stop now")
            << QStringList{u"Stop now"_s, u"When done"_s} << yesNoCancel
            << QStringList{u"Cancel"_s, u"Stop now"_s, u"When done"_s} << u"Stop now"_s << int(mrYes);
        QTest::newRow("stop question, when done")
            << QStringList{u"Stop now"_s, u"When done"_s} << yesNoCancel
            << QStringList{u"Cancel"_s, u"Stop now"_s, u"When done"_s} << u"When done"_s << int(mrNo);
        QTest::newRow("no captions keep the library's")
            << QStringList{} << uint(mbYes | mbNo | mbCancel | mbYesToAll)
            << QStringList{u"&No"_s, u"&Yes"_s, u"Cancel"_s, u"Yes to &All"_s} << u"Yes to &All"_s
            << int(mrYesToAll);
        // An empty caption still uses up its place: Yes stays "&Yes" and "Later" goes to No.
        QTest::newRow("empty first caption keeps it")
            << QStringList{u""_s, u"Later"_s} << uint(mbYes | mbNo) << QStringList{u"&Yes"_s, u"Later"_s}
            << u"&Yes"_s << int(mrYes);
        QTest::newRow("ok only") << QStringList{} << uint(mbOK) << QStringList{u"OK"_s} << u"OK"_s
                                 << int(mrOk);
    }

    void relabelsInLayoutOrder() {
        QFETCH(QStringList, captions);
        QFETCH(uint, buttons);
        QFETCH(QStringList, expectedTexts);
        QFETCH(QString, press);
        QString title;
        QStringList texts;
        whenBoxOpens([&](QMessageBox &box) {
            title = box.windowTitle();
            texts = buttonTexts(box);
            QAbstractButton *button = buttonWithText(box, press);
            QVERIFY(button != nullptr);
            button->click();
        });
        const int result = ShowMessageDialog(u"Text"_s, u"Question"_s, mtConfirmation, captions, buttons);
        QCOMPARE(title, u"Question"_s);
        QCOMPARE(texts, expectedTexts);
        QTEST(result, "result");
    }

    void closingWithoutChoiceGivesCancel() {
        whenBoxOpens([](QMessageBox &box) { box.reject(); });
        QCOMPARE(ShowMessageDialog(u"Text"_s, u"Question"_s, mtConfirmation, {u"Stop now"_s, u"When done"_s},
                                   mbYes | mbNo | mbCancel),
                 int(mrCancel));
    }

    void messageBoxButtons_data() {
        QTest::addColumn<uint>("flags");
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("result");
        QTest::newRow("notice") << uint(MB_OK | MB_ICONEXCLAMATION) << u"OK"_s << int(mrOk);
        QTest::newRow("view log yes") << uint(MB_YESNOCANCEL | MB_ICONEXCLAMATION) << u"&Yes"_s << int(mrYes);
        QTest::newRow("view log no") << uint(MB_YESNOCANCEL | MB_ICONEXCLAMATION) << u"&No"_s << int(mrNo);
        QTest::newRow("view log cancel")
            << uint(MB_YESNOCANCEL | MB_ICONEXCLAMATION) << u"Cancel"_s << int(mrCancel);
    }

    void messageBoxButtons() {
        QFETCH(uint, flags);
        QFETCH(QString, press);
        whenBoxOpens([&](QMessageBox &box) {
            QAbstractButton *button = buttonWithText(box, press);
            QVERIFY(button != nullptr);
            button->click();
        });
        QTEST(ShowMessageBox(u"Text"_s, u"warning"_s, flags), "result");
    }

    void escapedExceptionShowsErrorReportAndGoesOn() {
        auto *app = TApplication::instance();
        QVERIFY(app != nullptr);
        QString reported;
        app->OnException = [&](const QString &message) { reported = message; };
        QObject target;
        // Thrown from a timer, the exception leaves an event handler inside the loop that
        // QTRY_COMPARE runs, and so reaches OnException. The test going on afterwards shows that
        // the loop survived it.
        QTimer::singleShot(0, &target, [] { throw AppError(u"Unable to write to /x/tonewright.ini"_s); });
        QTRY_COMPARE(reported, u"Unable to write to /x/tonewright.ini"_s);
        // The handler holds a reference to a local of this slot, so it must not stay set after the
        // slot ends.
        app->OnException = nullptr;

        QString text;
        whenBoxOpens([&](QMessageBox &box) {
            text = box.text();
            QCOMPARE(box.windowTitle(), u"Error Report"_s);
            box.buttons().first()->click();
        });
        TApplication::ShowErrorReport(u"Boom"_s);
        // Index 3 is the fourth line of the report. value() gives an empty string when there are
        // fewer lines, so a short report fails the comparison without going out of range.
        QCOMPARE(text.split(u"\r\n"_s).value(3), u"Boom"_s);
    }
};

// Written out instead of QTEST_MAIN because the application object has to be a TApplication, whose
// instance and OnException the last test uses.
int main(int argc, char *argv[]) {
    TApplication app(argc, argv);
    TestMessageDialogs test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_messagedialogs.moc"
