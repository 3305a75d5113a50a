#include "platform/BlankText.h"

#include <QTest>

class TestBlankText : public QObject {
    Q_OBJECT
private slots:
    void blanks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("blank");
        QTest::addColumn<QString>("trimmed");
        QTest::newRow("empty") << QString() << true << QString();
        QTest::newRow("spaces and controls") << QString(" \t\r\n\x01\x1f ") << true << QString();
        QTest::newRow("inner blanks stay") << QString(" \ta b\t\n") << false << QString("a b");
        QTest::newRow("no-break space is text")
            << QStringLiteral(u"\u00a0x\u00a0") << false << QStringLiteral(u"\u00a0x\u00a0");
        QTest::newRow("DEL is text") << QString("\x7f") << false << QString("\x7f");
        QTest::newRow("nothing to trim") << QString("/music/") << false << QString("/music/");
    }

    void blanks() {
        QFETCH(QString, text);
        QTEST(IsBlankText(text), "blank");
        QTEST(TrimBlanks(text).toString(), "trimmed");
    }
};

QTEST_GUILESS_MAIN(TestBlankText)
#include "tst_blanktext.moc"
