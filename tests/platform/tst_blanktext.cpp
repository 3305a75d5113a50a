/*
 * Table-driven checks that IsBlankText and TrimBlanks agree on what a blank is: in these rows the
 * space and the control characters below it count, while DEL and the no-break space are text.
 */
#include "platform/BlankText.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestBlankText : public QObject {
    Q_OBJECT
private slots:
    void blanks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("blank");
        QTest::addColumn<QString>("trimmed");
        QTest::newRow("empty") << QString() << true << QString();
        QTest::newRow("spaces and controls") << u" \t\r\n\x01\x1f "_s << true << QString();
        // Trimming works on the ends alone: two characters go in front of the a and two behind the
        // b, but the space between them stays.
        QTest::newRow("inner blanks stay") << u" \ta b\t\n"_s << false << u"a b"_s;
        QTest::newRow("no-break space is text")
            << QStringLiteral(u"\u00a0x\u00a0") << false << QStringLiteral(u"\u00a0x\u00a0");
        QTest::newRow("DEL is text") << u"\x7f"_s << false << u"\x7f"_s;
        QTest::newRow("nothing to trim") << u"/music/"_s << false << u"/music/"_s;
    }

    void blanks() {
        QFETCH(QString, text);
        QTEST(IsBlankText(text), "blank");
        QTEST(TrimBlanks(text).toString(), "trimmed");
    }
};

QTEST_GUILESS_MAIN(TestBlankText)
#include "tst_blanktext.moc"
