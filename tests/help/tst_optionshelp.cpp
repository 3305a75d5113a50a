#include "tests/TestProgramFolder.h"
#include "ui/HTMLHelp_Decl.h"
#include "ui/TApplication.h"
#include "ui/TFormOptions.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

// The options dialog's Help button: a binding failure reaches the "Error Report" box, every time, and the
// dialog stays open; once the library is there the button shows the options page.
class TestOptionsHelp : public QObject {
    Q_OBJECT

private:
    struct Report {
        QString caption;
        QString text;
    };

    // The program folder, holding a copy of the help file.
    TestProgramFolder folder_;

    // The dialog as its caller shows it: modal.
    static void showModal(TFormOptions &dialog) {
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
    }

    // Clicks the Help button and reads, then closes, the message box it opens.
    static Report clickHelp(TFormOptions &dialog) {
        Report report;
        QTimer reader;
        reader.setSingleShot(true);
        connect(&reader, &QTimer::timeout, [&report] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                report = {box->windowTitle(), box->text()};
                box->accept();
            }
        });
        reader.start(0);
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("ButtonHelp")), Qt::LeftButton);
        return report;
    }

private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        QVERIFY(folder_.putHelpFile(QStringLiteral(TW_BIN_DIR "/tonewright.chm")));
    }

    void bindingFailureReachesTheErrorReport() {
        SetHelpLibraryName(QStringLiteral("libtonewright-no-such-library.so.1"));
        TFormOptions dialog(nullptr);
        showModal(dialog);
        for (int attempt = 0; attempt < 2; ++attempt) {
            const Report report = clickHelp(dialog);
            QCOMPARE(report.caption, QStringLiteral("Error Report"));
            const QStringList lines = report.text.split(QStringLiteral("\r\n"));
            QCOMPARE(lines.size(), 6);
            QCOMPARE(lines.at(3), QStringLiteral("HHCtrl.OCX not installed!\r HTMLHELP cannot displayed!"));
            QVERIFY(dialog.isVisible());
        }
    }

    void showsTheOptionsPageOnceBound() {
        SetHelpLibraryName(QStringLiteral("libchm.so.1"));
        TFormOptions dialog(nullptr);
        showModal(dialog);
        const Report report = clickHelp(dialog);
        QCOMPARE(report.caption, QString());
        auto *help = dialog.findChild<QTextBrowser *>();
        QVERIFY(help != nullptr);
        QVERIFY(help->isWindow());
        QCOMPARE(help->documentTitle(), QStringLiteral("Options"));
    }
};

int main(int argc, char **argv) {
    // The application object that hands escaping errors to the "Error Report" box.
    TApplication application(argc, argv);
    TestOptionsHelp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_optionshelp.moc"
