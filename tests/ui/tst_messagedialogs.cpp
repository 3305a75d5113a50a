#include "platform/AppError.h"
#include "ui/MessageDialogs.h"
#include "ui/TApplication.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs inspect on the message box once it is open, then closes it through act.
void whenBoxOpens(const std::function<void(QMessageBox &)> &act) {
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
    texts.sort();
    return texts;
}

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
        QTest::newRow("stop question, stop now")
            << QStringList{"Stop now", "When done"} << yesNoCancel
            << QStringList{"Cancel", "Stop now", "When done"} << "Stop now" << int(mrYes);
        QTest::newRow("stop question, when done")
            << QStringList{"Stop now", "When done"} << yesNoCancel
            << QStringList{"Cancel", "Stop now", "When done"} << "When done" << int(mrNo);
        QTest::newRow("no captions keep the library's")
            << QStringList{} << uint(mbYes | mbNo | mbCancel | mbYesToAll)
            << QStringList{"&No", "&Yes", "Cancel", "Yes to &All"} << "Yes to &All" << int(mrYesToAll);
        QTest::newRow("empty first caption keeps it") << QStringList{"", "Later"} << uint(mbYes | mbNo)
                                                      << QStringList{"&Yes", "Later"} << "&Yes" << int(mrYes);
        QTest::newRow("ok only") << QStringList{} << uint(mbOK) << QStringList{"OK"} << "OK" << int(mrOk);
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
        const int result = ShowMessageDialog("Text", "Question", mtConfirmation, captions, buttons);
        QCOMPARE(title, "Question");
        QCOMPARE(texts, expectedTexts);
        QTEST(result, "result");
    }

    void closingWithoutChoiceGivesCancel() {
        whenBoxOpens([](QMessageBox &box) { box.reject(); });
        QCOMPARE(ShowMessageDialog("Text", "Question", mtConfirmation, {"Stop now", "When done"},
                                   mbYes | mbNo | mbCancel),
                 int(mrCancel));
    }

    void messageBoxButtons_data() {
        QTest::addColumn<uint>("flags");
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("result");
        QTest::newRow("notice") << uint(MB_OK | MB_ICONEXCLAMATION) << "OK" << int(mrOk);
        QTest::newRow("view log yes") << uint(MB_YESNOCANCEL | MB_ICONEXCLAMATION) << "&Yes" << int(mrYes);
        QTest::newRow("view log no") << uint(MB_YESNOCANCEL | MB_ICONEXCLAMATION) << "&No" << int(mrNo);
        QTest::newRow("view log cancel")
            << uint(MB_YESNOCANCEL | MB_ICONEXCLAMATION) << "Cancel" << int(mrCancel);
    }

    void messageBoxButtons() {
        QFETCH(uint, flags);
        QFETCH(QString, press);
        whenBoxOpens([&](QMessageBox &box) {
            QAbstractButton *button = buttonWithText(box, press);
            QVERIFY(button != nullptr);
            button->click();
        });
        QTEST(ShowMessageBox("Text", "warning", flags), "result");
    }

    void escapedExceptionShowsErrorReportAndGoesOn() {
        auto *app = TApplication::instance();
        QVERIFY(app != nullptr);
        QString reported;
        app->OnException = [&](const QString &message) { reported = message; };
        QObject target;
        QTimer::singleShot(0, &target, [] { throw AppError("Unable to write to /x/tonewright.ini"); });
        QTRY_COMPARE(reported, "Unable to write to /x/tonewright.ini");
        app->OnException = nullptr;

        QString text;
        whenBoxOpens([&](QMessageBox &box) {
            text = box.text();
            QCOMPARE(box.windowTitle(), "Error Report");
            box.buttons().first()->click();
        });
        TApplication::ShowErrorReport("Boom");
        QCOMPARE(text.split("\r\n").value(3), "Boom");
    }
};

int main(int argc, char *argv[]) {
    TApplication app(argc, argv);
    TestMessageDialogs test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_messagedialogs.moc"
