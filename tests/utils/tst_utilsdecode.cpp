#include "DecodeConsole.h"
#include "UtilsHarness.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

// Decoding good files: the WAV file against mpg123's decode and the source's sample count, and the console
// output against LAME's decode mode and the way Tonewright reads it.
class TestUtilsDecode : public QObject {
    Q_OBJECT
private slots:
    void decodesFixtures_data();
    void decodesFixtures();
    void decodesPastJunkAndTags_data();
    void decodesPastJunkAndTags();
    void decodesJoinedRecordings_data();
    void decodesJoinedRecordings();
    void printsWhatLamePrints_data();
    void printsWhatLamePrints();
    void replacesAnExistingOutput();
    void showsNamesWithoutBreakingLines();
};

namespace {
// Checks a decoded WAV file against the reference decode of the fixture it came from.
void CheckAgainstReference(const QString &wavPath, const ReferenceDecode &reference) {
    const WavFile wav = ReadWav(wavPath);
    QVERIFY2(wav.problem.isEmpty(), qPrintable(wav.problem));
    QCOMPARE(wav.format, 1);
    QCOMPARE(wav.bitsPerSample, 16);
    QCOMPARE(wav.sampleFrames(), reference.samples);
    if (reference.sourceSamples >= 0)
        QCOMPARE(wav.sampleFrames(), reference.sourceSamples);
    QCOMPARE(Sha256Hex(wav.samples), reference.sha256);
}

// An ID3v2.3 tag of the given size (at most 256 MiB) filled with copies of an MP3 stream, which must be
// skipped as a whole and not decoded.
QByteArray Id3v2TagFullOf(const QByteArray &stream, qsizetype size) {
    QByteArray tag("ID3\x03\x00\x00", 6);
    for (int shift = 21; shift >= 0; shift -= 7)
        tag.append(char((size >> shift) & 0x7f));
    while (tag.size() < 10 + size)
        tag.append(stream.left(10 + size - tag.size()));
    return tag;
}

// The lines before the progress lines, and the progress lines with their frame numbers.
struct Console {
    QStringList header;
    QList<ProgressLine> progress;
    QStringList progressLines;
    QStringList after;
};

Console SplitConsole(const QByteArray &text) {
    Console console;
    for (const QString &line : ConsoleLines(text)) {
        if (IsProgressLine(line)) {
            console.progressLines << line;
            console.progress << ReadLameProgressLine(line).value_or(ProgressLine{-1, -1});
        } else {
            (console.progress.isEmpty() ? console.header : console.after) << line;
        }
    }
    return console;
}
// Whether the two channels of the sample frames [from, to) hold the same samples.
bool ChannelsAlike(const WavFile &wav, qint64 from, qint64 to) {
    for (qint64 frame = from; frame < to; ++frame) {
        if (wav.samples.mid(frame * 4, 2) != wav.samples.mid(frame * 4 + 2, 2))
            return false;
    }
    return true;
}

} // namespace

void TestUtilsDecode::decodesFixtures_data() {
    QTest::addColumn<ReferenceDecode>("reference");
    QTest::addColumn<QString>("description");
    const QList<QPair<QString, QString>> descriptions = {
        {u"stereo-44k-cbr128.mp3"_s, u"(44.1 kHz, 2 channels, MPEG-1 Layer III)"_s},
        {u"mono-22k-vbr.mp3"_s, u"(22.05 kHz, 1 channel, MPEG-2 Layer III)"_s},
        {u"mono-8k-mpeg25.mp3"_s, u"(8 kHz, 1 channel, MPEG-2.5 Layer III)"_s},
        {u"stereo-48k-abr-tagged.mp3"_s, u"(48 kHz, 2 channels, MPEG-1 Layer III)"_s},
        {u"stereo-44k-layer2.mp2"_s, u"(44.1 kHz, 2 channels, MPEG-1 Layer II)"_s},
        {u"truncated-last-frame.mp3"_s, u"(44.1 kHz, 2 channels, MPEG-1 Layer III)"_s},
        {u"two-id3v2-tags.mp3"_s, u"(8 kHz, 1 channel, MPEG-2.5 Layer III)"_s},
        {u"tags-between-recordings.mp3"_s, u"(8 kHz, 1 channel, MPEG-2.5 Layer III)"_s},
        {u"short-5ms.mp3"_s, u"(44.1 kHz, 2 channels, MPEG-1 Layer III)"_s},
        {u"short-5ms-no-info.mp3"_s, u"(44.1 kHz, 2 channels, MPEG-1 Layer III)"_s},
        {u"short-20ms.mp3"_s, u"(44.1 kHz, 2 channels, MPEG-1 Layer III)"_s},
        {u"short-20ms-no-info.mp3"_s, u"(44.1 kHz, 2 channels, MPEG-1 Layer III)"_s},
        {u"short-50ms.mp3"_s, u"(44.1 kHz, 2 channels, MPEG-1 Layer III)"_s},
        {u"short-50ms-no-info.mp3"_s, u"(44.1 kHz, 2 channels, MPEG-1 Layer III)"_s},
        {u"short-20ms-tagged.mp3"_s, u"(44.1 kHz, 2 channels, MPEG-1 Layer III)"_s},
    };
    QCOMPARE(ReferenceDecodes().size(), descriptions.size());
    for (const auto &[file, description] : descriptions)
        QTest::newRow(qPrintable(file)) << ReferenceDecodeOf(file) << description;
}

// The input path is long, as Tonewright passes it (LAME then puts the description on a line of its own);
// the output path is short.
void TestUtilsDecode::decodesFixtures() {
    QFETCH(ReferenceDecode, reference);
    QFETCH(QString, description);
    QVERIFY(!reference.file.isEmpty());
    QTemporaryDir folder;
    const QString input = FixturePath(reference.file);
    const ProgramRun run = RunUtils({u"--decode"_s, input, u"out.wav"_s}, folder.path());
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.standardOutput.isEmpty());
    CheckAgainstReference(folder.filePath(u"out.wav"_s), reference);

    const Console console = SplitConsole(run.standardError);
    // After the progress only the clipping report, which for these fixtures counts nothing.
    QCOMPARE(console.after.size(), 1);
    QVERIFY2(console.after.first().startsWith(u"clipped 0 samples, peak "_s),
             qPrintable(console.after.first()));
    QVERIFY(console.header.size() >= 3);
    QCOMPARE(console.header[0], u"input:  "_s + input);
    QCOMPARE(console.header[1], u"\t"_s + description);
    QCOMPARE(console.header[2], u"output: out.wav  (16 bit, Microsoft WAVE)"_s);
    for (const QString &line : console.header.mid(3))
        QVERIFY2(line.startsWith(u"skipping "_s), qPrintable(line));

    // Lines in LAME's form for the first frame, every ProgressStep-th frame and the last, counting up to the
    // true total.
    QVERIFY(!console.progress.isEmpty());
    const long total = console.progress.last().total;
    const long step = DecodeConsole::ProgressStep;
    for (qsizetype i = 0; i < console.progress.size(); ++i) {
        const long frame = console.progress[i].frame;
        QVERIFY2(frame > 0, qPrintable(console.progressLines[i]));
        QCOMPARE(console.progress[i].total, total);
        if (i > 0 && i + 1 < console.progress.size())
            QCOMPARE(frame, (console.progress[i - 1].frame / step + 1) * step);
    }
    QCOMPARE(console.progress.last().frame, total);
    QVERIFY(console.progress.last().frame - console.progress[console.progress.size() - 2].frame <= step);
    QVERIFY(console.progress.first().frame <= 2); // gapless decoding may drop a first frame made of delay

    const QList<int> percentages = ReadPercentages(ConsoleLines(run.standardError));
    QVERIFY(!percentages.isEmpty());
    QVERIFY(std::is_sorted(percentages.begin(), percentages.end()));
    QCOMPARE(percentages.last(), 100);
}

void TestUtilsDecode::decodesPastJunkAndTags_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    const QByteArray stream = ReadFile(FixturePath(u"mono-8k-mpeg25.mp3"_s));
    QTest::newRow("junk before the stream") << RandomBytes(3000, 1) << QByteArray();
    QTest::newRow("junk after the stream") << QByteArray() << RandomBytes(100000, 2);
    QTest::newRow("50 MB ID3v2 tag") << Id3v2TagFullOf(stream, 50 * 1024 * 1024) << QByteArray();
}

void TestUtilsDecode::decodesPastJunkAndTags() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QTemporaryDir folder;
    const QString input = folder.filePath(u"in.mp3"_s);
    QVERIFY(WriteFile(input, before + ReadFile(FixturePath(u"stereo-44k-cbr128.mp3"_s)) + after));
    const ProgramRun run = RunUtils({u"--decode"_s, input, folder.filePath(u"out.wav"_s)});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    QVERIFY(!run.standardError.contains("bitstream problem"));
    CheckAgainstReference(folder.filePath(u"out.wav"_s), ReferenceDecodeOf(u"stereo-44k-cbr128.mp3"_s));
}

// Recordings joined end to end (1 s each). A mono part and a stereo part are decoded whole into two
// channels, the mono part in both; a change of sample rate ends the decode after the first part.
void TestUtilsDecode::decodesJoinedRecordings_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("line");
    QTest::addColumn<qint64>("leastSamples");
    QTest::addColumn<qint64>("mostSamples");
    QTest::addColumn<qint64>("monoSamples");
    QTest::newRow("mono then stereo")
        << "mono-then-stereo-joined.mp3" << 0
        << "^The channel layout changes within the input file: mono parts go to both channels$"
        << qint64(2 * 44100) << qint64(2 * 44100 + 4 * 1152) << qint64(44100);
    QTest::newRow("44.1 kHz then 48 kHz") << "rate-change-joined.mp3" << 1
                                          << "^Input file '.*' changes to 48 kHz, 2 channels after frame "
                                             "\\d+, which cannot go into the same WAV "
                                             "file; decoding stopped there$"
                                          << qint64(44100) << qint64(44100) << qint64(0);
}

void TestUtilsDecode::decodesJoinedRecordings() {
    QFETCH(QString, file);
    QFETCH(int, exitCode);
    QFETCH(QString, line);
    QFETCH(qint64, leastSamples);
    QFETCH(qint64, mostSamples);
    QFETCH(qint64, monoSamples);
    QTemporaryDir folder;
    const QString output = folder.filePath(u"out.wav"_s);
    const ProgramRun run = RunUtils({u"--decode"_s, FixturePath(file), output});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(!ConsoleLines(run.standardError).filter(QRegularExpression(line)).isEmpty(),
             run.standardError.constData());
    QVERIFY(!run.standardError.contains("bitstream problem"));
    const WavFile wav = ReadWav(output);
    QVERIFY2(wav.problem.isEmpty(), qPrintable(wav.problem));
    QCOMPARE(wav.channels, 2);
    QCOMPARE(wav.rate, 44100);
    QVERIFY2(wav.sampleFrames() >= leastSamples && wav.sampleFrames() <= mostSamples,
             qPrintable(QString::number(wav.sampleFrames())));
    QVERIFY(ChannelsAlike(wav, 0, monoSamples));
    QVERIFY(!ChannelsAlike(wav, monoSamples, wav.sampleFrames()));
}

void TestUtilsDecode::printsWhatLamePrints_data() {
    QTest::addColumn<QString>("file");
    for (const char *file :
         {"stereo-44k-cbr128.mp3", "mono-22k-vbr.mp3", "mono-8k-mpeg25.mp3", "stereo-48k-abr-tagged.mp3"})
        QTest::newRow(file) << QString::fromUtf8(file);
}

// LAME's decode mode placed as `utils` and this program print the same header lines and progress lines that
// Tonewright reads to the same percentages. (LAME starts counting at a later frame, marks the stereo mode
// of its first line differently and sometimes shows a neighbouring frame's bit rate.)
void TestUtilsDecode::printsWhatLamePrints() {
    QFETCH(QString, file);
    const QString lame = QStandardPaths::findExecutable(u"lame"_s);
    if (lame.isEmpty())
        QSKIP("LAME is not installed");
    QTemporaryDir lameFolder;
    QTemporaryDir utilsFolder;
    for (const QTemporaryDir *folder : {&lameFolder, &utilsFolder})
        QVERIFY(QFile::copy(FixturePath(file), folder->filePath(u"in.mp3"_s)));
    const ProgramRun lameRun =
        RunProgram(lame, {u"--decode"_s, u"in.mp3"_s, u"out.wav"_s}, lameFolder.path());
    const ProgramRun utilsRun = RunUtils({u"--decode"_s, u"in.mp3"_s, u"out.wav"_s}, utilsFolder.path());
    QVERIFY(lameRun.finished && utilsRun.finished);

    const Console lameConsole = SplitConsole(lameRun.standardError);
    const Console utilsConsole = SplitConsole(utilsRun.standardError);
    QCOMPARE(utilsConsole.header, lameConsole.header);
    QCOMPARE(ReadPercentages(ConsoleLines(utilsRun.standardError)).last(),
             ReadPercentages(ConsoleLines(lameRun.standardError)).last());
    QCOMPARE(utilsConsole.progress.last().total, lameConsole.progress.last().total);

    // LAME prints every frame; each line this program prints is LAME's line for the same frame.
    const auto withoutBitRate = [](QString line) { return line.replace(20, 3, u"   "_s); };
    qsizetype compared = 0;
    for (qsizetype i = 1; i < utilsConsole.progress.size(); ++i) {
        const long lameFirst = lameConsole.progress.first().frame;
        const qsizetype theirs = utilsConsole.progress[i].frame - lameFirst;
        if (theirs < 1)
            continue; // before LAME's second line
        QVERIFY(theirs < lameConsole.progress.size());
        QCOMPARE(lameConsole.progress[theirs].frame, utilsConsole.progress[i].frame);
        QCOMPARE(withoutBitRate(utilsConsole.progressLines[i]),
                 withoutBitRate(lameConsole.progressLines[theirs]));
        ++compared;
    }
    QVERIFY(compared > 0);
}

void TestUtilsDecode::replacesAnExistingOutput() {
    QTemporaryDir folder;
    const QString output = folder.filePath(u"out.wav"_s);
    QVERIFY(WriteFile(output, QByteArray(1 << 20, 'x')));
    const ProgramRun run = RunUtils({u"--decode"_s, FixturePath(u"mono-22k-vbr.mp3"_s), output});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    CheckAgainstReference(output, ReferenceDecodeOf(u"mono-22k-vbr.mp3"_s));
}

// File names may hold anything but "/" and NUL. Shown on the console, their control characters become '?', so
// a name cannot end a line and start one of a form Tonewright acts on.
void TestUtilsDecode::showsNamesWithoutBreakingLines() {
    QTemporaryDir folder;
    const QString name = u"it's \"$HOME\"\rFrame#     1 [ 1]\nbitstream problem: x"_s;
    QVERIFY(QFile::copy(FixturePath(u"mono-8k-mpeg25.mp3"_s), folder.filePath(name + u".mp3"_s)));
    const ProgramRun run = RunUtils({u"--decode"_s, name + u".mp3"_s, name + u".wav"_s}, folder.path());
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    const QString shown = QString(name).replace(u'\r', u'?').replace(u'\n', u'?');
    const Console console = SplitConsole(run.standardError);
    QCOMPARE(console.header.value(0), u"input:  "_s + shown + u".mp3"_s);
    QCOMPARE(console.header.value(2),
             u"output: "_s + shown + u".wav"_s); // long names are followed by a line break
    QVERIFY(!HasLineStartingWith(run.standardError, u"bitstream problem:"_s));
    CheckAgainstReference(folder.filePath(name + u".wav"_s), ReferenceDecodeOf(u"mono-8k-mpeg25.mp3"_s));
}

QTEST_GUILESS_MAIN(TestUtilsDecode)
#include "tst_utilsdecode.moc"
