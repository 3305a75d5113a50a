#include "platform/ProfileNumbers.h"

#include <QTest>

class TestProfileNumbers : public QObject {
    Q_OBJECT
private slots:
    void parse_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("value");

        QTest::newRow("decimal") << "16" << true << 16;
        QTest::newRow("leading zeros are decimal") << "010" << true << 10;
        QTest::newRow("negative") << "-50" << true << -50;
        QTest::newRow("plus sign") << "+7" << true << 7;
        QTest::newRow("largest") << "2147483647" << true << 2147483647;
        QTest::newRow("smallest") << "-2147483648" << true << int(-2147483648LL);
        QTest::newRow("above 32 bits") << "2147483648" << false << 0;
        QTest::newRow("below 32 bits") << "-2147483649" << false << 0;
        QTest::newRow("many digits") << "99999999999999999999999" << false << 0;
        QTest::newRow("hex 0x") << "0x10" << true << 16;
        QTest::newRow("hex 0X, mixed case") << "0XfF" << true << 255;
        QTest::newRow("hex all bits") << "0xFFFFFFFF" << true << -1;
        QTest::newRow("hex above 32 bits") << "0x100000000" << false << 0;
        QTest::newRow("hex leading zeros") << "0x0000000001" << true << 1;
        QTest::newRow("hex zero, three characters") << "0x0" << true << 0;
        QTest::newRow("prefix alone") << "0x" << false << 0;
        QTest::newRow("hex digit missing") << "0xg" << false << 0;
        QTest::newRow("hex with sign") << "0x-1" << false << 0;
        QTest::newRow("$ is not hex") << "$10" << false << 0;
        QTest::newRow("word") << "yes" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("sign alone") << "-" << false << 0;
        QTest::newRow("blank inside") << " 5" << false << 0;
        QTest::newRow("fraction") << "1.5" << false << 0;
        QTest::newRow("digits beyond ASCII") << QString::fromUtf8("١٢") << false << 0;
    }
    void parse() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, value);
        const std::optional<int32_t> parsed = ParseProfileInteger(text);
        QCOMPARE(parsed.has_value(), valid);
        if (valid) {
            QCOMPARE(*parsed, value);
        }
    }

    void readWithDefaults_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("defaultValue");
        QTest::addColumn<bool>("expected");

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
        QCOMPARE(
            ReadProfileInteger(document, QStringLiteral("s"), QStringLiteral("k"), defaultValue ? 1 : 0) != 0,
            expected);
    }
};

QTEST_GUILESS_MAIN(TestProfileNumbers)
#include "tst_profilenumbers.moc"
