#include "decode/DecoderOutput.h"

#include <QTest>

using Numbers = QList<int>;

// Reading the decoder's console output: blocks into lines, line forms, frame numbers and percentages.
class TestDecoderOutput : public QObject {
    Q_OBJECT
private slots:
    void splitsBlocks_data() {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("cr rewrites") << QByteArray("Frame#     1/10  \rFrame#     2/10  \r")
                                     << QStringList{"Frame#     1/10  ", "Frame#     2/10  "};
        QTest::newRow("lone lf") << QByteArray("a\nb") << QStringList{"a", "b"};
        QTest::newRow("lf cr gives empty line") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
        QTest::newRow("cut tail") << QByteArray("abc") << QStringList{"abc"};
        QTest::newRow("zero byte ends block") << QByteArray("ab\0cd\nef", 8) << QStringList{"ab"};
        QTest::newRow("empty") << QByteArray() << QStringList{};
        QTest::newRow("only line ends") << QByteArray("\r\n\n\r") << QStringList{"", "", ""};
        QTest::newRow("invalid utf-8")
            << QByteArray("\xff\xfe\r\n") << QStringList{QString::fromUtf8("\xff\xfe")};
    }

    void splitsBlocks() {
        QFETCH(QByteArray, block);
        // The buffer held a longer text before: nothing of it may show.
        QString buffer(1000, u'x');
        TLineReader reader(BlockText(block.constData(), int(block.size()), buffer));
        QStringList lines;
        while (const std::optional<QStringView> line = reader.Next()) {
            lines.append(line->toString());
        }
        QTEST(lines, "lines");
    }

    // The batch decodes blocks into memory of its own, as QString::fromLocal8Bit would.
    void decodesAsLocal8Bit_data() {
        QTest::addColumn<QByteArray>("block");
        QTest::newRow("ascii") << QByteArray("Frame#     1/10  \r");
        QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbfinput: x");
        QTest::newRow("two byte order marks") << QByteArray("\xef\xbb\xbf\xef\xbb\xbf"
                                                            "x");
        QTest::newRow("multibyte") << QByteArray("input: caf\xc3\xa9 \xf0\x9f\x8e\xb5\n");
        QTest::newRow("invalid bytes") << QByteArray("a\xff\xfe\xc0\x80"
                                                     "b\xed\xa0\x80"
                                                     "c");
        QTest::newRow("cut sequence before line end") << QByteArray("a\xe2\x82\r"
                                                                    "b");
        QTest::newRow("cut sequence at the end") << QByteArray("a\xf0\x9f\x8e");
    }

    void decodesAsLocal8Bit() {
        QFETCH(QByteArray, block);
        QString buffer;
        QCOMPARE(BlockText(block.constData(), int(block.size()), buffer).toString(),
                 QString::fromLocal8Bit(block));
    }

    void lineForms() {
        QVERIFY(IsBitstreamProblemLine(u"bitstream problem: resyncing..."));
        QVERIFY(!IsBitstreamProblemLine(u" bitstream problem: resyncing..."));
        QVERIFY(!IsBitstreamProblemLine(u"Bitstream problem:"));
        QVERIFY(IsInputLine(u"input:  song.mp3  (44.1 kHz, 2 channels, MPEG-1 Layer III)"));
        QVERIFY(!IsInputLine(u"input:song"));
        QVERIFY(IsFirstProgressLine(u"Frame#     1/1000  128 kbps"));
        QVERIFY(!IsFirstProgressLine(u"Frame#123456/1000"));
        QVERIFY(IsBlankLine(QString(" \t\x01 ")));
        QVERIFY(!IsBlankLine(u" x "));
    }

    void readsProgressNumbers_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<Numbers>("numbers");
        QTest::addColumn<int>("percent"); // -1: unchanged
        QTest::newRow("slash form half") << "Frame#   500/1000   128 kbps" << Numbers{500, 1000} << 50;
        QTest::newRow("bracket form") << "Frame#  1234 [ 5678]" << Numbers{1234, 5678} << 22;
        QTest::newRow("last frame") << "Frame#  1000/1000   128 kbps" << Numbers{1000, 1000} << 100;
        QTest::newRow("zero frame") << "Frame#     0/1000   128 kbps" << Numbers{0, 1000} << -1;
        QTest::newRow("zero total") << "Frame#    10/0        " << Numbers{10, 0} << -1;
        QTest::newRow("total runs into bit rate") << "Frame#    99/99   128 kbps" << Numbers{99, 0} << -1;
        QTest::newRow("cut head, total incomplete") << "Frame#   500/10" << Numbers{500, 10} << -1;
        QTest::newRow("cut tail") << "00   128 kbps" << Numbers{0, 0} << -1;
        QTest::newRow("no slash: first seven characters") << "1234567 rest" << Numbers{0, 1234567} << -1;
        QTest::newRow("bracket without close") << "Frame#  12 [ 34" << Numbers{12, 0} << -1;
        QTest::newRow("frame beyond total") << "Frame#  1001/1000  " << Numbers{1001, 1000} << -1;
        QTest::newRow("half rounds to even") << "Frame#     1/8      " << Numbers{1, 8} << 12;
        QTest::newRow("large numbers do not wrap")
            << "Frame#  99999999 [ 100000000]" << Numbers{99999999, 100000000} << 100;
        QTest::newRow("garbage") << QString(300000, QChar(u'/')) << Numbers{0, 0} << -1;
    }

    void readsProgressNumbers() {
        QFETCH(QString, line);
        QFETCH(Numbers, numbers);
        QFETCH(int, percent);
        const TProgressNumbers read = ReadProgressNumbers(line);
        QCOMPARE(read.frame, numbers[0]);
        QCOMPARE(read.total, numbers[1]);
        QCOMPARE(ProgressPercent(read).value_or(-1), percent);
    }
};

QTEST_GUILESS_MAIN(TestDecoderOutput)
#include "tst_decoderoutput.moc"
