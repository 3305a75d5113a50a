#include "UtilsHarness.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <numbers>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// Everything that must end in a clear message and a non-zero exit code: wrong command lines, inputs that are
// not (whole) MP3 files, and outputs that cannot be written.
class TestUtilsFaults : public QObject {
    Q_OBJECT
private slots:
    void showsHelp_data();
    void showsHelp();
    void rejectsCommandLines_data();
    void rejectsCommandLines();
    void rejectsInputs_data();
    void rejectsInputs();
    void reportsDamage();
    void reportsTruncation();
    void rejectsOutputs_data();
    void rejectsOutputs();
    void cleansUpAfterWriteErrors_data();
    void cleansUpAfterWriteErrors();
};

namespace {
void AppendLittleEndian(QByteArray &bytes, quint32 value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.append(char(value >> (8 * i)));
}

// One second of a 440 Hz tone as a 16-bit stereo 44.1 kHz WAV file.
QByteArray ToneWav() {
    QByteArray samples;
    for (int i = 0; i < 44100; ++i) {
        const auto value = qint16(10000 * std::sin(2 * std::numbers::pi * 440 * i / 44100));
        AppendLittleEndian(samples, quint16(value), 2);
        AppendLittleEndian(samples, quint16(value), 2);
    }
    QByteArray wav("RIFF");
    AppendLittleEndian(wav, quint32(36 + samples.size()), 4);
    wav.append("WAVEfmt ");
    for (const auto &[value, size] :
         {std::pair{16, 4}, {1, 2}, {2, 2}, {44100, 4}, {44100 * 4, 4}, {4, 2}, {16, 2}})
        AppendLittleEndian(wav, quint32(value), size);
    wav.append("data");
    AppendLittleEndian(wav, quint32(samples.size()), 4);
    return wav + samples;
}

// Frames that follow each other in sync but cannot exist: MPEG-2.5 is defined for Layer III only. These are
// Layer II, 64 kbit/s, 11.025 kHz, mono, without CRC, and silent.
QByteArray Mpeg25Layer2Frames(int count) {
    constexpr int FrameBytes = 144 * 64000 / 11025;
    QByteArray frame(FrameBytes, '\0');
    frame.replace(0, 4, QByteArray("\xff\xe5\x80\xc0", 4));
    return frame.repeated(count);
}

// The first count frames of the stereo fixture after its LAME tag frame, or all of them.
QByteArray StereoFrames(int count) {
    const QByteArray stream = ReadFile(FixturePath(u"stereo-44k-cbr128.mp3"_s));
    qsizetype start = 0;
    qsizetype at = 0;
    for (int frame = 0; frame <= count && at + 4 <= stream.size(); ++frame) {
        if (frame == 1)
            start = at;
        // 128 kbit/s at 44.1 kHz: 417 bytes, one more with the padding bit.
        at += 417 + ((stream[at + 2] >> 1) & 1);
    }
    return stream.mid(start, at - start);
}
} // namespace

void TestUtilsFaults::showsHelp_data() {
    QTest::addColumn<QString>("option");
    QTest::newRow("-h") << "-h";
    QTest::newRow("--help") << "--help";
}

void TestUtilsFaults::showsHelp() {
    QFETCH(QString, option);
    const ProgramRun run = RunUtils({option});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.standardOutput.startsWith("usage: utils --decode INPUT OUTPUT\n"));
}

void TestUtilsFaults::rejectsCommandLines_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("nothing") << QStringList{};
    QTest::newRow("unknown option") << QStringList{u"--encode"_s, u"in.mp3"_s, u"out.wav"_s};
    QTest::newRow("no paths") << QStringList{u"--decode"_s};
    QTest::newRow("no output path") << QStringList{u"--decode"_s, u"in.mp3"_s};
    QTest::newRow("one path too many")
        << QStringList{u"--decode"_s, u"in.mp3"_s, u"out.wav"_s, u"more.wav"_s};
    QTest::newRow("help with more") << QStringList{u"--help"_s, u"in.mp3"_s};
}

void TestUtilsFaults::rejectsCommandLines() {
    QFETCH(QStringList, arguments);
    const ProgramRun run = RunUtils(arguments);
    QVERIFY(run.finished);
    QVERIFY(run.exitCode != 0);
    QVERIFY(run.standardOutput.isEmpty());
    QVERIFY(run.standardError.startsWith("utils: "));
    QVERIFY(run.standardError.contains("usage: utils --decode INPUT OUTPUT\n"));
}

void TestUtilsFaults::rejectsInputs_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "missing"
                             << "No such file or directory";
    QTest::newRow("empty") << "empty"
                           << "the file is empty";
    QTest::newRow("folder") << "folder"
                            << "it is a folder, not a file";
    QTest::newRow("named pipe") << "named pipe"
                                << "it is not a regular file";
    QTest::newRow("random bytes") << "random bytes"
                                  << "no MPEG audio found in it";
    QTest::newRow("WAV file named .mp3") << "wav"
                                         << "no MPEG audio found in it";
    QTest::newRow("text") << "text"
                          << "no MPEG audio found in it";
    QTest::newRow("MPEG-2.5 Layer II frames") << "mpeg25 layer2"
                                              << "no MPEG audio found in it";
    QTest::newRow("three frames after junk") << "three frames after junk"
                                             << "no MPEG audio found in it";
    QTest::newRow("a short sound before junk") << "short sound before junk"
                                               << "no MPEG audio found in it";
    const qsizetype stream = StereoFrames(1000).size();
    QTest::newRow("stream after mostly junk")
        << "stream after mostly junk"
        << u"most of it is not MPEG audio: 100000 of the %1 bytes up to its last frame were skipped"_s.arg(
               100000 + stream);
}

void TestUtilsFaults::rejectsInputs() {
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QTemporaryDir folder;
    const QString input = folder.filePath(u"in.mp3"_s);
    if (kind == u"empty"_s)
        QVERIFY(WriteFile(input, {}));
    else if (kind == u"folder"_s)
        QVERIFY(QDir().mkdir(input));
    else if (kind == u"named pipe"_s)
        QCOMPARE(::mkfifo(QFile::encodeName(input).constData(), 0600), 0);
    else if (kind == u"random bytes"_s)
        QVERIFY(WriteFile(input, RandomBytes(200000, 3)));
    else if (kind == u"wav"_s)
        QVERIFY(WriteFile(input, ToneWav()));
    else if (kind == u"text"_s)
        QVERIFY(WriteFile(input, QByteArray("This is not audio, only words.\n").repeated(1000)));
    else if (kind == u"mpeg25 layer2"_s)
        QVERIFY(WriteFile(input, Mpeg25Layer2Frames(20)));
    else if (kind == u"three frames after junk"_s)
        QVERIFY(WriteFile(input, RandomBytes(100000, 4) + StereoFrames(3)));
    else if (kind == u"short sound before junk"_s)
        QVERIFY(WriteFile(input, ReadFile(FixturePath(u"short-50ms.mp3"_s)) + RandomBytes(1000, 5)));
    else if (kind == u"stream after mostly junk"_s)
        QVERIFY(WriteFile(input, RandomBytes(100000, 4) + StereoFrames(1000)));

    const QString output = folder.filePath(u"out.wav"_s);
    const ProgramRun run = RunUtils({u"--decode"_s, input, output});
    QVERIFY(run.finished);
    QVERIFY(run.exitCode != 0);
    QCOMPARE(QString::fromLatin1(run.standardError),
             u"Cannot decode '"_s + input + u"': "_s + message + u"\n"_s);
    QVERIFY(!QFile::exists(output));
}

// A stream damaged in the middle: a "bitstream problem:" line at the start of a line (Tonewright stops the
// decoder there), a failure, and a valid WAV file of everything that could be decoded.
void TestUtilsFaults::reportsDamage() {
    QTemporaryDir folder;
    const QString output = folder.filePath(u"out.wav"_s);
    const ProgramRun run = RunUtils({u"--decode"_s, FixturePath(u"damaged.mp3"_s), output});
    QVERIFY(run.finished);
    QVERIFY(run.exitCode != 0);
    QVERIFY(HasLineStartingWith(run.standardError, u"bitstream problem: resyncing skipping "_s));
    QVERIFY(run.standardError.contains("is damaged"));
    const WavFile wav = ReadWav(output);
    QVERIFY2(wav.problem.isEmpty(), qPrintable(wav.problem));
    QVERIFY(wav.sampleFrames() > 44100 * 2); // of 3 seconds, only a frame or two are lost
}

// A file cut off well before its end (the LAME tag tells how many frames are missing) fails without a
// "bitstream problem:" line; the WAV file holds what is there and the progress still ends at 100 %.
void TestUtilsFaults::reportsTruncation() {
    QTemporaryDir folder;
    const QString input = folder.filePath(u"in.mp3"_s);
    const QByteArray whole = ReadFile(FixturePath(u"stereo-44k-cbr128.mp3"_s));
    QVERIFY(WriteFile(input, whole.left(whole.size() / 2)));
    const QString output = folder.filePath(u"out.wav"_s);
    const ProgramRun run = RunUtils({u"--decode"_s, input, output});
    QVERIFY(run.finished);
    QVERIFY(run.exitCode != 0);
    QVERIFY(!run.standardError.contains("bitstream problem"));
    QVERIFY(run.standardError.contains("is truncated"));
    QCOMPARE(ReadPercentages(ConsoleLines(run.standardError)).last(), 100);
    const WavFile wav = ReadWav(output);
    QVERIFY2(wav.problem.isEmpty(), qPrintable(wav.problem));
    QVERIFY(wav.sampleFrames() > 40000);
}

void TestUtilsFaults::rejectsOutputs_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("folder missing") << "folder missing"
                                    << "No such file or directory";
    QTest::newRow("a folder") << "a folder"
                              << "Is a directory";
    QTest::newRow("the input") << "the input"
                               << "it is the input file";
    QTest::newRow("a hard link to the input") << "hard link"
                                              << "it is the input file";
}

// The output is refused before anything is changed, the input above all.
void TestUtilsFaults::rejectsOutputs() {
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QTemporaryDir folder;
    const QString input = folder.filePath(u"in.mp3"_s);
    QVERIFY(QFile::copy(FixturePath(u"mono-8k-mpeg25.mp3"_s), input));
    QString output = folder.filePath(u"missing/out.wav"_s);
    if (kind == u"a folder"_s)
        output = folder.path();
    else if (kind == u"the input"_s)
        output = input;
    else if (kind == u"hard link"_s) {
        output = folder.filePath(u"link.wav"_s);
        QCOMPARE(::link(QFile::encodeName(input).constData(), QFile::encodeName(output).constData()), 0);
    }

    const ProgramRun run = RunUtils({u"--decode"_s, input, output});
    QVERIFY(run.finished);
    QVERIFY(run.exitCode != 0);
    QCOMPARE(QString::fromLatin1(run.standardError),
             u"Cannot write output file '"_s + output + u"': "_s + message + u"\n"_s);
    QCOMPARE(ReadFile(input), ReadFile(FixturePath(u"mono-8k-mpeg25.mp3"_s)));
}

void TestUtilsFaults::cleansUpAfterWriteErrors_data() {
    QTest::addColumn<bool>("outputExisted");
    QTest::addColumn<QString>("cleanup");
    QTest::newRow("new output") << false << "the incomplete output file was deleted";
    QTest::newRow("existing output") << true << "the output file was emptied";
}

// A write error halfway (here: the file size limit, as a full disk would) is reported and the incomplete
// output removed: a file this run created is deleted, an existing one it replaced is left empty.
void TestUtilsFaults::cleansUpAfterWriteErrors() {
    QFETCH(bool, outputExisted);
    QFETCH(QString, cleanup);
    QTemporaryDir folder;
    const QString output = folder.filePath(u"out.wav"_s);
    if (outputExisted)
        QVERIFY(WriteFile(output, "old contents"));
    const auto limitFileSize = [] {
        const rlimit limit{64 * 1024, 64 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    };
    const ProgramRun run =
        RunUtils({u"--decode"_s, FixturePath(u"stereo-44k-cbr128.mp3"_s), output}, {}, limitFileSize);
    QVERIFY(run.finished);
    QVERIFY(run.exitCode != 0);
    QVERIFY(run.standardError.contains(
        QByteArray("Error writing output file '" + QFile::encodeName(output) + "': ")));
    QVERIFY(run.standardError.contains(QByteArray(cleanup.toLatin1() + "\n")));
    QCOMPARE(QFile::exists(output), outputExisted);
    if (outputExisted)
        QCOMPARE(QFileInfo(output).size(), 0);
}

QTEST_GUILESS_MAIN(TestUtilsFaults)
#include "tst_utilsfaults.moc"
