#include "app/DecoderCount.h"
#include "app/Settings.h"
#include "tests/TestProgramFolder.h"
#include "ui/OptionsRules.h"
#include "ui/TFormOptions.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

template <class Control> Control *control(const QWidget &dialog, const char *name) {
    auto *found = dialog.findChild<Control *>(QString::fromLatin1(name));
    if (found == nullptr) {
        qFatal("control %s is missing", name);
    }
    return found;
}

} // namespace

class TestOptionsDialog : public QObject {
    Q_OBJECT
private slots:
    void layoutAndCaptions() {
        TFormOptions dialog(nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Options"));
        QCOMPARE(dialog.size(), QSize(340, 279));
        QCOMPARE(control<QCheckBox>(dialog, "CheckBoxPlaySound")->text(),
                 QStringLiteral("&Play a sound when done decodeing"));
        const auto *decoders = control<QSpinBox>(dialog, "SpinEditDecoders");
        const auto *label = control<QLabel>(dialog, "LabelDecoders");
        QCOMPARE(label->text(), QStringLiteral("&Files decoded at once:"));
        QCOMPARE(label->buddy(), decoders);
        QCOMPARE(decoders->minimum(), 1);
        QCOMPARE(decoders->maximum(), 4 * std::max(QThread::idealThreadCount(), 1));
        const auto *hint = control<QLabel>(dialog, "LabelCores");
        QCOMPARE(hint->text(), CoresHint(MachineCores()));
        // The texts are not cut, the hint not even on a big machine.
        QVERIFY(label->fontMetrics().horizontalAdvance(QStringLiteral("Files decoded at once:")) <=
                label->width());
        QVERIFY(hint->fontMetrics().horizontalAdvance(CoresHint(256)) <= hint->width());
        dialog.show();
        QCOMPARE(dialog.palette().color(QPalette::Window), QColor(239, 235, 231));
    }

    void opensWithRadioByOutDir_data() {
        QTest::addColumn<QString>("outDir");
        QTest::addColumn<bool>("chooseDirectory");
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("blanks and controls only") << QStringLiteral(" \t\x01 ") << false;
        QTest::newRow("folder") << QStringLiteral("/music/") << true;
    }

    void opensWithRadioByOutDir() {
        QFETCH(QString, outDir);
        QFETCH(bool, chooseDirectory);
        TSettings vars;
        vars.OutDir = outDir;
        vars.TmpOutDir = QStringLiteral("  /kept as typed ");
        TFormOptions dialog(nullptr);
        dialog.LoadOptions(vars);
        QCOMPARE(control<QRadioButton>(dialog, "RadioButtonNew")->isChecked(), chooseDirectory);
        QCOMPARE(control<QRadioButton>(dialog, "RadioButtonSame")->isChecked(), !chooseDirectory);
        QCOMPARE(control<QLineEdit>(dialog, "EditOutputDir")->text(), vars.TmpOutDir);
        QCOMPARE(control<QLineEdit>(dialog, "EditOutputDir")->isEnabled(), chooseDirectory);
        QCOMPARE(control<QToolButton>(dialog, "SpeedButtonOutputDir")->isEnabled(), chooseDirectory);
        QCOMPARE(control<QCheckBox>(dialog, "CheckBoxOpen")->isEnabled(), chooseDirectory);
    }

    // Open with the settings, optionally switch the radio buttons, type into the box or tick the open box,
    // then close with OK (the caller stores) or Cancel (nothing changes).
    void storesOnOk_data() {
        QTest::addColumn<QString>("outDir");
        QTest::addColumn<QString>("tmpOutDir");
        QTest::addColumn<QString>("choose"); // "new", "same" or "" to leave the radio buttons
        QTest::addColumn<QString>("typed");  // "-" leaves the box as it is
        QTest::addColumn<bool>("tickOpen");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("newOutDir");
        QTest::addColumn<QString>("newTmpOutDir");
        QTest::addColumn<bool>("newAutoOpen");
        QTest::addColumn<bool>("refused"); // OK keeps the dialog open and explains why

        QTest::newRow("same folder, OK keeps both") << u""_s << u"/music/"_s << u""_s << u"-"_s << false
                                                    << true << u""_s << u"/music/"_s << false << false;
        QTest::newRow("switch to folder, OK sets both")
            << u""_s << u"/music/"_s << u"new"_s << u"-"_s << false << true << u"/music/"_s << u"/music/"_s
            << false << false;
        QTest::newRow("blanks trimmed, separator added")
            << u""_s << u""_s << u"new"_s << u" \t/out \x01"_s << false << true << u"/out/"_s << u"/out/"_s
            << false << false;
        // A blank folder would be the root folder: OK explains and stores nothing.
        QTest::newRow("folder with empty box") << u""_s << u"/music/"_s << u"new"_s << u""_s << false << true
                                               << u""_s << u"/music/"_s << false << true;
        QTest::newRow("folder with blanks only") << u"/x/"_s << u"/x/"_s << u""_s << u" \t "_s << false
                                                 << true << u"/x/"_s << u"/x/"_s << false << true;
        QTest::newRow("same folder with empty box")
            << u""_s << u""_s << u"same"_s << u""_s << false << true << u""_s << u"/"_s << false << false;
        QTest::newRow("OutDir without TmpOutDir")
            << u"/x/"_s << u""_s << u""_s << u"-"_s << false << true << u"/x/"_s << u""_s << false << true;
        QTest::newRow("open ticked then greyed keeps its mark")
            << u"/x/"_s << u"/x/"_s << u"same"_s << u"-"_s << true << true << u""_s << u"/x/"_s << true
            << false;
        QTest::newRow("Cancel changes nothing") << u"/x/"_s << u"/x/"_s << u"same"_s << u"/other"_s << true
                                                << false << u"/x/"_s << u"/x/"_s << false << false;
    }

    void storesOnOk() {
        QFETCH(QString, choose);
        QFETCH(QString, typed);
        QFETCH(bool, tickOpen);
        QFETCH(bool, ok);
        TSettings vars;
        QFETCH(QString, outDir);
        QFETCH(QString, tmpOutDir);
        vars.OutDir = outDir;
        vars.TmpOutDir = tmpOutDir;
        vars.PlaySound = true;

        TFormOptions dialog(nullptr);
        dialog.LoadOptions(vars);
        dialog.show();
        if (tickOpen) {
            control<QCheckBox>(dialog, "CheckBoxOpen")->setChecked(true);
        }
        if (choose == QLatin1String("new")) {
            QTest::mouseClick(control<QRadioButton>(dialog, "RadioButtonNew"), Qt::LeftButton, {},
                              QPoint(5, 8));
        } else if (choose == QLatin1String("same")) {
            QTest::mouseClick(control<QRadioButton>(dialog, "RadioButtonSame"), Qt::LeftButton, {},
                              QPoint(5, 8));
        }
        if (typed != QLatin1String("-")) {
            control<QLineEdit>(dialog, "EditOutputDir")->setText(typed);
        }
        QFETCH(bool, refused);
        QString explained;
        // Answers the explanation once it shows; ends with the test when none shows.
        QTimer answer;
        answer.setSingleShot(true);
        connect(&answer, &QTimer::timeout, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                explained = box->text();
                box->accept();
            }
        });
        answer.start(0);
        QTest::mouseClick(control<QPushButton>(dialog, ok ? "ButtonOK" : "ButtonCancel"), Qt::LeftButton);
        QCOMPARE(!explained.isEmpty(), refused);
        QCOMPARE(dialog.isVisible(), refused);
        if (!refused) {
            QCOMPARE(dialog.result(), ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
        }
        if (ok && !refused) {
            dialog.StoreOptions(vars);
        }
        QTEST(vars.OutDir, "newOutDir");
        QTEST(vars.TmpOutDir, "newTmpOutDir");
        QTEST(vars.AutoOpen, "newAutoOpen");
        QVERIFY(vars.PlaySound);
        QVERIFY(!vars.DeleteSource);
    }

    // The number of files decoded at once: shown as stored (within 1 and the maximum), typed over, then OK
    // or Cancel.
    void decodersRoundTrip_data() {
        const int max = MaxDecoders(MachineCores());
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("typed"); // "" leaves the box as it is
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("newDecoders");
        QTest::newRow("1 kept") << 1 << u""_s << true << 1 << 1;
        QTest::newRow("3 kept") << 3 << u""_s << true << 3 << 3;
        QTest::newRow("2 typed") << 1 << u"2"_s << true << 1 << 2;
        QTest::newRow("back to 1") << 3 << u"1"_s << true << 3 << 1;
        QTest::newRow("maximum typed") << 1 << QString::number(max) << true << 1 << max;
        QTest::newRow("0 cannot be typed") << 2 << u"0"_s << true << 2 << 2;
        QTest::newRow("stored above the maximum") << max + 1 << u""_s << true << max << max;
        QTest::newRow("Cancel keeps the stored number") << 1 << u"2"_s << false << 1 << 1;
    }
    void decodersRoundTrip() {
        QFETCH(int, stored);
        QFETCH(QString, typed);
        QFETCH(bool, ok);
        TSettings vars;
        vars.Decoders = stored;
        TFormOptions dialog(nullptr);
        dialog.LoadOptions(vars);
        dialog.show();
        auto *decoders = control<QSpinBox>(dialog, "SpinEditDecoders");
        QTEST(decoders->value(), "shown");
        if (!typed.isEmpty()) {
            decoders->setFocus();
            decoders->selectAll();
            QTest::keyClicks(decoders, typed);
        }
        QTest::mouseClick(control<QPushButton>(dialog, ok ? "ButtonOK" : "ButtonCancel"), Qt::LeftButton);
        if (ok) {
            dialog.StoreOptions(vars);
        }
        QTEST(vars.Decoders, "newDecoders");
    }

    // OK stores the number in the settings file the way the main window does, and the next start reads it.
    void decodersSurviveRestart() {
        TestProgramFolder folder;
        QVERIFY(folder.isValid());
        {
            TFormOptions dialog(nullptr);
            dialog.LoadOptions(folder.settings);
            control<QSpinBox>(dialog, "SpinEditDecoders")->setValue(2);
            dialog.StoreOptions(folder.settings);
            SaveSettings(folder.settings);
        }
        TSettings settings;
        LoadSettings(settings);
        QCOMPARE(settings.Decoders, 2);
        TFormOptions dialog(nullptr);
        dialog.LoadOptions(settings);
        QCOMPARE(control<QSpinBox>(dialog, "SpinEditDecoders")->value(), 2);
    }

    void coresHint_data() {
        QTest::addColumn<int>("cores");
        QTest::addColumn<QString>("hint");
        QTest::newRow("one") << 1 << u"(this computer has 1 core)"_s;
        QTest::newRow("two") << 2 << u"(this computer has 2 cores)"_s;
        QTest::newRow("sixteen") << 16 << u"(this computer has 16 cores)"_s;
    }
    void coresHint() {
        QFETCH(int, cores);
        QTEST(CoresHint(cores), "hint");
    }

    void choosingDirectorySelectsTheBox() {
        TSettings vars;
        vars.TmpOutDir = QStringLiteral("/music/");
        TFormOptions dialog(nullptr);
        dialog.LoadOptions(vars);
        dialog.show();
        QTest::mouseClick(control<QRadioButton>(dialog, "RadioButtonNew"), Qt::LeftButton, {}, QPoint(5, 8));
        QCOMPARE(control<QLineEdit>(dialog, "EditOutputDir")->selectedText(), vars.TmpOutDir);
    }

    void browserStartFolder_data() {
        QTest::addColumn<QString>("boxText");
        QTest::addColumn<QString>("start");
        QTest::newRow("typed text as typed") << u" /music "_s << u" /music "_s;
        QTest::newRow("blanks only") << u" \t "_s << u""_s;
        QTest::newRow("empty") << u""_s << u""_s;
    }

    void browserStartFolder() {
        QFETCH(QString, boxText);
        QTEST(BrowserStartFolder(boxText), "start");
    }
};

QTEST_MAIN(TestOptionsDialog)
#include "tst_optionsdialog.moc"
