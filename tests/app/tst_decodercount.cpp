/*
 * Checks the upper limit for files decoded at once and how the Decoders key is read under that
 * limit. MaxDecoders turns a core count into the limit, DecoderLimits carries it to
 * ReadNumberSetting, and the fallback to 1 is applied by the caller when no number comes back. The
 * core count is a column of the tables, so the results do not depend on the machine that runs
 * them.
 */
#include "app/DecoderCount.h"

#include <QTest>
#include <QThread>

#include <algorithm>
#include <climits>

// The number of files decoded at once as the settings file stores it, read through the same document the
// settings are read from, so blanks and quotes around the value count as they do for every other key.
class TestDecoderCount : public QObject {
    Q_OBJECT

private slots:
    void maxDecoders_data() {
        QTest::addColumn<int>("cores");
        QTest::addColumn<int>("expected");
        QTest::newRow("one core") << 1 << 4;
        // The limit is four for each core, so two cores allow 8.
        QTest::newRow("two cores") << 2 << 8;
        QTest::newRow("sixteen cores") << 16 << 64;
        // A count of zero or less is treated as one core, which keeps the limit at 4 or more.
        QTest::newRow("no core reported") << 0 << 4;
        QTest::newRow("negative count") << -1 << 4;
        // Four times INT_MAX does not fit in 32 bits, so the result stops at the largest value
        // instead of wrapping round.
        QTest::newRow("beyond 32 bits") << INT_MAX << INT32_MAX;
    }
    void maxDecoders() {
        QFETCH(int, cores);
        QTEST(MaxDecoders(cores), "expected");
    }

    void machineCores() {
        QVERIFY(MachineCores() >= 1);
        QCOMPARE(MachineCores(), std::max(QThread::idealThreadCount(), 1));
    }

    void readDecoderCount_data() {
        QTest::addColumn<QByteArray>("line"); // the key's line in [General]; null: no such line
        QTest::addColumn<int>("cores");
        QTest::addColumn<int>("expected");

        QTest::newRow("absent") << QByteArray() << 2 << 1;
        QTest::newRow("empty") << QByteArray("Decoders=") << 2 << 1;
        QTest::newRow("garbage") << QByteArray("Decoders=many") << 2 << 1;
        // The whole value has to be a number; the leading 3 is not taken.
        QTest::newRow("digits then garbage") << QByteArray("Decoders=3x") << 2 << 1;
        QTest::newRow("fraction") << QByteArray("Decoders=2.5") << 2 << 1;
        // The lower limit and the default are both 1, so an expected 1 can come from either.
        QTest::newRow("0") << QByteArray("Decoders=0") << 2 << 1;
        QTest::newRow("-3") << QByteArray("Decoders=-3") << 2 << 1;
        QTest::newRow("1") << QByteArray("Decoders=1") << 2 << 1;
        QTest::newRow("2") << QByteArray("Decoders=2") << 2 << 2;
        QTest::newRow("max") << QByteArray("Decoders=8") << 2 << 8;
        QTest::newRow("max + 1") << QByteArray("Decoders=9") << 2 << 8;
        QTest::newRow("max on one core") << QByteArray("Decoders=4") << 1 << 4;
        QTest::newRow("max + 1 on one core") << QByteArray("Decoders=5") << 1 << 4;
        QTest::newRow("max on sixteen cores") << QByteArray("Decoders=64") << 16 << 64;
        QTest::newRow("no core reported") << QByteArray("Decoders=5") << 0 << 4;
        QTest::newRow("largest 32-bit number") << QByteArray("Decoders=2147483647") << 2 << 8;
        QTest::newRow("smallest 32-bit number") << QByteArray("Decoders=-2147483648") << 2 << 1;
        // One more than the row for the largest 32-bit number, yet the result is 1 and not 8: a
        // value that does not fit is no number at all, so it is not brought down to the limit.
        QTest::newRow("beyond 32 bits is no number") << QByteArray("Decoders=2147483648") << 2 << 1;
        QTest::newRow("far beyond 64 bits") << QByteArray("Decoders=" + QByteArray(40, '9')) << 2 << 1;
        QTest::newRow("blanks around") << QByteArray("Decoders = \t3 \t") << 2 << 3;
        QTest::newRow("plus sign") << QByteArray("Decoders=+3") << 2 << 3;
        QTest::newRow("quoted") << QByteArray("Decoders=\"3\"") << 2 << 3;
        // Blanks around the value are dropped, but those inside quotes belong to it and make it
        // unreadable as a number.
        QTest::newRow("blank inside quotes") << QByteArray("Decoders=\" 3\"") << 2 << 1;
        QTest::newRow("hexadecimal") << QByteArray("Decoders=0x3") << 2 << 3;
        QTest::newRow("hexadecimal -1") << QByteArray("Decoders=0xFFFFFFFF") << 2 << 1;
        QTest::newRow("name in any letter case") << QByteArray("DECODERS=3") << 2 << 3;
    }
    void readDecoderCount() {
        QFETCH(QByteArray, line);
        QFETCH(int, cores);
        // A null line adds nothing, which leaves the section with a blank line and no key.
        const ProfileDocument document = ProfileDocument::fromBytes("[General]\r\n" + line + "\r\n");
        // A missing key or one that is no number leaves the default, 1.
        QTEST(ReadNumberSetting(document, QStringLiteral("General"), QStringLiteral("Decoders"),
                                DecoderLimits(cores))
                  .value_or(1),
              "expected");
    }
};

QTEST_GUILESS_MAIN(TestDecoderCount)
#include "tst_decodercount.moc"
