/*
 * Tests the options dialog from loading settings to storing them. Most tests follow one path: fill
 * a TSettings, pass it to LoadOptions, work the controls found by object name, close with a
 * button, then call StoreOptions as the dialog's caller would and compare the fields. The dialog's
 * buttons do not write to the settings by themselves, so a cancelled dialog is tested by leaving
 * StoreOptions out. Rules that need no window, such as the refusal texts, the cores hint and the
 * browser's start folder, are called directly.
 */
#include "app/DecoderCount.h"
#include "app/Settings.h"
#include "app/WavTarget.h"
#include "tests/TestProgramFolder.h"
#include "ui/ColourContrast.h"
#include "ui/OptionsRules.h"
#include "ui/TFormOptions.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A missing name or a wrong type ends the run, so callers use the result unchecked. The dialog may
// be const because findChild is a const method that hands out non-const children.
template <class Control> Control *control(const QWidget &dialog, const char *name) {
    auto *found = dialog.findChild<Control *>(QString::fromLatin1(name));
    if (found == nullptr) {
        qFatal("control %s is missing", name);
    }
    return found;
}

} // namespace

// Qt Test runs the slots in the order they are declared. Dialogs and settings are locals of a
// slot, so no test relies on what an earlier one left behind.
class TestOptionsDialog : public QObject {
    Q_OBJECT
private slots:
    void layoutAndCaptions() {
        TFormOptions dialog(nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Options"));
        QCOMPARE(dialog.size(), QSize(370, 575));
        QCOMPARE(control<QCheckBox>(dialog, "CheckBoxPlaySound")->text(),
                 QStringLiteral("&Play a sound when done decodeing"));
        const auto *decoders = control<QSpinBox>(dialog, "SpinEditDecoders");
        const auto *label = control<QLabel>(dialog, "LabelDecoders");
        QCOMPARE(label->text(), QStringLiteral("&Files decoded at once:"));
        // The buddy is the control that receives the focus when the label's shortcut, marked by
        // '&', is pressed.
        QCOMPARE(label->buddy(), decoders);
        QCOMPARE(decoders->minimum(), 1);
        // The maximum is four per hardware thread, so 8 threads give 32. The inner max keeps the
        // limit at 4 or more whatever count the system reports.
        QCOMPARE(decoders->maximum(), 4 * std::max(QThread::idealThreadCount(), 1));
        const auto *hint = control<QLabel>(dialog, "LabelCores");
        QCOMPARE(hint->text(), CoresHint(MachineCores()));
        // The texts are not cut, the hint not even on a big machine (once shown, the layout has placed them).
        dialog.show();
        QVERIFY(label->fontMetrics().horizontalAdvance(QStringLiteral("Files decoded at once:")) <=
                label->width());
        // The label shows this machine's own count, so the longer text for 256 cores is measured
        // in the label's font instead of being displayed.
        QVERIFY(hint->fontMetrics().horizontalAdvance(CoresHint(256)) <= hint->width());
        // The library options, each text whole, every combo item readable in its box.
        const auto fits = [](const QWidget *widget, const QString &text, int room) {
            // The '&' is removed before measuring because it is drawn as an underline and takes no
            // width. The room argument adds pixels for what stands beside the text: 20 for the box
            // of a check box, 0 for a plain label.
            return widget->fontMetrics().horizontalAdvance(QString(text).remove(u'&')) + room <=
                   widget->width();
        };
        const auto *keep = control<QCheckBox>(dialog, "CheckBoxKeepFolders");
        QCOMPARE(keep->text(), u"&Keep the folders below:"_s);
        QVERIFY(fits(keep, keep->text(), 20));
        QCOMPARE(control<QCheckBox>(dialog, "CheckBoxCopyTags")->text(), u"Copy &tags into the WAV files"_s);
        const auto *format = control<QComboBox>(dialog, "ComboBoxWavFormat");
        const auto *ifExists = control<QComboBox>(dialog, "ComboBoxIfWavExists");
        // The pairs of one braced list must share a type. The format and ifExists pointers are
        // pointers to const, so the other three lookups ask for const QComboBox as well.
        for (const auto &[name, combo] :
             {std::pair{"LabelWavFormat", format}, std::pair{"LabelIfWavExists", ifExists},
              std::pair{"LabelWavPreset", control<const QComboBox>(dialog, "ComboBoxWavPreset")},
              std::pair{"LabelSampleRate", control<const QComboBox>(dialog, "ComboBoxSampleRate")},
              std::pair{"LabelChannels", control<const QComboBox>(dialog, "ComboBoxChannels")}}) {
            const auto *comboLabel = control<QLabel>(dialog, name);
            QCOMPARE(comboLabel->buddy(), combo);
            // The label's name is the failure message, which tells the turns of the loop apart.
            QVERIFY2(fits(comboLabel, comboLabel->text(), 0), name);
        }
        QCOMPARE(control<QLabel>(dialog, "LabelWavFormat")->text(), u"&WAV sample format:"_s);
        QCOMPARE(control<QLabel>(dialog, "LabelIfWavExists")->text(), u"When a WAV file already e&xists:"_s);
        const QStringList formats{u"16-bit"_s, u"24-bit"_s, u"32-bit floating point (never clips)"_s};
        const QStringList choices{u"Ask each time"_s, u"Skip it if it is complete"_s, u"Replace it"_s};
        // The order of the items counts as well as their texts, because the tests below choose by
        // index: format item 2 must be stored as Float and "already exists" item 1 as Skip.
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(format->itemText(i), formats[i]);
            QCOMPARE(ifExists->itemText(i), choices[i]);
        }
        // This is the background for a theme with dark text, so the check expects the test to run
        // under a light theme.
        QCOMPARE(dialog.palette().color(QPalette::Window), QColor(239, 235, 231));
    }

    // The dialog's light background where the desktop's text is dark; the theme's own where its text is light
    // (a dark theme), so that the text stays readable.
    void readableOnLightAndDarkThemes_data() {
        QTest::addColumn<QColor>("themeText");
        QTest::addColumn<QColor>("themeBackground");
        QTest::addColumn<QColor>("expectedBackground");
        QTest::newRow("light theme") << QColor(0, 0, 0) << QColor(240, 240, 240) << QColor(239, 235, 231);
        QTest::newRow("dark theme") << QColor(238, 238, 236) << QColor(46, 52, 54) << QColor(46, 52, 54);
    }
    void readableOnLightAndDarkThemes() {
        QFETCH(QColor, themeText);
        QFETCH(QColor, themeBackground);
        const QPalette before = QApplication::palette();
        QPalette theme = before;
        theme.setColor(QPalette::WindowText, themeText);
        theme.setColor(QPalette::Window, themeBackground);
        // The theme has to be in place before the dialog is built, since the dialog chooses its
        // background from the theme's colours.
        QApplication::setPalette(theme);
        {
            // The inner block destroys the dialog before the earlier palette is put back, so the
            // dialog sees one theme during its whole life.
            TFormOptions dialog(nullptr);
            dialog.show();
            QTEST(dialog.palette().color(QPalette::Window), "expectedBackground");
            // Both colours are read from the dialog's own palette, so the ratio also covers the
            // case where the dialog replaced just the background.
            QVERIFY(ContrastRatio(dialog.palette().color(QPalette::WindowText),
                                  dialog.palette().color(QPalette::Window)) >= ReadableContrast);
        }
        // The palette belongs to the whole application; left in place, the row's colours would
        // reach the tests that follow.
        QApplication::setPalette(before);
    }

    void opensWithRadioByOutDir_data() {
        QTest::addColumn<QString>("outDir");
        QTest::addColumn<bool>("chooseDirectory");
        QTest::newRow("empty") << QString() << false;
        // The control character \x01 counts as blank here along with the space and the tab, so
        // this text must open the dialog as an empty folder does.
        QTest::newRow("blanks and controls only") << QStringLiteral(" \t\x01 ") << false;
        QTest::newRow("folder") << QStringLiteral("/music/") << true;
    }

    // The two folder fields have separate parts: OutDir decides which radio button is set, and
    // TmpOutDir fills the box. The box can therefore show a remembered folder while it is greyed.
    void opensWithRadioByOutDir() {
        QFETCH(QString, outDir);
        QFETCH(bool, chooseDirectory);
        TSettings vars;
        vars.OutDir = outDir;
        // The blanks around this text must still be in the box after loading; trimming belongs to
        // storing.
        vars.TmpOutDir = QStringLiteral("  /kept as typed ");
        TFormOptions dialog(nullptr);
        dialog.LoadOptions(vars);
        QCOMPARE(control<QRadioButton>(dialog, "RadioButtonNew")->isChecked(), chooseDirectory);
        QCOMPARE(control<QRadioButton>(dialog, "RadioButtonSame")->isChecked(), !chooseDirectory);
        QCOMPARE(control<QLineEdit>(dialog, "EditOutputDir")->text(), vars.TmpOutDir);
        // The box, its browse button and the open box follow the radio button together, so the
        // three are compared with the same flag.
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

        // The first six values are the input, up to the button pressed; the last four are the
        // expected OutDir, TmpOutDir, AutoOpen and refusal. An empty OutDir means the same folder
        // as the source, while TmpOutDir keeps the text for next time.
        QTest::newRow("same folder, OK keeps both") << u""_s << u"/music/"_s << u""_s << u"-"_s << false
                                                    << true << u""_s << u"/music/"_s << false << false;
        QTest::newRow("switch to folder, OK sets both")
            << u""_s << u"/music/"_s << u"new"_s << u"-"_s << false << true << u"/music/"_s << u"/music/"_s
            << false << false;
        // The text " \t/out \x01" is trimmed to "/out", a separator makes it "/out/", and that
        // goes into both fields.
        QTest::newRow("blanks trimmed, separator added")
            << u""_s << u""_s << u"new"_s << u" \t/out \x01"_s << false << true << u"/out/"_s << u"/out/"_s
            << false << false;
        // A blank folder would be the root folder: OK explains and stores nothing.
        QTest::newRow("folder with empty box") << u""_s << u"/music/"_s << u"new"_s << u""_s << false << true
                                               << u""_s << u"/music/"_s << false << true;
        QTest::newRow("folder with blanks only") << u"/x/"_s << u"/x/"_s << u""_s << u" \t "_s << false
                                                 << true << u"/x/"_s << u"/x/"_s << false << true;
        // An empty box is accepted here because the same folder is chosen and the box is not used
        // as a target. The separator is still added, so the empty text is stored as "/".
        QTest::newRow("same folder with empty box")
            << u""_s << u""_s << u"same"_s << u""_s << false << true << u""_s << u"/"_s << false << false;
        // OutDir selects "Choose directory" on opening, but the box is filled from the empty
        // TmpOutDir. OK is therefore refused although the user touched nothing, and both fields
        // stay as they were.
        QTest::newRow("OutDir without TmpOutDir")
            << u"/x/"_s << u""_s << u""_s << u"-"_s << false << true << u"/x/"_s << u""_s << false << true;
        // Choosing "same" greys the open box but does not clear it, so AutoOpen is stored as true.
        QTest::newRow("open ticked then greyed keeps its mark")
            << u"/x/"_s << u"/x/"_s << u"same"_s << u"-"_s << true << true << u""_s << u"/x/"_s << true
            << false;
        // This row changes the radio button, the text and the tick before cancelling, so a change
        // that leaked into the settings would show in one of the three fields.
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
        // The tick comes before the radio button is clicked, so that the row about greying has a
        // box already ticked when it is switched off.
        if (tickOpen) {
            control<QCheckBox>(dialog, "CheckBoxOpen")->setChecked(true);
        }
        if (choose == QLatin1String("new")) {
            // The point near the left edge hits the round mark. The default would be the middle of
            // the widget, which can lie outside the clickable mark and text when the widget is
            // wide.
            QTest::mouseClick(control<QRadioButton>(dialog, "RadioButtonNew"), Qt::LeftButton, {},
                              QPoint(5, 8));
        } else if (choose == QLatin1String("same")) {
            QTest::mouseClick(control<QRadioButton>(dialog, "RadioButtonSame"), Qt::LeftButton, {},
                              QPoint(5, 8));
        }
        // setText also works on a greyed box, which the row "same folder with empty box" needs.
        // Typed keys would not arrive there.
        if (typed != QLatin1String("-")) {
            control<QLineEdit>(dialog, "EditOutputDir")->setText(typed);
        }
        QFETCH(bool, refused);
        QString explained;
        // Answers the explanation once it shows; ends with the test when none shows.
        QTimer answer;
        answer.setSingleShot(true);
        // Inside the explanation's modal loop this notes the text and closes the box. When no
        // message box is open the cast gives null, and explained stays empty.
        connect(&answer, &QTimer::timeout, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                explained = box->text();
                box->accept();
            }
        });
        // The timer must be started before the click, because a refused OK does not return from
        // mouseClick until the explanation has been closed.
        answer.start(0);
        QTest::mouseClick(control<QPushButton>(dialog, ok ? "ButtonOK" : "ButtonCancel"), Qt::LeftButton);
        // A refusal shows in two ways that must agree: some explanation appeared, and the dialog
        // is still open.
        QCOMPARE(!explained.isEmpty(), refused);
        QCOMPARE(dialog.isVisible(), refused);
        if (!refused) {
            QCOMPARE(dialog.result(), ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
        }
        // Storing is the caller's task and follows an accepted dialog, so the test does the same.
        // After a refusal or Cancel the fields must still hold what the row put in.
        if (ok && !refused) {
            dialog.StoreOptions(vars);
        }
        QTEST(vars.OutDir, "newOutDir");
        QTEST(vars.TmpOutDir, "newTmpOutDir");
        QTEST(vars.AutoOpen, "newAutoOpen");
        // PlaySound was set before loading and DeleteSource was left alone. Both must come through
        // unchanged, which catches a check box tied to the wrong field.
        QVERIFY(vars.PlaySound);
        QVERIFY(!vars.DeleteSource);
    }

    // The number of files decoded at once: shown as stored (within 1 and the maximum), typed over, then OK
    // or Cancel.
    void decodersRoundTrip_data() {
        // The maximum depends on the machine, so the rows that use it are worked out at run time.
        // It is at least 4, reached with one core, so the fixed numbers 2 and 3 fit everywhere.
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
        // The spin box has a minimum of 1 and does not take a 0, so the old 2 stays shown and is
        // stored.
        QTest::newRow("0 cannot be typed") << 2 << u"0"_s << true << 2 << 2;
        // One above the maximum is shown as the maximum, and OK then stores that lower number.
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
            // Selecting the old number makes the typed digits replace it; otherwise they would be
            // added to it, and a 1 would become a number of two digits.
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
        // A new object is filled from the file, so the 2 compared below cannot be left over from
        // folder.settings.
        TSettings settings;
        LoadSettings(settings);
        QCOMPARE(settings.Decoders, 2);
        TFormOptions dialog(nullptr);
        dialog.LoadOptions(settings);
        QCOMPARE(control<QSpinBox>(dialog, "SpinEditDecoders")->value(), 2);
    }

    // The library options: shown as stored, changed, then OK stores them or Cancel keeps them.
    void libraryOptionsRoundTrip_data() {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }

    void libraryOptionsRoundTrip() {
        QFETCH(bool, ok);
        TSettings vars;
        vars.OutDir = u"/wav/"_s;
        vars.TmpOutDir = u"/wav/"_s;
        vars.KeepFoldersBelow = u"/old/"_s;
        vars.WavFormat = TWavFormat::Pcm24;
        vars.IfWavExists = TIfWavExists::Replace;
        // A copy of the whole settings, so that the Cancel case compares every field that
        // TSettings compares and not just those changed here.
        const TSettings before = vars;
        TFormOptions dialog(nullptr);
        dialog.LoadOptions(vars);
        dialog.show();
        auto *keep = control<QCheckBox>(dialog, "CheckBoxKeepFolders");
        auto *keepBox = control<QLineEdit>(dialog, "EditKeepFolders");
        auto *format = control<QComboBox>(dialog, "ComboBoxWavFormat");
        auto *ifExists = control<QComboBox>(dialog, "ComboBoxIfWavExists");
        // The folder "/old/" is stored while the option is off, so it must be shown in a greyed
        // box and not lost.
        QVERIFY(!keep->isChecked());
        QCOMPARE(keepBox->text(), u"/old/"_s);
        QVERIFY(!keepBox->isEnabled());
        QCOMPARE(format->currentText(), u"24-bit"_s);
        QCOMPARE(ifExists->currentText(), u"Replace it"_s);
        // The check box can be clicked because OutDir is set, which opens the dialog with "Choose
        // directory". Ticking it must enable both the folder box and its browse button.
        QTest::mouseClick(keep, Qt::LeftButton, {}, QPoint(5, 8));
        QVERIFY(keepBox->isEnabled());
        QVERIFY(control<QToolButton>(dialog, "SpeedButtonKeepFolders")->isEnabled());
        // The blanks and the missing separator are deliberate input: " /music " has to be stored
        // as "/music/".
        keepBox->setText(u" /music "_s);
        format->setCurrentIndex(2);
        ifExists->setCurrentIndex(1);
        QTest::mouseClick(control<QCheckBox>(dialog, "CheckBoxCopyTags"), Qt::LeftButton, {}, QPoint(5, 8));
        QTest::mouseClick(control<QPushButton>(dialog, ok ? "ButtonOK" : "ButtonCancel"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        if (!ok) {
            // StoreOptions was not called, so a difference here would mean that the dialog had
            // written to the caller's settings by itself.
            QCOMPARE(vars, before);
            return;
        }
        dialog.StoreOptions(vars);
        QVERIFY(vars.KeepFolders);
        QCOMPARE(vars.KeepFoldersBelow, u"/music/"_s);
        QCOMPARE(vars.WavFormat, TWavFormat::Float);
        QVERIFY(vars.CopyTags);
        QCOMPARE(vars.IfWavExists, TIfWavExists::Skip);
    }

    // What the WAV files are made for: the preset shown follows the stored fields; a preset chosen from the
    // keyboard fills them, a field changed after it shows "Custom"; OK stores the fields (and no preset).
    void wavPresetAndFields_data() {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("openedAs");  // the preset shown on opening
        QTest::addColumn<int>("choose");    // a preset chosen, or -1
        QTest::addColumn<QString>("field"); // a field changed then, or ""
        QTest::addColumn<int>("fieldIndex");
        QTest::addColumn<int>("shown"); // the preset shown at the end
        QTest::addColumn<int>("newRate");
        QTest::addColumn<int>("newChannels");
        QTest::addColumn<int>("newFormat");
        constexpr int asIs = int(TChannels::AsIs);
        constexpr int mono = int(TChannels::Mono);
        constexpr int stereo = int(TChannels::Stereo);
        constexpr int pcm16 = int(TWavFormat::Pcm16);
        constexpr int pcm24 = int(TWavFormat::Pcm24);
        constexpr int flt = int(TWavFormat::Float);
        constexpr int asMp3 = int(TWavPreset::AsMp3);
        constexpr int cd = int(TWavPreset::AudioCd);
        constexpr int custom = int(TWavPreset::Custom);
        // A row gives the stored rate, channels and format with the preset they open as, then the
        // preset and field to change, then the preset shown and the three values stored. Rate 0,
        // channels as they are and 16-bit together are what the AsMp3 preset matches.
        QTest::newRow("defaults") << 0 << asIs << pcm16 << asMp3 << -1 << u""_s << 0 << asMp3 << 0 << asIs
                                  << pcm16;
        QTest::newRow("stored CD") << 44100 << stereo << pcm16 << cd << -1 << u""_s << 0 << cd << 44100
                                   << stereo << pcm16;
        // No preset has a rate of 37800, so the dialog opens as custom, and an untouched OK must
        // store 37800 again instead of a rate from the list.
        QTest::newRow("stored unusual rate is custom")
            << 37800 << asIs << pcm16 << custom << -1 << u""_s << 0 << custom << 37800 << asIs << pcm16;
        QTest::newRow("sampler chosen") << 0 << asIs << pcm16 << asMp3 << int(TWavPreset::Sampler) << u""_s
                                        << 0 << int(TWavPreset::Sampler) << 44100 << mono << pcm16;
        QTest::newRow("broadcast chosen over float")
            << 0 << asIs << flt << custom << int(TWavPreset::Broadcast) << u""_s << 0
            << int(TWavPreset::Broadcast) << 48000 << asIs << pcm24;
        // A preset overwrites all three fields: 37800, stereo and 24-bit become 16000, mono and
        // 16-bit.
        QTest::newRow("speech chosen over an unusual rate")
            << 37800 << stereo << pcm24 << custom << int(TWavPreset::Speech) << u""_s << 0
            << int(TWavPreset::Speech) << 16000 << mono << pcm16;
        QTest::newRow("back to the MP3's own")
            << 44100 << stereo << pcm16 << cd << asMp3 << u""_s << 0 << asMp3 << 0 << asIs << pcm16;
        // The CD preset first sets 44100, stereo and 16-bit. Putting the channels back then leaves
        // 44100 with channels as they are, which no preset matches, so custom is shown.
        QTest::newRow("CD, then channels as the MP3")
            << 0 << asIs << pcm16 << asMp3 << cd << u"ComboBoxChannels"_s << asIs << custom << 44100 << asIs
            << pcm16;
        QTest::newRow("CD, then 24-bit") << 0 << asIs << pcm16 << asMp3 << cd << u"ComboBoxWavFormat"_s
                                         << pcm24 << custom << 44100 << stereo << pcm24;
        // The preset is also found from the fields: 44100 and 16-bit open as custom, and changing
        // the channels to stereo completes the CD values, so CD is shown.
        QTest::newRow("a field back to a preset")
            << 44100 << asIs << pcm16 << custom << -1 << u"ComboBoxChannels"_s << stereo << cd << 44100
            << stereo << pcm16;
        // Custom stays selected although the fields still match CD, so choosing it must not set
        // off a new search for a matching preset.
        QTest::newRow("custom chosen keeps the fields")
            << 44100 << stereo << pcm16 << cd << custom << u""_s << 0 << custom << 44100 << stereo << pcm16;
    }

    void wavPresetAndFields() {
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(int, format);
        TSettings vars;
        vars.SampleRate = rate;
        vars.Channels = static_cast<TChannels>(channels);
        vars.WavFormat = static_cast<TWavFormat>(format);
        TFormOptions dialog(nullptr);
        dialog.LoadOptions(vars);
        dialog.show();
        auto *preset = control<QComboBox>(dialog, "ComboBoxWavPreset");
        QTEST(preset->currentIndex(), "openedAs");
        QFETCH(int, choose);
        // Custom is reached with End, which makes it the last item. Stepping down to it would pass
        // the other presets and let them fill the fields that this row expects to be kept.
        if (choose == int(TWavPreset::Custom)) {
            QTest::keyClick(preset, Qt::Key_End);
        } else if (choose >= 0) {
            // Home goes to the first item and Down moves one item at a time, so the preset's
            // number is its place in the list. Presets passed on the way may fill the fields too;
            // the last one reached must set the final values.
            QTest::keyClick(preset, Qt::Key_Home);
            for (int step = 0; step < choose; ++step) {
                QTest::keyClick(preset, Qt::Key_Down);
            }
        }
        QFETCH(QString, field);
        if (!field.isEmpty()) {
            QFETCH(int, fieldIndex);
            // The enum value from the row is used directly as the item index, so the items of the
            // channels and format boxes must stay in the order of their enums.
            control<QComboBox>(dialog, field.toLatin1().constData())->setCurrentIndex(fieldIndex);
        }
        QTEST(preset->currentIndex(), "shown");
        QTest::mouseClick(control<QPushButton>(dialog, "ButtonOK"), Qt::LeftButton);
        dialog.StoreOptions(vars);
        // The values are converted to int because QTEST compares with a column of exactly that
        // type.
        QTEST(int{vars.SampleRate}, "newRate");
        QTEST(int(vars.Channels), "newChannels");
        QTEST(int(vars.WavFormat), "newFormat");
        // The test does not set Dither, so this checks that it is on by default and stays on
        // through loading and storing.
        QVERIFY(vars.Dither);
    }

    // The new controls are reached by Tab in reading order, and a screen reader names each by its label.
    void wavTargetControlsByKeyboard() {
        TFormOptions dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QStringList order{u"CheckBoxCopyTags"_s,   u"CheckBoxSafeNames"_s,  u"ComboBoxWavPreset"_s,
                                u"ComboBoxSampleRate"_s, u"ComboBoxChannels"_s,   u"ComboBoxWavFormat"_s,
                                u"CheckBoxDither"_s,     u"ComboBoxIfWavExists"_s};
        QWidget *widget = control<QWidget>(dialog, "CheckBoxCopyTags");
        QStringList reached{widget->objectName()};
        // The count starts at 1 because the first control is already in the list. Each turn adds
        // one name, so the walk ends after as many names as are expected.
        for (int step = 1; step < order.size(); ++step) {
            widget = widget->nextInFocusChain();
            // The focus chain also holds widgets that Tab does not stop at, such as labels, and
            // these are skipped. The chain takes no account of greyed controls, so unlike real Tab
            // presses this checks the order alone.
            while ((widget->focusPolicy() & Qt::TabFocus) == 0) {
                widget = widget->nextInFocusChain();
            }
            reached << widget->objectName();
        }
        QCOMPARE(reached, order);
        // Each field is labelled for a screen reader by the label before it.
        for (const auto &[name, label] : {std::pair{"ComboBoxWavPreset", "LabelWavPreset"},
                                          std::pair{"ComboBoxSampleRate", "LabelSampleRate"},
                                          std::pair{"ComboBoxChannels", "LabelChannels"},
                                          std::pair{"ComboBoxWavFormat", "LabelWavFormat"}}) {
            QAccessibleInterface *interface =
                QAccessible::queryAccessibleInterface(control<QWidget>(dialog, name));
            QVERIFY(interface != nullptr);
            const auto relations = interface->relations(QAccessible::Label);
            // The size is compared first because first() needs a non-empty list, and a failed
            // QCOMPARE leaves the slot.
            QCOMPARE(relations.size(), 1);
            QCOMPARE(relations.first().first->object()->objectName(), QString::fromLatin1(label));
        }
        // A check box takes its name from its own text, so it is asked for the name and not for a
        // label beside it.
        QCOMPARE(QAccessible::queryAccessibleInterface(control<QWidget>(dialog, "CheckBoxDither"))
                     ->text(QAccessible::Name),
                 u"Dither resampled or mixed sound"_s);
    }

    // The kept tree's controls work only with "Choose directory"; its folder may not be blank while ticked.
    void keepFoldersRules() {
        TSettings vars;
        TFormOptions dialog(nullptr);
        dialog.LoadOptions(vars);
        dialog.show();
        auto *keep = control<QCheckBox>(dialog, "CheckBoxKeepFolders");
        // With default settings OutDir is empty, so "same folder" is chosen and the check box
        // starts greyed.
        QVERIFY(!keep->isEnabled());
        QTest::mouseClick(control<QRadioButton>(dialog, "RadioButtonNew"), Qt::LeftButton, {}, QPoint(5, 8));
        QVERIFY(keep->isEnabled());
        // Two switches are needed for this box: "Choose directory" enables the check box, and the
        // folder box waits until that is ticked.
        QVERIFY(!control<QLineEdit>(dialog, "EditKeepFolders")->isEnabled());

        // From here on the rules are called with a state made by hand, without going through the
        // dialog above.
        TOutputFolderState state;
        state.ChooseDirectory = true;
        state.FolderText = u"/wav/"_s;
        state.KeepFolders = true;
        state.KeepFoldersText = u" 	"_s;
        QCOMPARE(OptionsRefusal(state),
                 u"Please type or browse the folder whose sub-folders are kept, or clear "
                 u"\"Keep the folders below\"."_s);
        // The blank folder and the tick are still there, but nothing is refused, because the
        // option has no effect while the same folder is chosen. An empty string means no refusal.
        state.ChooseDirectory = false;
        QCOMPARE(OptionsRefusal(state), QString());
        // A blank box unticked stays empty rather than naming the root folder.
        state.KeepFolders = false;
        StoreOutputFolderInto(state, vars);
        QCOMPARE(vars.KeepFoldersBelow, QString());
    }

    // Options left as they were add no key of the library options to a first-start settings file.
    void untouchedOptionsKeepTheFile() {
        TestProgramFolder folder;
        QVERIFY(folder.isValid());
        LoadSettings(folder.settings);
        QFile file(ProgramPaths().settingsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The whole file is kept as bytes, so an added key, a changed order or another line ending
        // would each fail the comparison at the end.
        const QByteArray firstStart = file.readAll();
        // The file is closed before it is saved again and reopened by name afterwards, so the
        // second read cannot come from a handle opened on the earlier content.
        file.close();
        TFormOptions dialog(nullptr);
        dialog.LoadOptions(folder.settings);
        dialog.StoreOptions(folder.settings);
        // The empty folder box is stored as the separator alone, as ever.
        folder.settings.TmpOutDir.clear();
        SaveSettings(folder.settings);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), firstStart);
    }

    void coresHint_data() {
        QTest::addColumn<int>("cores");
        QTest::addColumn<QString>("hint");
        // One core takes the singular. The count is passed in, so the three texts can be tested on
        // a machine of any size.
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
        // OutDir is empty, so the dialog opens with the other radio button set and this click is a
        // real change. The whole text is then selected, and typing replaces it.
        QTest::mouseClick(control<QRadioButton>(dialog, "RadioButtonNew"), Qt::LeftButton, {}, QPoint(5, 8));
        QCOMPARE(control<QLineEdit>(dialog, "EditOutputDir")->selectedText(), vars.TmpOutDir);
    }

    // The browser opens at the folder the box names, else the music folder, else home; "<box>" stands for
    // an existing folder, "<music>" for the music folder, which the row may leave missing.
    void browserStartFolder_data() {
        QTest::addColumn<QString>("boxText");
        QTest::addColumn<bool>("musicExists");
        QTest::addColumn<QString>("start");
        QTest::newRow("the folder typed") << u"<box>"_s << true << u"<box>"_s;
        QTest::newRow("the folder typed, with blanks around") << u"  <box> "_s << true << u"<box>"_s;
        // The parent folder "<box>" exists, yet the browser does not fall back to it: a folder
        // that is missing leads straight to the music folder.
        QTest::newRow("a folder not made yet") << u"<box>/new"_s << true << u"<music>"_s;
        QTest::newRow("a file, not a folder") << u"<box>/file"_s << true << u"<music>"_s;
        QTest::newRow("blanks only") << u" \t "_s << true << u"<music>"_s;
        // Home is the last resort, reached when the box names nothing and the music folder does
        // not exist.
        QTest::newRow("empty, no music folder") << u""_s << false << u"<home>"_s;
    }

    void browserStartFolder() {
        QFETCH(QString, boxText);
        QFETCH(bool, musicExists);
        QFETCH(QString, start);
        QTemporaryDir base;
        // These paths exist only at run time, in a new temporary folder, which is why the rows
        // carry placeholders in their place.
        const QString box = base.filePath(u"chosen"_s);
        const QString music = base.filePath(u"Music"_s);
        QVERIFY(QDir().mkpath(box));
        // Opening for writing creates an empty file. The unnamed QFile is destroyed at the end of
        // the statement, which closes it.
        QVERIFY(QFile(box + u"/file"_s).open(QIODevice::WriteOnly));
        if (musicExists) {
            QVERIFY(QDir().mkpath(music));
        }
        // The text is taken by value because replace() changes the string it is called on. The
        // same lambda fills in both the input and the expected folder, so the two agree on the
        // paths.
        const auto real = [&](QString text) {
            return text.replace(u"<box>"_s, box)
                .replace(u"<music>"_s, music)
                .replace(u"<home>"_s, u"/home/x"_s);
        };
        // The home folder is passed in as plain text and the test does not create it, so the
        // function must hand it back as given.
        QCOMPARE(BrowserStartFolder(real(boxText), music, u"/home/x"_s), real(start));
    }

    // The output folder's button opens the browser at the folder in the box.
    void outputFolderBrowserOpensAtTheChosenFolder() {
        QTemporaryDir chosen;
        TSettings vars;
        // The separator is added to give the stored form of a folder; the comparison below goes
        // through absolutePath(), which drops it again.
        vars.OutDir = chosen.path() + u'/';
        vars.TmpOutDir = vars.OutDir;
        TFormOptions dialog(nullptr);
        dialog.LoadOptions(vars);
        dialog.show();
        QString openedAt;
        // The click below blocks while the browser is open, so the answer has to be queued first.
        // Without a file dialog openedAt stays empty, and the comparison fails.
        QTimer::singleShot(0, &dialog, [&openedAt] {
            auto *browser = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (browser != nullptr) {
                openedAt = browser->directory().absolutePath();
                browser->reject();
            }
        });
        control<QToolButton>(dialog, "SpeedButtonOutputDir")->click();
        QCOMPARE(openedAt, QDir(chosen.path()).absolutePath());
        // The browser was cancelled, so the box must keep its text, separator included.
        QCOMPARE(control<QLineEdit>(dialog, "EditOutputDir")->text(), vars.OutDir);
    }
};

QTEST_MAIN(TestOptionsDialog)
#include "tst_optionsdialog.moc"
