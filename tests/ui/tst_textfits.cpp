/*
 * Opens the program's windows in each language and measures whether their captions fit the space
 * the controls got. cutTexts shows one window, compares needed with actual widths and returns a
 * line for each text that is too wide; the data-driven test gathers these lines over four windows
 * and fails if there are any. A second test checks how the status line, which cutTexts skips,
 * shortens a long text. The translations object and the program folder are set up before the
 * windows and outlive them.
 */
#include "program/Program.h"
#include "program/Translations.h"
#include "tests/TestProgramFolder.h"
#include "ui/ElidedLabel.h"
#include "ui/TFormLog.h"
#include "ui/TFormMain.h"
#include "ui/TFormOptions.h"
#include "ui/TextFit.h"
#include "ui/TfrmAbout.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionHeader>
#include <QTest>
#include <QTreeView>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The controls of a shown window whose text does not fit: buttons, check boxes, radio buttons, labels and
// column headings. Labels whose text the program sets while it runs (the status line, the time left) and
// word-wrapped ones are left out.
QStringList cutTexts(QWidget &window) {
    // Sizes are read only after the window is shown and pending events have run, since layouts
    // give the controls their final widths then.
    window.show();
    QCoreApplication::processEvents();
    QStringList cut;
    const auto report = [&cut](const QWidget &control, const QString &text, int needed) {
        cut.append(u"%1 \"%2\" needs %3 px, has %4"_s.arg(control.objectName(), text)
                       .arg(needed)
                       .arg(control.width()));
    };
    for (QPushButton *button : window.findChildren<QPushButton *>()) {
        // isVisibleTo asks whether the button would show with the window, so one on a hidden page
        // is skipped. A width equal to the need counts as fitting.
        if (button->isVisibleTo(&window) && TextFitWidth(*button) > button->width()) {
            report(*button, button->text(), TextFitWidth(*button));
        }
    }
    for (QAbstractButton *box : window.findChildren<QAbstractButton *>()) {
        // Goes by class, not by isCheckable(), so a push button that can be checked is not
        // measured a second time here.
        const bool checkable = qobject_cast<QCheckBox *>(box) != nullptr || qobject_cast<QRadioButton *>(box);
        if (checkable && box->isVisibleTo(&window) && box->sizeHint().width() > box->width()) {
            report(*box, box->text(), box->sizeHint().width());
        }
    }
    for (QLabel *label : window.findChildren<QLabel *>()) {
        const bool changing =
            label->objectName() == u"LabelWorking" || label->objectName() == u"LabelBatchRemaining";
        // A word-wrapped label can break its text into more lines, so its hint says nothing about
        // a cut text.
        if (!changing && !label->wordWrap() && !label->text().isEmpty() && label->isVisibleTo(&window) &&
            label->sizeHint().width() > label->width()) {
            report(*label, label->text(), label->sizeHint().width());
        }
    }
    for (QTreeView *view : window.findChildren<QTreeView *>()) {
        QHeaderView *header = view->header();
        // Headings are painted by the header and are no widgets of their own, so the style is
        // asked for the width of each one, from its text, font metrics and margins. That is
        // compared with the section's size, not the header's width. Without a model there are no
        // sections and the loop does not run.
        for (int section = 0; section < header->count(); ++section) {
            QStyleOptionHeader heading;
            heading.initFrom(header);
            heading.section = section;
            heading.text = view->model()->headerData(section, Qt::Horizontal).toString();
            heading.fontMetrics = header->fontMetrics();
            const int needed = header->style()
                                   ->sizeFromContents(QStyle::CT_HeaderSection, &heading, QSize(), header)
                                   .width();
            if (needed > header->sectionSize(section)) {
                cut.append(u"column %1 \"%2\" needs %3 px, has %4"_s.arg(section)
                               .arg(view->model()->headerData(section, Qt::Horizontal).toString())
                               .arg(needed)
                               .arg(header->sectionSize(section)));
            }
        }
    }
    window.hide();
    return cut;
}

} // namespace

// In every shipped language, at the scale this run has (QT_SCALE_FACTOR; the test runs at 1 and at 2), each
// window shows every caption whole.
class TestTextFits : public QObject {
    Q_OBJECT

private slots:
    void windowsShowWholeTexts_data() {
        QTest::addColumn<QString>("language");
        // The empty string stands for English in the data; the test turns it into the list "en"
        // for TTranslations.
        QTest::newRow("en") << QString();
        for (const QString &language : TTranslations::Available()) {
            QTest::newRow(qPrintable(language)) << language;
        }
    }
    void windowsShowWholeTexts() {
        QFETCH(QString, language);
        const TTranslations translations(language.isEmpty() ? QStringList{u"en"_s} : QStringList{language});
        // Locals are destroyed in reverse order, so the folder and the translations outlive the
        // program and the three windows below.
        const TestProgramFolder folder;
        const auto program = std::make_unique<TProgram>(QStringList{});
        QCoreApplication::processEvents();
        TFormMain &main = program->Window();
        TFormOptions options(nullptr);
        TFormLog log(nullptr);
        TfrmAbout about(nullptr);

        // Gathers the cut texts of all four windows before the check, so that one failing run
        // lists them all, each with its window's name.
        QStringList cut;
        for (QWidget *window : std::initializer_list<QWidget *>{&main, &options, &log, &about}) {
            for (const QString &text : cutTexts(*window)) {
                cut.append(window->objectName() + u": "_s + text);
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

    // A status text longer than the status line at the window's design size keeps both its ends in view,
    // and its tooltip shows it whole; a text that fits has no tooltip.
    void statusLineShortensInTheMiddle() {
        const TestProgramFolder folder;
        const auto program = std::make_unique<TProgram>(QStringList{});
        TFormMain &main = program->Window();
        main.show();
        // The text is shortened to the width the label has, so the window must be laid out and on
        // screen before the text is set.
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        auto *status = main.findChild<TElidedLabel *>(u"LabelWorking"_s);
        QVERIFY(status != nullptr);
        const QString longText = u"Nach 10 von 41 Dateien in 0:03:12 angehalten (10 dekodiert, 0 "
                                 "fehlgeschlagen, 3 übersprungen). 31 Dateien zu dekodieren..."_s;
        main.SetStatusText(longText);
        const QString shown = status->shownText();
        // The full text has the same beginning and end, so only the ellipsis character proves that
        // it was shortened. The three dots at its end are plain full stops and do not count as
        // one.
        QVERIFY2(shown.startsWith(u"Nach 10"_s) && shown.endsWith(u"dekodieren..."_s) &&
                     shown.contains(QChar(0x2026)),
                 qPrintable(shown));
        QCOMPARE(status->toolTip(), longText);
        // Set after the long text on purpose: this also shows that the earlier tooltip is cleared,
        // not left behind.
        main.SetStatusText(u"Decoded 3 files"_s);
        QCOMPARE(status->shownText(), u"Decoded 3 files"_s);
        QVERIFY(status->toolTip().isEmpty());
    }
};

QTEST_MAIN(TestTextFits)
#include "tst_textfits.moc"
