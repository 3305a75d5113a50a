#include "ConsoleOutput.h"
#include "DecodeConsole.h"
#include "DecodeJob.h"
#include "UtilsHarness.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <fcntl.h>
#include <mpg123.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// Files of random bytes, run through the decoder's own decoding run inside this process. Junk holds what
// looks like an MPEG frame now and then, and rarely a few of them in a row; none of these files may be taken
// for audio, whose source a batch might then delete.
class TestUtilsJunk : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void rejectsRandomBytes_data();
    void rejectsRandomBytes();

private:
    int console_ = -1;
};

void TestUtilsJunk::initTestCase() {
    QCOMPARE(mpg123_init(), int(MPG123_OK));
    console_ = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    QVERIFY(console_ >= 0);
}

void TestUtilsJunk::cleanupTestCase() {
    ::close(console_);
}

void TestUtilsJunk::rejectsRandomBytes_data() {
    QTest::addColumn<int>("smallest");
    QTest::addColumn<int>("largest");
    QTest::addColumn<int>("files");
    QTest::addColumn<quint32>("seed");
    QTest::newRow("2 KB to 16 KB") << 2048 << 16384 << 3400 << 1U;
    QTest::newRow("16 KB to 128 KB") << 16384 << 131072 << 3300 << 2U;
    QTest::newRow("128 KB to 384 KB") << 131072 << 393216 << 1650 << 3U;
    QTest::newRow("384 KB to 1 MB") << 393216 << 1048576 << 1650 << 4U;
}

void TestUtilsJunk::rejectsRandomBytes() {
    QFETCH(int, smallest);
    QFETCH(int, largest);
    QFETCH(int, files);
    QFETCH(quint32, seed);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString inputPath = folder.filePath(u"junk.mp3"_s);
    const QString outputPath = folder.filePath(u"junk.wav"_s);
    const std::string input = QFile::encodeName(inputPath).toStdString();
    const std::string output = QFile::encodeName(outputPath).toStdString();
    QRandomGenerator generator(seed);
    std::vector<quint32> words;
    QStringList accepted;
    for (int file = 0; file < files; ++file) {
        // Sizes spread evenly on a logarithmic scale, so that small files are as common as large ones.
        const double share = generator.generateDouble();
        const auto size = qsizetype(smallest * std::pow(double(largest) / smallest, share));
        words.resize(size_t(size + 3) / 4);
        generator.fillRange(words.data(), qsizetype(words.size()));
        QVERIFY(WriteFile(inputPath, QByteArray(reinterpret_cast<const char *>(words.data()), size)));
        ConsoleOutput out(console_);
        DecodeConsole console(out);
        if (DecodeFile(input, output, console) == 0)
            accepted << u"file %1 of %2 bytes"_s.arg(file).arg(size);
        QFile::remove(outputPath);
    }
    QVERIFY2(accepted.isEmpty(), qPrintable(u"decoded as audio: "_s + accepted.join(u", "_s)));
}

QTEST_GUILESS_MAIN(TestUtilsJunk)
#include "tst_utils_junk.moc"
