/*
 * Checks the questions and notices of a batch as plain data, without opening a dialog. Each
 * function under test returns a form with caption, text, icon and buttons, which is compared field
 * by field with a table row; further tests look at the texts and keyboard letters. The last test
 * goes the other way and turns the result code of a pressed button into the batch's answer.
 */
#include "app/ResStr.h"
#include "ui/BatchQuestions.h"

#include <QSet>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

// The batch's questions and notices as the user sees them: each in the form its caption calls for (icon,
// buttons, button captions), and each button's answer in the batch's words.
class TestBatchQuestions : public QObject {
    Q_OBJECT
private slots:
    // A form is one of two kinds. With messageBox true, the flags carry buttons and icon, while
    // the type is mtCustom and the button set is empty. With messageBox false, the flags are 0,
    // and type and buttons describe the dialog. A new row should keep to one of these kinds.
    void forms_data() {
        QTest::addColumn<TQuestionForm>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("messageBox");
        QTest::addColumn<uint>("flags");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("buttonCaptions");
        QTest::addColumn<uint>("buttons");
        QTest::newRow("overwrite") << OverwriteQuestion(u"/out/a.wav"_s) << u"Overwrite file?"_s << false
                                   << 0u << int(mtConfirmation) << QStringList{}
                                   << uint(mbYes | mbNo | mbCancel | mbYesToAll | mbNoToAll);
        // The captions replace the standard ones in the order yes, no, cancel, so "Go on decoding"
        // belongs to the cancel button; answers() relies on the same pairing.
        QTest::newRow("stop") << StopQuestion() << u"Question"_s << false << 0u << int(mtConfirmation)
                              << QStringList{u"&Stop now"_s, u"&When done"_s, u"&Go on decoding"_s}
                              << uint(mbYes | mbNo | mbCancel);
        QTest::newRow("close") << CloseDuringBatchQuestion() << u"Warning"_s << false << 0u << int(mtWarning)
                               << QStringList{u"Stop and e&xit"_s, u"&Go on decoding"_s}
                               << uint(mbOK | mbCancel);
        QTest::newRow("view log") << ViewLogQuestion() << u"warning"_s << true
                                  << uint(MB_YESNOCANCEL | MB_ICONEXCLAMATION) << int(mtCustom)
                                  << QStringList{} << 0u;
        QTest::newRow("decoder missing")
            << DecoderMissingNotice(u"/p/utils"_s) << u"Hint"_s << true << uint(MB_OK | MB_ICONEXCLAMATION)
            << int(mtCustom) << QStringList{} << 0u;
        QTest::newRow("input is output") << InputOutputSameNotice() << u"Information"_s << false << 0u
                                         << int(mtInformation) << QStringList{} << uint(mbOK);
        QTest::newRow("same output twice")
            << SameOutputTwiceNotice(u"/out/a.wav"_s, u"/m/A/a.mp3"_s, u"/m/B/a.mp3"_s) << u"Information"_s
            << false << 0u << int(mtInformation) << QStringList{} << uint(mbOK);
        QTest::newRow("decoder lacks")
            << DecoderLacksNotice(u"/p/utils"_s, {u"copy tags"_s}) << u"Hint"_s << true
            << uint(MB_OK | MB_ICONEXCLAMATION) << int(mtCustom) << QStringList{} << 0u;
        // The same notice has two captions, chosen by the last argument: false for a batch that
        // has not begun, true for one that was running.
        QTest::newRow("output folder, before the batch")
            << OutputFolderNotice(u"problem"_s, u"fix"_s, false) << u"Decoding not started"_s << false << 0u
            << int(mtWarning) << QStringList{} << uint(mbOK);
        QTest::newRow("output folder, during the batch")
            << OutputFolderNotice(u"problem"_s, u"fix"_s, true) << u"Decoding stopped"_s << false << 0u
            << int(mtWarning) << QStringList{} << uint(mbOK);
    }

    // Every button of the Cancel question can be pressed from the keyboard, each by a letter of its own.
    void stopQuestionAccelerators() {
        const TQuestionForm form = StopQuestion();
        QCOMPARE(form.buttonCaptions.size(), 3); // one caption for each button
        QSet<QChar> letters;
        for (const QString &caption : form.buttonCaptions) {
            // An accelerator is the letter after the ampersand, so a caption without one, or with
            // one at its very end, fails here and is named in the message.
            const qsizetype amp = caption.indexOf(u'&');
            QVERIFY2(amp >= 0 && amp + 1 < caption.size(), qPrintable(caption));
            // Lower case makes letters that differ only in case count as equal. A set drops
            // duplicates, so the captions give s, w and g, and a size of 3 means no two share a
            // letter.
            letters.insert(caption.at(amp + 1).toLower());
        }
        QCOMPARE(letters.size(), 3);
    }

    void forms() {
        QFETCH(TQuestionForm, form);
        QTEST(form.caption, "caption");
        QTEST(form.messageBox, "messageBox");
        // The casts give each value the type its column was declared with, which QTEST needs to
        // read the row.
        QTEST(uint(form.flags), "flags");
        QTEST(int(form.type), "type");
        QTEST(form.buttonCaptions, "buttonCaptions");
        QTEST(uint(form.buttons), "buttons");
    }

    void textsNameTheirFiles() {
        QCOMPARE(OverwriteQuestion(u"/out/a.wav"_s).text,
                 u"File \"/out/a.wav\" already exists.\r\n\r\nAre you sure overwrite it?"_s);
        QCOMPARE(DecoderMissingNotice(u"/p/utils"_s).text, u"The file \"/p/utils\" couldn't be found."_s);
        const QString twice = SameOutputTwiceNotice(u"/out/a.wav"_s, u"/m/A/a.mp3"_s, u"/m/B/a.mp3"_s).text;
        QVERIFY(twice.contains(u"\"/out/a.wav\""_s));
        // Both inputs are named, so the user knows which to remove.
        QVERIFY(twice.contains(u"\"/m/A/a.mp3\""_s));
        QVERIFY(twice.contains(u"\"/m/B/a.mp3\""_s));
        // The missing abilities are joined with a semicolon in the order they are passed.
        QCOMPARE(
            DecoderLacksNotice(u"/p/utils"_s, {u"write 24-bit WAV files"_s, u"copy tags"_s}).text,
            u"The decoder \"/p/utils\" cannot do what the options ask: write 24-bit WAV files; copy tags."
            u"\r\n\r\nChoose other options, or put Tonewright's own decoder back in its place."_s);
        // What is wrong, then what to do.
        const QString folderText =
            OutputFolderNotice(u"The folder \"/out\" is read-only."_s, ResStr::OutputFolderFix, true).text;
        QVERIFY(folderText.startsWith(u"The folder \"/out\" is read-only.\r\n\r\n"_s));
        QVERIFY(folderText.contains(u"Options"_s));
        // A long path wraps: it may break after each "/" and within a name too long for a line; nothing else
        // of it changes.
        const QString longName(300, u'n');
        // The path has no spaces and is 13 + 300 + 4 = 317 characters long, so without added break
        // points it would be one unbreakable word.
        const QString path = u"/media/stick/"_s + longName + u".wav"_s;
        const QString longText =
            OutputFolderNotice(ResStr::OutputPathTooLong.arg(path), ResStr::PathTooLongFix, true).text;
        // U+200B is the zero-width space: it allows a line break but shows nothing. Splitting
        // there, and then at ordinary spaces, gives the longest runs a line must hold. With at
        // most 41 characters in a run, the 300-letter name has to be cut into at least 8.
        const QStringList pieces = longText.split(QChar(0x200B));
        QVERIFY(std::all_of(pieces.cbegin(), pieces.cend(), [](const QString &piece) {
            const QStringList words = piece.split(u' ');
            return std::all_of(words.cbegin(), words.cend(),
                               [](const QString &word) { return word.size() <= 41; });
        }));
        // With the break points taken out, the text must equal the unwrapped one, so wrapping
        // neither loses nor adds any other character.
        QCOMPARE(
            QString(longText).remove(QChar(0x200B)),
            QString(ResStr::OutputPathTooLong.arg(path) + u"\r\n\r\n"_s + QString(ResStr::PathTooLongFix)));
        // A path that is too long is not cured by a folder with write permission, so this advice
        // must not mention it.
        QVERIFY(!QString(ResStr::PathTooLongFix).contains(u"writable"_s));
    }

    // Closing a question without a choice gives mrCancel: the answer that changes nothing.
    void answers() {
        QCOMPARE(OverwriteAnswerOf(mrYes), TOverwriteAnswer::Yes);
        QCOMPARE(OverwriteAnswerOf(mrYesToAll), TOverwriteAnswer::YesToAll);
        QCOMPARE(OverwriteAnswerOf(mrNo), TOverwriteAnswer::No);
        QCOMPARE(OverwriteAnswerOf(mrNoToAll), TOverwriteAnswer::NoToAll);
        // Cancel has an answer of its own and must not be folded into No.
        QCOMPARE(OverwriteAnswerOf(mrCancel), TOverwriteAnswer::Cancel);
        QCOMPARE(StopAnswerOf(mrYes), TStopAnswer::StopNow);
        QCOMPARE(StopAnswerOf(mrNo), TStopAnswer::WhenDone);
        // Here cancel means the batch goes on, as its button caption says, and not that the batch
        // is cancelled.
        QCOMPARE(StopAnswerOf(mrCancel), TStopAnswer::GoOn);
        QCOMPARE(CloseAnswerOf(mrOk), TCloseAnswer::StopAndClose);
        QCOMPARE(CloseAnswerOf(mrCancel), TCloseAnswer::KeepRunning);
        QCOMPARE(ViewLogAnswerOf(mrYes), TViewLogAnswer::View);
        QCOMPARE(ViewLogAnswerOf(mrNo), TViewLogAnswer::DontView);
        // There are three result codes but two answers: No and Cancel both leave the log closed.
        QCOMPARE(ViewLogAnswerOf(mrCancel), TViewLogAnswer::DontView);
    }
};

// Building the forms and mapping the codes creates no widgets, so the test runs without a GUI
// application.
QTEST_GUILESS_MAIN(TestBatchQuestions)
#include "tst_batchquestions.moc"
