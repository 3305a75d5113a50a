/*
 * Checks how numbers in a profile are read, in two steps. ParseProfileInteger is tested on bare
 * texts, where it either gives a 32-bit value or none. ReadProfileBool and ReadProfileInteger are
 * then tested on small documents built from bytes, where a text that is no number leaves the
 * caller's default in force.
 */
#include "platform/ProfileNumbers.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestProfileNumbers : public QObject {
    Q_OBJECT
private slots:
    void parse_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("value");

        QTest::newRow("decimal") << u"16"_s << true << 16;
        // A leading zero does not mean octal, which would give 8.
        QTest::newRow("leading zeros are decimal") << u"010"_s << true << 10;
        QTest::newRow("negative") << u"-50"_s << true << -50;
        QTest::newRow("plus sign") << u"+7"_s << true << 7;
        QTest::newRow("largest") << u"2147483647"_s << true << 2147483647;
        // 2147483648 does not fit an int, so the literal is a long long, negated first and then
        // converted.
        QTest::newRow("smallest") << u"-2147483648"_s << true << int(-2147483648LL);
        QTest::newRow("above 32 bits") << u"2147483648"_s << false << 0;
        QTest::newRow("below 32 bits") << u"-2147483649"_s << false << 0;
        QTest::newRow("many digits") << u"99999999999999999999999"_s << false << 0;
        QTest::newRow("hex 0x") << u"0x10"_s << true << 16;
        QTest::newRow("hex 0X, mixed case") << u"0XfF"_s << true << 255;
        // Hex digits give the 32-bit pattern, so all bits set read as -1, whereas a decimal number
        // above 2147483647 is rejected.
        QTest::newRow("hex all bits") << u"0xFFFFFFFF"_s << true << -1;
        QTest::newRow("hex above 32 bits") << u"0x100000000"_s << false << 0;
        // Ten digits are accepted here and the nine of the row above are not: the value is
        // limited, not the length.
        QTest::newRow("hex leading zeros") << u"0x0000000001"_s << true << 1;
        QTest::newRow("hex zero, three characters") << u"0x0"_s << true << 0;
        QTest::newRow("prefix alone") << u"0x"_s << false << 0;
        QTest::newRow("hex digit missing") << u"0xg"_s << false << 0;
        QTest::newRow("hex with sign") << u"0x-1"_s << false << 0;
        QTest::newRow("$ is not hex") << u"$10"_s << false << 0;
        QTest::newRow("word") << u"yes"_s << false << 0;
        QTest::newRow("empty") << u""_s << false << 0;
        QTest::newRow("sign alone") << u"-"_s << false << 0;
        QTest::newRow("blank inside") << u" 5"_s << false << 0;
        QTest::newRow("fraction") << u"1.5"_s << false << 0;
        // These are the Arabic-Indic digits one and two, which Unicode also classes as decimal
        // digits.
        QTest::newRow("digits beyond ASCII") << QString::fromUtf8("١٢") << false << 0;
    }
    void parse() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, value);
        const std::optional<int32_t> parsed = ParseProfileInteger(text);
        QCOMPARE(parsed.has_value(), valid);
        // The 0 in the rejected rows only fills the column and is not compared.
        if (valid) {
            QCOMPARE(*parsed, value);
        }
    }

    void readWithDefaults_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("defaultValue");
        QTest::addColumn<bool>("expected");

        // The rows with a valid number have a default opposite to the expected result, so a reader
        // that just returned the default would fail them.
        QTest::newRow("0x10 is true") << QByteArray("[s]\r\nk=0x10") << false << true;
        QTest::newRow("0 is false") << QByteArray("[s]\r\nk=0") << true << false;
        QTest::newRow("-1 is true") << QByteArray("[s]\r\nk=-1") << false << true;
        QTest::newRow("quoted number") << QByteArray("[s]\r\nk=\"1\"") << false << true;
        QTest::newRow("yes keeps the default") << QByteArray("[s]\r\nk=yes") << false << false;
        QTest::newRow("empty keeps the default") << QByteArray("[s]\r\nk=") << true << true;
        QTest::newRow("missing keeps the default") << QByteArray() << true << true;
    }
    void readWithDefaults() {
        QFETCH(QByteArray, file);
        QFETCH(bool, defaultValue);
        QFETCH(bool, expected);
        const ProfileDocument document = ProfileDocument::fromBytes(file);
        QCOMPARE(ReadProfileBool(document, QStringLiteral("s"), QStringLiteral("k"), defaultValue), expected);
        // The integer reader gets the same default as 1 or 0 and must agree with the bool reader
        // on zero or not zero; 0x10 and -1 both count as true.
        QCOMPARE(
            ReadProfileInteger(document, QStringLiteral("s"), QStringLiteral("k"), defaultValue ? 1 : 0) != 0,
            expected);
    }
};

QTEST_GUILESS_MAIN(TestProfileNumbers)
#include "tst_profilenumbers.moc"
