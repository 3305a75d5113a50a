/*
 * Decodes fixtures with --bext and compares what independent programs report about the chunk with
 * expected values, then tests how --check treats files with, without and with an altered chunk.
 * readersSeeTheFields takes its expectations from the table, from the input's modification time
 * and from ffmpeg's loudness meter. checkKnowsTheChunk needs none of the outside readers, but
 * initTestCase runs before both and skips the whole class when one of them is not installed. The
 * helpers turn the programs' text or JSON into values and report a failed run as empty or NAN,
 * which the comparisons then reject.
 */
#include "UtilsHarness.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The broadcast WAV chunk of `utils --bext`, read back by programs that know it (libsndfile's sndfile-info,
// ffprobe, MediaInfo; sox reads the samples), its loudness held against ffmpeg's meter, and the check that
// knows the layout.
class TestUtilsBext : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void readersSeeTheFields_data();
    void readersSeeTheFields();
    void checkKnowsTheChunk_data();
    void checkKnowsTheChunk();
};

namespace {
// The lines "Name : value" of `sndfile-info --broadcast`, by name.
QMap<QString, QString> BroadcastInfo(const QString &path) {
    // Stays empty when sndfile-info fails or prints no such lines; the lookups then give empty
    // strings and the comparisons fail. If a name comes twice, the later value wins.
    QMap<QString, QString> fields;
    const ProgramRun run = RunProgram(u"sndfile-info"_s, {u"--broadcast"_s, path});
    for (const QString &line : QString::fromUtf8(run.standardOutput).split(u'\n')) {
        // Split at the first colon only, as values hold colons too: "Origination time : 12:30:45"
        // gives "Origination time" and "12:30:45".
        const qsizetype colon = line.indexOf(u':');
        if (colon > 0)
            fields.insert(line.left(colon).trimmed(), line.mid(colon + 1).trimmed());
    }
    return fields;
}

// The exit code is not looked at: output that is not a JSON object gives an empty object, and
// chained lookups in it end in empty strings, not in a crash.
QJsonObject JsonOf(const QString &program, const QStringList &arguments) {
    return QJsonDocument::fromJson(RunProgram(program, arguments).standardOutput).object();
}

// ffmpeg's ebur128 filter: the integrated loudness of the file.
double FfmpegIntegrated(const QString &path) {
    // The null muxer discards the decoded audio; the meter's figures come on standard error.
    const ProgramRun run = RunProgram(u"ffmpeg"_s, {u"-nostats"_s, u"-hide_banner"_s, u"-i"_s, path, u"-af"_s,
                                                    u"ebur128"_s, u"-f"_s, u"null"_s, u"-"_s});
    static const QRegularExpression integrated(u"I:\\s+(-?[0-9.]+) LUFS"_s);
    // The filter prints running values while it measures and a summary at the end, so the last
    // match is the figure for the whole file.
    QRegularExpressionMatch last;
    for (auto match = integrated.globalMatch(QString::fromLatin1(run.standardError)); match.hasNext();)
        last = match.next();
    // NAN compares false with everything, so a missing figure fails the caller's tolerance test.
    return last.hasMatch() ? last.captured(1).toDouble() : NAN;
}
} // namespace

// QSKIP here skips every test of the class, not just the ones that use the missing program.
void TestUtilsBext::initTestCase() {
    for (const QString &program : {u"sndfile-info"_s, u"ffprobe"_s, u"mediainfo"_s, u"sox"_s, u"ffmpeg"_s}) {
        if (QStandardPaths::findExecutable(program).isEmpty())
            QSKIP(qPrintable(program + u" is not installed"_s));
    }
}

void TestUtilsBext::readersSeeTheFields_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("history"); // the coding history's lines, joined by " / "
    // The first history line describes the MP3 file, the second the WAV file written from it. The
    // description comes from the tags here, and from the file name in the rows without them.
    QTest::newRow("16 bits, tagged, with its tags after the samples")
        << u"stereo-48k-abr-tagged.mp3"_s << QStringList{u"--tags"_s} << u"Tonewright - Tonewright fixture"_s
        << u"A=MPEG1L3,F=48000,B=90,M=stereo,T=stereo-48k-abr-tagged.mp3 / A=PCM,F=48000,W=16,M=stereo,T=Tonewright"_s;
    QTest::newRow("24 bits, no tags: the file name")
        << u"stereo-44k-cbr128.mp3"_s << QStringList{u"--pcm24"_s} << u"stereo-44k-cbr128.mp3"_s
        << u"A=MPEG1L3,F=44100,B=128,M=joint-stereo,T=stereo-44k-cbr128.mp3 / A=PCM,F=44100,W=24,M=stereo,T=Tonewright"_s;
    // Rate, width and channels change in the second history line alone: 44100 joint-stereo becomes
    // 48000, 32 bits, mono. The gain leaves no trace in either line.
    QTest::newRow("float, resampled, mono, with a gain")
        << u"stereo-44k-cbr128.mp3"_s
        << QStringList{u"--float"_s, u"--rate"_s, u"48000"_s, u"--mono"_s, u"--gain"_s, u"-3"_s}
        << u"stereo-44k-cbr128.mp3"_s
        << u"A=MPEG1L3,F=44100,B=128,M=joint-stereo,T=stereo-44k-cbr128.mp3 / A=PCM,F=48000,W=32,M=mono,T=Tonewright"_s;
}

void TestUtilsBext::readersSeeTheFields() {
    QFETCH(QString, file);
    QFETCH(QStringList, options);
    QFETCH(QString, description);
    QFETCH(QString, history);
    QTemporaryDir folder;
    const QString input = FixturePath(file);
    const QString output = folder.filePath(u"out.wav"_s);
    const ProgramRun run = RunUtils(options + QStringList{u"--bext"_s, u"--decode"_s, input, output});
    QCOMPARE(run.exitCode, 0);
    // The chunk carries the time the source was last modified, not the time of decoding, so the
    // expected values hold whenever the test runs.
    const QDateTime modified = QFileInfo(input).lastModified();
    const QString date = modified.toString(u"yyyy-MM-dd"_s);
    const QString time = modified.toString(u"HH:mm:ss"_s);

    const QMap<QString, QString> broadcast = BroadcastInfo(output);
    QCOMPARE(broadcast.value(u"Description"_s), description);
    QCOMPARE(broadcast.value(u"Originator"_s), u"Tonewright"_s);
    // "TW", 14 digits and 16 hex digits make 32 characters, which fill the field exactly. Only the
    // form is tested here; the value serves below to compare two readers.
    QVERIFY(
        broadcast.value(u"Origination ref"_s).contains(QRegularExpression(u"^TW[0-9]{14}[0-9a-f]{16}$"_s)));
    QCOMPARE(broadcast.value(u"Origination date"_s), date);
    QCOMPARE(broadcast.value(u"Origination time"_s), time);
    QCOMPARE(broadcast.value(u"Time ref"_s), u"0"_s);
    QCOMPARE(broadcast.value(u"BWF version"_s), u"2"_s);
    // The value is followed by its unit, so the number is the part before the first space.
    const double loudness = broadcast.value(u"Loudness value"_s).section(u' ', 0, 0).toDouble();
    // The tolerance leaves room for rounding, as ffmpeg prints one decimal: -14.23 against -14.2
    // differs by 0.03 and passes.
    QVERIFY2(std::abs(loudness - FfmpegIntegrated(output)) <= 0.1,
             qPrintable(broadcast.value(u"Loudness value"_s)));
    // These four are held to a form, not to a value: two decimals and a space before the unit, as
    // in "-1.25 ". A missing field is empty and fails.
    for (const QString &field : {u"Loudness range"_s, u"Max. true peak level"_s, u"Max. momentary loudness"_s,
                                 u"Max. short term loudness"_s})
        QVERIFY2(broadcast.value(field).contains(QRegularExpression(u"^-?[0-9]+\\.[0-9]{2} "_s)),
                 qPrintable(field));

    const QJsonObject tags =
        JsonOf(u"ffprobe"_s, {u"-v"_s, u"error"_s, u"-show_format"_s, u"-of"_s, u"json"_s, output})
            .value(u"format"_s)
            .toObject()
            .value(u"tags"_s)
            .toObject();
    if (!options.contains(u"--tags"_s)) // else the INFO chunk's comment and date win
        QCOMPARE(tags.value(u"date"_s).toString(), date);
    QCOMPARE(tags.value(u"encoded_by"_s).toString(), u"Tonewright"_s);
    QCOMPARE(tags.value(u"originator_reference"_s).toString(), broadcast.value(u"Origination ref"_s));
    // The lines in the chunk end in CR LF. Trimming drops the last one, so that splitting does not
    // leave an empty piece and a trailing " / ".
    QCOMPARE(tags.value(u"coding_history"_s).toString().trimmed().split(u"\r\n"_s).join(u" / "_s), history);

    // The first track in MediaInfo's list is the general one, which describes the file as a whole.
    const QJsonObject general = JsonOf(u"mediainfo"_s, {u"--Output=JSON"_s, u"--Full"_s, output})
                                    .value(u"media"_s)
                                    .toObject()
                                    .value(u"track"_s)
                                    .toArray()
                                    .at(0)
                                    .toObject();
    QCOMPARE(general.value(u"Description"_s).toString(), description);
    // MediaInfo joins the history lines with " / " itself, hence that separator in the table.
    QCOMPARE(general.value(u"Encoded_Library_Settings"_s).toString(), history);
    QCOMPARE(general.value(u"extra"_s).toObject().value(u"bext_Version"_s).toString(), u"2"_s);

    const ProgramRun sox = RunProgram(u"sox"_s, {u"--i"_s, u"-s"_s, output});
    QCOMPARE(sox.exitCode, 0);
    // Text that is not a number converts to 0, so this also fails when sox prints something other
    // than a sample count.
    QVERIFY(sox.standardOutput.trimmed().toLongLong() > 0);
}

void TestUtilsBext::checkKnowsTheChunk_data() {
    QTest::addColumn<QStringList>("decodeOptions");
    QTest::addColumn<QStringList>("checkOptions");
    QTest::addColumn<QString>("change"); // of the bext chunk's bytes: "description", "reference", or none
    QTest::addColumn<int>("exitCode");
    const QStringList bext{u"--bext"_s};
    QTest::newRow("with the chunk asked for") << bext << bext << QString() << 0;
    // The options come in another order for the check than for the decode, so the order must not
    // matter.
    QTest::newRow("24 bits and tags")
        << QStringList{u"--bext"_s, u"--pcm24"_s, u"--tags"_s}
        << QStringList{u"--pcm24"_s, u"--tags"_s, u"--bext"_s} << QString() << 0;
    QTest::newRow("float, full") << QStringList{u"--bext"_s, u"--float"_s}
                                 << QStringList{u"--float"_s, u"--bext"_s, u"--full"_s} << QString() << 0;
    // The chunk has to match the options both ways: present but not asked for fails just as absent
    // but asked for does.
    QTest::newRow("the chunk not asked for") << bext << QStringList() << QString() << 1;
    QTest::newRow("no chunk, asked for") << QStringList() << bext << QString() << 1;
    QTest::newRow("another description") << bext << bext << u"description"_s << 1;
    QTest::newRow("a reference of another form") << bext << bext << u"reference"_s << 1;
}

void TestUtilsBext::checkKnowsTheChunk() {
    QFETCH(QStringList, decodeOptions);
    QFETCH(QStringList, checkOptions);
    QFETCH(QString, change);
    QFETCH(int, exitCode);
    QTemporaryDir folder;
    const QString input = FixturePath(u"stereo-48k-abr-tagged.mp3"_s);
    const QString output = folder.filePath(u"out.wav"_s);
    QCOMPARE(RunUtils(decodeOptions + QStringList{u"--decode"_s, input, output}).exitCode, 0);
    if (!change.isEmpty()) {
        QByteArray bytes = ReadFile(output);
        // Skips the chunk's id and size, 8 bytes, to reach the description; the reference lies
        // behind the 256 bytes of description and 32 of originator. With "bext" at offset 12, the
        // two fields start at 20 and 308. Rows with a change must decode with --bext, or the
        // search finds no chunk.
        const qsizetype field = bytes.indexOf("bext") + 8 + (change == u"description"_s ? 0 : 256 + 32);
        // One byte is overwritten in place, so all sizes stay right and only the field's content
        // can give the file away. The byte there must not already be an X, or nothing changes.
        bytes[field] = 'X';
        QVERIFY(WriteFile(output, bytes));
    }
    const ProgramRun run = RunUtils(checkOptions + QStringList{u"--check"_s, input, output});
    QCOMPARE(run.exitCode, exitCode);
}

QTEST_GUILESS_MAIN(TestUtilsBext)
#include "tst_utilsbext.moc"
