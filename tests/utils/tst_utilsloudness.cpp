/*
 * Runs utils, ffmpeg, lame and sox on short audio files and compares what they report.
 * initTestCase encodes two tones before anything else; later tests reuse those, encode signals of
 * their own with makeMp3, or, in appliesGain, take fixture files. The measuring tests parse the
 * lines of utils with MeasureLines and hold them against FfmpegFigures through CompareFigures. The
 * tag tests put bytes from the ID3v2 and APEv2 builders around an encoded tone and read them back,
 * directly or through utils. appliesGain and appliesReplayGain decode with and without the gain,
 * compare the levels with SoxStat, then ask --check which options the gained file answers to.
 */
#include "InputFile.h"
#include "ReplayGainTags.h"
#include "UtilsHarness.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

using namespace Qt::StringLiterals;

// The loudness `utils --measure` finds in MP3 files, held against ffmpeg's ebur128 filter measuring the same
// files, the ReplayGain figures it reads from tags built byte by byte, and the gain `--gain` and
// `--replaygain` apply while decoding, as sox and ffmpeg measure it.
class TestUtilsLoudness : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before the other slots and runs none of them if it fails, so they may use
    // the shared MP3s without testing for them again. A slot ending in _data supplies the rows for
    // the slot of the same name.
    void initTestCase();
    void measuresAsFfmpeg_data();
    void measuresAsFfmpeg();
    void measuresAlbums();
    void reportsWhatFails();
    void readsReplayGainTags_data();
    void readsReplayGainTags();
    void printsReplayGainLine();
    void appliesGain_data();
    void appliesGain();
    void normalisesWithoutClipping_data();
    void normalisesWithoutClipping();
    void appliesReplayGain_data();
    void appliesReplayGain();

private:
    // Renders an ffmpeg lavfi source to name.wav and encodes that to name.mp3, both in folder_.
    // Returns the MP3's path, or an empty string when either program fails, so callers test the
    // result before using it.
    QString makeMp3(const QString &name, const QString &source, const QStringList &lameOptions = {});

    // Holds generated files for the whole run and is deleted with the test object. Tests share it,
    // so a file name used twice is overwritten; a path kept beyond one test needs a name of its
    // own.
    QTemporaryDir folder_;
    // One second of a 440 Hz tone, the audio that the tag tests put their bytes around and the one
    // measurable input of reportsWhatFails.
    QString shortMp3_;
    QString halfScaleMp3_; // a tone peaking at half of full scale (-6.02 dBFS), without tags
};

namespace {
using Figures = QMap<QString, double>;

// The lines of `utils --measure`, by their input ("1", "2", ..., "album"), each a map of its figures; -inf
// stays -inf, "none" and "failed" leave the figure out.
QMap<QString, Figures> MeasureLines(const QByteArray &output, const QString &kind = u"loudness"_s) {
    // Keys are strings and QMap sorts them, so digits come before "album"; the callers'
    // comparisons of keys() rely on that order.
    QMap<QString, Figures> lines;
    for (const QString &line : QString::fromLatin1(output).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList words = line.split(u' ');
        // Both "loudness" and "replaygain" lines carry an input number, so the first word has to
        // be checked or the figures of the two would mix under one key.
        if (words.size() < 2 || words[0] != kind)
            continue;
        // The reference creates the entry even when no figure follows: "loudness 3 failed" leaves
        // key "3" with an empty map, so a caller sees that the line was there.
        Figures &figures = lines[words[1]];
        for (const QString &word : words.mid(2)) {
            // A word without "=" gives -1, so value becomes the whole word and the equals > 0 test
            // below drops it. "integrated=-23.0" gives 10, hence the name "integrated" and the
            // number -23.0.
            const qsizetype equals = word.indexOf(u'=');
            bool ok = false;
            const QString value = word.mid(equals + 1);
            // For -inf the conversion is skipped and ok stays false, which is why the insertion
            // below also accepts an infinite number. For "none" the conversion fails with 0 and ok
            // false, and nothing is inserted.
            const double number = value == u"-inf"_s ? -INFINITY : value.toDouble(&ok);
            if (equals > 0 && (ok || std::isinf(number)))
                figures.insert(word.left(equals), number);
        }
    }
    return lines;
}

// ffmpeg's ebur128 filter over the given inputs joined one after the other: the integrated loudness and range
// of its last frame and its loudest momentary and short-term values (from its frame data, three decimals),
// the peaks of its summary (one decimal).
Figures FfmpegFigures(const QStringList &inputs, const QString &folder) {
    // The peaks are read from the summary ffmpeg logs to standard error, so the log level stays at
    // its default; only the progress line and the banner are turned off.
    QStringList arguments{u"-nostats"_s, u"-hide_banner"_s};
    QString joined;
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        arguments << u"-i"_s << inputs[i];
        // Collects the pads that concat takes: two inputs give "[0:a][1:a]concat=n=2:v=0:a=1,...".
        // With one input concat has n=1, so one file and an album go through the same graph.
        joined += u"[%1:a]"_s.arg(i);
    }
    // One file name for each call in the same folder: the frames have to be read before the next
    // call writes its own.
    const QString frames = folder + u"/ffmpeg-frames.txt"_s;
    arguments << u"-filter_complex"_s
              << joined +
                     u"concat=n=%1:v=0:a=1,ebur128=peak=true+sample:metadata=1,ametadata=mode=print:file="_s
                         .arg(inputs.size()) +
                     frames
              << u"-f"_s << u"null"_s << u"-"_s;
    const ProgramRun run = RunProgram(u"ffmpeg"_s, arguments);
    // A failed run returns the empty map. CompareFigures then reports the first name as missing
    // instead of comparing against zeros.
    Figures figures;
    if (!run.finished || run.exitCode != 0)
        return figures;
    // operator[] would create these entries as 0, and the usual negative loudness could never rise
    // above that; starting at minus infinity lets the first frame's value win.
    figures[u"max-momentary"_s] = -INFINITY;
    figures[u"max-short-term"_s] = -INFINITY;
    for (const QString &line : QString::fromLatin1(ReadFile(frames)).split(u'\n')) {
        const QString value = line.section(u'=', 1);
        // The integrated loudness and the range are running results over everything heard so far,
        // so each frame replaces the one before and the last one stands for the whole input. The
        // momentary and short-term values cover sliding windows, so their maximum is kept instead.
        if (line.startsWith(u"lavfi.r128.I="_s))
            figures[u"integrated"_s] = value.toDouble();
        else if (line.startsWith(u"lavfi.r128.LRA="_s))
            figures[u"range"_s] = value.toDouble();
        else if (line.startsWith(u"lavfi.r128.M="_s))
            figures[u"max-momentary"_s] = std::max(figures[u"max-momentary"_s], value.toDouble());
        else if (line.startsWith(u"lavfi.r128.S="_s))
            figures[u"max-short-term"_s] = std::max(figures[u"max-short-term"_s], value.toDouble());
    }
    // The summary puts the heading and its value on separate lines, such as "True peak:" followed
    // by "Peak: -1.0 dBFS"; \s+ matches across the line break.
    static const QRegularExpression peak(u"(Sample|True) peak:\\s+Peak:\\s+(\\S+) dBFS"_s);
    for (auto match = peak.globalMatch(QString::fromLatin1(run.standardError)); match.hasNext();) {
        const auto found = match.next();
        figures[found.captured(1) == u"True"_s ? u"true-peak"_s : u"sample-peak"_s] =
            found.captured(2).toDouble();
    }
    return figures;
}

// How far apart the meters may be: 0.1 LU for loudness, 0.2 dB for peaks (ffmpeg prints them to 0.1 dB).
double Tolerance(const QString &figure) {
    // "sample-peak" and "true-peak" both end in "peak" and get 0.2; the loudness figures and the
    // range get 0.1.
    return figure.endsWith(u"peak"_s) ? 0.2 : 0.1;
}

// Checks the named figures one by one and stops at the first that fails. QVERIFY2 returns from
// this function only: the test is marked as failed, but the calling slot goes on with its next
// statement.
void CompareFigures(const Figures &ours, const Figures &theirs, const QStringList &names) {
    for (const QString &name : names) {
        // Has to come before the subtraction, since reading a missing key from a const QMap yields
        // 0 and two missing figures would look equal.
        QVERIFY2(ours.contains(name) && theirs.contains(name), qPrintable(name + u" missing"_s));
        const double difference = std::abs(ours[name] - theirs[name]);
        qInfo("%s: utils %.3f, ffmpeg %.3f, difference %.3f", qPrintable(name), ours[name], theirs[name],
              difference);
        QVERIFY2(difference <= Tolerance(name), qPrintable(name));
    }
}

// --- tags built byte by byte ---

QByteArray Size32(quint32 value, bool syncsafe) {
    // A syncsafe size keeps the top bit of each byte clear, so the value is cut into groups of
    // seven bits instead of eight, highest first. 257 becomes 00 00 02 01 syncsafe and 00 00 01 01
    // plain. Below 128 the two forms are the same.
    const int bits = syncsafe ? 7 : 8;
    QByteArray bytes;
    for (int shift = 3 * bits; shift >= 0; shift -= bits)
        bytes.append(char(value >> shift & ((1u << bits) - 1)));
    return bytes;
}

// An ID3v2 frame: id, size, two flag bytes of zero, data. Version 2.4 writes the frame size
// syncsafe and 2.3 as a plain number, so the version given here must match the enclosing Tag once
// the data reaches 128 bytes.
QByteArray Frame(int version, const QByteArray &id, const QByteArray &data) {
    return id + Size32(quint32(data.size()), version == 4) + QByteArray(2, 0) + data;
}

// The ten-byte ID3v2 header and the frames, with revision and flags zero. The tag's size is
// syncsafe in both versions, unlike a frame's, and does not count the header itself.
QByteArray Tag(int version, const QByteArray &frames) {
    return "ID3" + QByteArray(1, char(version)) + QByteArray(2, 0) + Size32(quint32(frames.size()), true) +
           frames;
}

// A TXXX frame in Latin-1 (0), UTF-16 with a byte order mark (1) or UTF-8 (3).
QByteArray UserText(int version, const QString &description, const QString &value, int encoding = 3) {
    QByteArray data(1, char(encoding));
    // In UTF-16 each string has its own FF FE mark, and the text follows low byte first: "R" is 52
    // 00. Here the value is closed by two zero bytes as well, while the single-byte branch below
    // ends it with the frame.
    if (encoding == 1) {
        for (const QString &text : {description, value}) {
            data += "\xff\xfe";
            for (QChar c : text)
                data += QByteArray(1, char(c.unicode() & 0xff)) + char(c.unicode() >> 8);
            data += QByteArray(2, 0);
        }
    } else {
        data += (encoding == 0 ? description.toLatin1() : description.toUtf8()) + '\0' +
                (encoding == 0 ? value.toLatin1() : value.toUtf8());
    }
    return Frame(version, "TXXX", data);
}

// An RVA2 frame with the master volume's adjustment and, if bits > 0, its 16-bit peak.
QByteArray Volume(const QByteArray &identification, double gain, int bits, quint16 peak) {
    // RVA2 stores the adjustment as a signed 16-bit number of 1/512 dB, high byte first. A gain of
    // -4.5 gives -2304, written F7 00; 2.0 gives 1024, written 04 00. The gain has to stay within
    // about 64 dB either way to fit.
    const auto adjustment = quint16(qint16(std::lround(gain * 512)));
    // The identification ends with a zero byte; then come channel type 1 (master volume), the
    // adjustment and the number of peak bits. With bits at 0 no peak bytes follow and the peak
    // argument is not used.
    QByteArray data =
        identification + '\0' + char(1) + char(adjustment >> 8) + char(adjustment & 0xff) + char(bits);
    if (bits > 0)
        data += QByteArray(1, char(peak >> 8)) + char(peak & 0xff);
    return Frame(4, "RVA2", data);
}

// APE tags store their numbers low byte first, the opposite of Size32: 2000 becomes D0 07 00 00.
QByteArray Little32(quint32 value) {
    QByteArray bytes;
    for (int i = 0; i < 4; ++i)
        bytes.append(char(value >> (8 * i)));
    return bytes;
}

// An APE item: the value's length, the flags, the key closed by a zero byte, the value without
// one. The length does not count the key, so a reader has to find the zero byte before it can step
// over the value. Flags of 2 mark a binary value.
QByteArray ApeItem(const QByteArray &key, const QByteArray &value, quint32 flags = 0) {
    return Little32(quint32(value.size())) + Little32(flags) + key + '\0' + value;
}

// An APEv2 tag without a header: the items and the footer.
QByteArray ApeTag(const QList<QByteArray> &items, qint64 sizeChange = 0) {
    // The footer is 32 bytes: the 8-byte mark, four 32-bit numbers and 8 zero bytes. Its size
    // field counts the items and the footer, and that is where a reader finds the start of the
    // items. sizeChange falsifies this field alone and leaves the bytes as they are.
    const QByteArray body = items.join();
    return body + "APETAGEX" + Little32(2000) + Little32(quint32(body.size() + 32 + sizeChange)) +
           Little32(quint32(items.size())) + Little32(0) + QByteArray(8, 0);
}

// A figure of sox's stats effect for the whole file ("RMS lev dB", "Pk lev dB"); NaN when sox fails.
double SoxStat(const QString &path, const QString &name) {
    // sox prints its stats to standard error. With several channels the first number after the
    // name is the overall one, so the first word is enough. The NaN returned on failure makes
    // every comparison in the callers false, and their checks fail rather than pass by accident.
    const ProgramRun run = RunProgram(u"sox"_s, {path, u"-n"_s, u"stats"_s});
    for (const QString &line : QString::fromLatin1(run.standardError).split(u'\n')) {
        if (line.startsWith(name))
            return line.mid(name.size()).simplified().section(u' ', 0, 0).toDouble();
    }
    return NAN;
}

// Skips the chunk's id and size, eight bytes, and takes the rest of the file as 32-bit floats.
// This holds only while the samples are the last thing in the file, since the size field is not
// read.
QList<float> FloatSamples(const QByteArray &wav) {
    const QByteArray data = wav.mid(wav.indexOf("data") + 8);
    QList<float> values(data.size() / 4);
    std::memcpy(values.data(), data.constData(), size_t(values.size()) * 4);
    return values;
}

// The 16-bit samples of floating-point ones, rounded to the nearest (ties to even) and clipped.
QByteArray Pcm16(const QList<float> &values) {
    QByteArray bytes;
    for (float value : values) {
        // The range is one step shorter at the top: 1.0 scales to 32768 and is held at 32767,
        // while -1.0 fits as -32768. The clamp has to come before the conversion, since a value
        // outside the range cannot be converted to qint16.
        const auto sample = qint16(std::clamp(std::nearbyint(double(value) * 32768), -32768.0, 32767.0));
        bytes.append(char(sample & 0xff)).append(char(sample >> 8 & 0xff));
    }
    return bytes;
}

// An ID3v1 block is 128 bytes long: the three-letter mark and 125 more, here blanks.
QByteArray Id3v1() {
    return "TAG" + QByteArray(125, ' ');
}

using Value = std::optional<double>;
} // namespace

QString TestUtilsLoudness::makeMp3(const QString &name, const QString &source,
                                   const QStringList &lameOptions) {
    // Tests with several rows pass the same name each time; -y lets ffmpeg replace the earlier WAV
    // without asking.
    const QString wav = folder_.filePath(name + u".wav"_s);
    const QString mp3 = folder_.filePath(name + u".mp3"_s);
    const ProgramRun made =
        RunProgram(u"ffmpeg"_s, {u"-v"_s, u"error"_s, u"-y"_s, u"-f"_s, u"lavfi"_s, u"-i"_s, source, wav});
    const ProgramRun encoded = RunProgram(u"lame"_s, QStringList{u"--quiet"_s, u"-V"_s, u"2"_s} +
                                                         lameOptions + QStringList{wav, mp3});
    // lame is started even when ffmpeg failed, and an earlier WAV of the same name could still
    // encode well, so both exit codes have to be zero.
    return made.exitCode == 0 && encoded.exitCode == 0 ? mp3 : QString();
}

void TestUtilsLoudness::initTestCase() {
    QVERIFY(folder_.isValid());
    shortMp3_ = makeMp3(u"short"_s, u"sine=frequency=440:sample_rate=44100:duration=1"_s);
    QVERIFY(!shortMp3_.isEmpty());
    halfScaleMp3_ =
        makeMp3(u"half-scale"_s, u"aevalsrc=0.5*sin(2*PI*440*t)|0.5*sin(2*PI*440*t):s=44100:d=4"_s);
    QVERIFY(!halfScaleMp3_.isEmpty());
}

// Signals of the kinds a loudness meter is tested with: a steady tone at the reference level, broadband
// noise, a master driven into full scale (its MP3 peaks over it), a quiet piece whose level steps up and
// down.
void TestUtilsLoudness::measuresAsFfmpeg_data() {
    QTest::addColumn<QString>("source");
    // The stereo tone reads its own peak level: each sine's mean square lies 3.01 dB below its
    // peak, and adding the two channels' power brings 3.01 dB back. The commas are escaped because
    // a bare one would end the filter in ffmpeg's graph syntax.
    QTest::newRow("1 kHz tone at -23 dBFS, stereo 48 kHz (reads -23 LUFS)")
        << u"aevalsrc=pow(10\\,-23/20)*sin(2*PI*1000*t)|pow(10\\,-23/20)*sin(2*PI*1000*t):s=48000:d=20"_s;
    QTest::newRow("pink noise, mono 44.1 kHz") << u"anoisesrc=c=pink:r=44100:a=0.3:d=30:seed=7"_s;
    QTest::newRow("loud square-wave master, stereo 44.1 kHz")
        << u"aevalsrc=0.98*sgn(sin(2*PI*110*t))*(0.8+0.2*sin(2*PI*0.5*t))|0.98*sgn(sin(2*PI*165*t)):s=44100:d=20"_s;
    // The factor 0.25 lowers a channel by about 12 dB. The left changes every 4 seconds and the
    // right every 3, so the steps drift against each other and the loudness range has something to
    // measure.
    QTest::newRow("quiet piece with level steps, stereo 32 kHz")
        << u"aevalsrc=0.03*sin(2*PI*440*t)*if(lt(mod(t\\,8)\\,4)\\,1\\,0.25)|0.03*sin(2*PI*660*t)*if(lt(mod(t\\,6)\\,3)\\,1\\,0.25):s=32000:d=40"_s;
}

void TestUtilsLoudness::measuresAsFfmpeg() {
    QFETCH(QString, source);
    const QString mp3 = makeMp3(u"signal"_s, source);
    QVERIFY(!mp3.isEmpty());
    const ProgramRun run = RunUtils({u"--measure"_s, mp3});
    QVERIFY2(run.finished && run.exitCode == 0, run.standardError.constData());
    const QMap<QString, Figures> lines = MeasureLines(run.standardOutput);
    // One input gives one loudness line; an album line here would be an additional key and fail
    // the comparison.
    QCOMPARE(lines.keys(), QStringList{u"1"_s});
    CompareFigures(lines[u"1"_s], FfmpegFigures({mp3}, folder_.path()),
                   {u"integrated"_s, u"range"_s, u"sample-peak"_s, u"true-peak"_s, u"max-momentary"_s,
                    u"max-short-term"_s});
}

// The album's figures are its files' joint ones: ffmpeg measures the files played one after the other (of
// levels close enough that the windows across a file's end do not move the figures).
void TestUtilsLoudness::measuresAlbums() {
    const QString loud = makeMp3(
        u"album-loud"_s, u"anoisesrc=c=pink:r=44100:a=0.4:d=20:seed=1,aformat=channel_layouts=stereo"_s);
    const QString quiet = makeMp3(
        u"album-quiet"_s, u"anoisesrc=c=white:r=44100:a=0.1:d=10:seed=2,aformat=channel_layouts=stereo"_s);
    QVERIFY(!loud.isEmpty() && !quiet.isEmpty());
    const ProgramRun run = RunUtils({u"--measure"_s, loud, quiet});
    QVERIFY2(run.finished && run.exitCode == 0, run.standardError.constData());
    const QMap<QString, Figures> lines = MeasureLines(run.standardOutput);
    QCOMPARE(lines.keys(), (QStringList{u"1"_s, u"2"_s, u"album"_s}));
    // The same figures as for a single file, except that the range is left out.
    CompareFigures(
        lines[u"album"_s], FfmpegFigures({loud, quiet}, folder_.path()),
        {u"integrated"_s, u"sample-peak"_s, u"true-peak"_s, u"max-momentary"_s, u"max-short-term"_s});
    // The album is neither file alone: its loudness lies between theirs.
    const double first = lines[u"1"_s][u"integrated"_s];
    const double second = lines[u"2"_s][u"integrated"_s];
    const double album = lines[u"album"_s][u"integrated"_s];
    // The margin of 0.1 is as wide as the loudness tolerance, so an album figure that merely
    // repeats one of the two files cannot pass.
    QVERIFY2(album > std::min(first, second) + 0.1 && album < std::max(first, second) - 0.1,
             run.standardOutput.constData());
}

// A file that cannot be measured gets its failed line; the others and their album are still measured.
void TestUtilsLoudness::reportsWhatFails() {
    const QString junk = folder_.filePath(u"junk.mp3"_s);
    QVERIFY(WriteFile(junk, RandomBytes(20000, 7)));
    // The one good file stands between the two bad ones, so this shows that a failure neither
    // stops the run nor shifts the numbers of later inputs.
    const ProgramRun run = RunUtils({u"--measure"_s, folder_.filePath(u"missing.mp3"_s), shortMp3_, junk});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 1);
    const QStringList lines = QString::fromLatin1(run.standardOutput).split(u'\n', Qt::SkipEmptyParts);
    // A failed input has one line and a measured one two, loudness and replaygain; with the album
    // that makes 1 + 2 + 1 + 1 = 5.
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines[0], u"loudness 1 failed"_s);
    QVERIFY(lines[1].startsWith(u"loudness 2 integrated="_s));
    QVERIFY(lines[2].startsWith(u"replaygain 2 source=none"_s));
    QCOMPARE(lines[3], u"loudness 3 failed"_s);
    // Only input 2 could be measured, so the album has to repeat its figures exactly. section
    // drops the first two words, "loudness 2" and "loudness album", which differ.
    QCOMPARE(lines[4].section(u' ', 2), lines[1].section(u' ', 2));
    QVERIFY(HasLineStartingWith(run.standardError, u"Cannot measure"_s));

    // With no input at all the run fails as well, and nothing goes to standard output that a
    // reader of the lines could take for a result.
    const ProgramRun usage = RunUtils({u"--measure"_s});
    QCOMPARE(usage.exitCode, 1);
    QVERIFY(usage.standardOutput.isEmpty());
}

// The bytes in "before" and "after" go around the MP3, as ID3v2 stands at the start of a file and
// APEv2 at its end. An empty Value means that the figure must be absent, which is not the same as
// 0.
void TestUtilsLoudness::readsReplayGainTags_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<int>("source");
    QTest::addColumn<Value>("trackGain");
    QTest::addColumn<Value>("trackPeak");
    QTest::addColumn<Value>("albumGain");
    QTest::addColumn<Value>("albumPeak");
    const Value none;
    const int id3v2 = int(ReplayGainTags::Source::Id3v2Text);
    const int rva2 = int(ReplayGainTags::Source::Id3v2Volume);
    const int ape = int(ReplayGainTags::Source::Ape);
    const int noSource = int(ReplayGainTags::Source::None);
    const QByteArray all = UserText(4, u"REPLAYGAIN_TRACK_GAIN"_s, u"-6.48 dB"_s) +
                           UserText(4, u"REPLAYGAIN_TRACK_PEAK"_s, u"0.987654"_s) +
                           UserText(4, u"REPLAYGAIN_ALBUM_GAIN"_s, u"+1.25 dB"_s) +
                           UserText(4, u"REPLAYGAIN_ALBUM_PEAK"_s, u"1.043"_s);
    QTest::newRow("ID3v2.4 TXXX, all four") << Tag(4, all) << QByteArray() << id3v2 << Value(-6.48)
                                            << Value(0.987654) << Value(1.25) << Value(1.043);
    // The title frame has to be stepped over to reach the gain. Its data starts with a zero byte,
    // the encoding, so the length 5 is given; otherwise the literal would end there. The key and
    // the "DB" unit also show that case does not matter.
    QTest::newRow("ID3v2.3 TXXX in lower case, Latin-1, beside other frames")
        << Tag(3, Frame(3, "TIT2", QByteArray("\0Song", 5)) +
                      UserText(3, u"replaygain_track_gain"_s, u"-3.2 DB"_s, 0))
        << QByteArray() << id3v2 << Value(-3.2) << none << none << none;
    QTest::newRow("ID3v2.3 TXXX in UTF-16") << Tag(3, UserText(3, u"ReplayGain_Album_Gain"_s, u"2.5"_s, 1))
                                            << QByteArray() << id3v2 << none << none << Value(2.5) << none;
    // The 16-bit peak is scaled as the top half of a 32-bit one: 16384 * 65536 / 2147483647 is
    // just over 0.5. The album frame declares 0 peak bits, so its peak stays empty.
    QTest::newRow("RVA2 track and album")
        << Tag(4, Volume("track", -4.5, 16, 16384) + Volume("album", 2.0, 0, 0)) << QByteArray() << rva2
        << Value(-4.5) << Value(16384.0 * 65536 / 2147483647) << Value(2.0) << none;
    // The picture comes first, so the gain is found only by stepping over its 3000 bytes with the
    // item's length. The two keys are written in different case.
    const QByteArray apeItems =
        ApeTag({ApeItem("Cover Art (Front)", QByteArray(3000, '\xff'), 2),
                ApeItem("REPLAYGAIN_TRACK_GAIN", "-7.01 dB"), ApeItem("replaygain_track_peak", "0.5")});
    QTest::newRow("APEv2 before ID3v1, after a picture")
        << QByteArray() << apeItems + Id3v1() << ape << Value(-7.01) << Value(0.5) << none << none;
    QTest::newRow("APEv2 at the end")
        << QByteArray() << apeItems << ape << Value(-7.01) << Value(0.5) << none << none;
    // Both kinds of tag are present with different gains; the expected -6.48 is the ID3v2 one, and
    // nothing of the APE tag's -7.01 is mixed in.
    QTest::newRow("ID3v2 before APEv2")
        << Tag(4, all) << apeItems << id3v2 << Value(-6.48) << Value(0.987654) << Value(1.25) << Value(1.043);
    // Four ways to be refused: no number, a negative peak, a gain far out of range and a number
    // too large for a double. With no value left the source is expected as None, although the tag
    // itself is well formed.
    QTest::newRow("values that are no gain or peak")
        << Tag(4, UserText(4, u"REPLAYGAIN_TRACK_GAIN"_s, u"loud"_s) +
                      UserText(4, u"REPLAYGAIN_TRACK_PEAK"_s, u"-0.5"_s) +
                      UserText(4, u"REPLAYGAIN_ALBUM_GAIN"_s, u"-99 dB"_s) +
                      UserText(4, u"REPLAYGAIN_ALBUM_PEAK"_s, u"1e999"_s))
        << QByteArray() << noSource << none << none << none << none;
    // Adding 1 << 30 puts the start of the items about 1 GiB before the footer, far ahead of the
    // file's beginning, so the tag is expected to be ignored.
    QTest::newRow("APEv2 whose size lies")
        << QByteArray() << ApeTag({ApeItem("REPLAYGAIN_TRACK_GAIN", "-1 dB")}, 1 << 30) << noSource << none
        << none << none << none;
    // Written by hand because ApeItem puts in the true length: this item claims 5000 bytes of
    // value where 5 are present.
    QTest::newRow("APEv2 item running past the footer")
        << QByteArray() << ApeTag({Little32(5000) + Little32(0) + "REPLAYGAIN_TRACK_GAIN" + '\0' + "-1 dB"})
        << noSource << none << none << none << none;
    // After "track" and its zero byte come the channel type and one byte of the two-byte
    // adjustment, so the frame ends in the middle of the gain.
    QTest::newRow("RVA2 cut short") << Tag(4, Frame(4, "RVA2", QByteArray("track\0\x01\xfd", 8)))
                                    << QByteArray() << noSource << none << none << none << none;
    QTest::newRow("no tags") << QByteArray() << QByteArray() << noSource << none << none << none << none;
}

void TestUtilsLoudness::readsReplayGainTags() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    const QString path = folder_.filePath(u"tagged.mp3"_s);
    QVERIFY(WriteFile(path, before + ReadFile(shortMp3_) + after));
    InputFile input;
    QVERIFY(input.open(path.toStdString()));
    const ReplayGainTags tags = ReadReplayGainTags(input);
    QTEST(int(tags.From), "source");
    // Equal means both absent, or both present and within 1e-6. The first test also guards the
    // dereferences: once the two agree on has_value, a present read implies a present expected.
    // The margin absorbs rounding, as in the RVA2 peak's division.
    const auto same = [](const Value &read, const Value &expected) {
        return read.has_value() == expected.has_value() && (!read || std::abs(*read - *expected) < 1e-6);
    };
    QFETCH(Value, trackGain);
    QFETCH(Value, trackPeak);
    QFETCH(Value, albumGain);
    QFETCH(Value, albumPeak);
    QVERIFY(same(tags.TrackGain, trackGain));
    QVERIFY(same(tags.TrackPeak, trackPeak));
    QVERIFY(same(tags.AlbumGain, albumGain));
    QVERIFY(same(tags.AlbumPeak, albumPeak));
}

void TestUtilsLoudness::printsReplayGainLine() {
    const QString path = folder_.filePath(u"tagged-line.mp3"_s);
    const QByteArray tag = Tag(3, UserText(3, u"REPLAYGAIN_TRACK_GAIN"_s, u"-6.48 dB"_s) +
                                      UserText(3, u"REPLAYGAIN_TRACK_PEAK"_s, u"0.987654"_s));
    QVERIFY(WriteFile(path, tag + ReadFile(shortMp3_)));
    const ProgramRun run = RunUtils({u"--measure"_s, path});
    QCOMPARE(run.exitCode, 0);
    // The tag's peak is linear and the line gives it in dB: 20 * log10(0.987654) is -0.108,
    // printed as -0.11. The line breaks at both ends of the text make it match a whole line, so a
    // further field would fail the test.
    QVERIFY(run.standardOutput.contains(
        "\nreplaygain 1 source=id3v2 track-gain=-6.48 track-peak=-0.11 album-gain=none album-peak=none\n"));
}

void TestUtilsLoudness::appliesGain_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<double>("gain");
    QTest::addColumn<bool>("plainRounding"); // the 16-bit samples are the gained floats rounded, no dither
    QTest::newRow("-6 dB, 16 bits (dithered)")
        << u"stereo-44k-cbr128.mp3"_s << QStringList() << -6.0 << false;
    QTest::newRow("-6 dB, 16 bits without dither")
        << u"stereo-44k-cbr128.mp3"_s << QStringList{u"--no-dither"_s} << -6.0 << true;
    QTest::newRow("+5.5 dB, 24 bits")
        << u"stereo-48k-abr-tagged.mp3"_s << QStringList{u"--pcm24"_s} << 5.5 << false;
    QTest::newRow("-20.25 dB, float, resampled to mono")
        << u"stereo-44k-cbr128.mp3"_s << QStringList{u"--float"_s, u"--rate"_s, u"48000"_s, u"--mono"_s}
        << -20.25 << false;
    QTest::newRow("+0.5 dB, 16 bits, mono on both channels")
        << u"mono-22k-vbr.mp3"_s << QStringList{u"--stereo"_s} << 0.5 << false;
}

// sox measures the gained decode the gain louder than the one without (the same other options); the check
// takes it for complete with the same gain only.
void TestUtilsLoudness::appliesGain() {
    QFETCH(QString, file);
    QFETCH(QStringList, options);
    QFETCH(double, gain);
    QFETCH(bool, plainRounding);
    if (QStandardPaths::findExecutable(u"sox"_s).isEmpty())
        QSKIP("sox is not installed");
    QTemporaryDir folder;
    const QString input = FixturePath(file);
    const QString plain = folder.filePath(u"plain.wav"_s);
    const QString gained = folder.filePath(u"gained.wav"_s);
    // Added to the row's options rather than replacing them: the plain decode then differs from
    // this one by the gain alone, and whatever resampling or mixing does to the level cancels out
    // in the difference.
    const QStringList gainOptions = options + QStringList{u"--gain"_s, QString::number(gain)};
    QCOMPARE(RunUtils(options + QStringList{u"--decode"_s, input, plain}).exitCode, 0);
    const ProgramRun run = RunUtils(gainOptions + QStringList{u"--decode"_s, input, gained});
    QCOMPARE(run.exitCode, 0);
    const double difference = SoxStat(gained, u"RMS lev dB"_s) - SoxStat(plain, u"RMS lev dB"_s);
    QVERIFY2(std::abs(difference - gain) < 0.02, qPrintable(QString::number(difference)));
    if (plainRounding) {
        const QString floats = folder.filePath(u"gained-float.wav"_s);
        QCOMPARE(RunUtils(gainOptions + QStringList{u"--float"_s, u"--decode"_s, input, floats}).exitCode, 0);
        // The float decode with the same gain shows the values before they are cut to 16 bits.
        // Rounding them here must give the 16-bit file exactly, which can hold only without
        // dither.
        QVERIFY(ReadWav(gained).samples == Pcm16(FloatSamples(ReadFile(floats))));
    }
    const auto check = [&](const QStringList &checkOptions) {
        return RunUtils(checkOptions + QStringList{u"--check"_s, input, gained}).exitCode;
    };
    QCOMPARE(check(gainOptions), 0);
    QCOMPARE(check(options), 1);
    // A gain just 0.01 dB away must already be refused, so the file cannot pass for one decoded
    // with a neighbouring setting.
    QCOMPARE(check(options + QStringList{u"--gain"_s, QString::number(gain + 0.01)}), 1);
}

void TestUtilsLoudness::normalisesWithoutClipping_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("format"); // the option, or empty for 16 bits
    const QString loud =
        u"aevalsrc=0.98*sgn(sin(2*PI*110*t))*(0.8+0.2*sin(2*PI*0.5*t))|0.98*sgn(sin(2*PI*165*t)):s=44100:d=15"_s;
    // Quiet, with a loud click every two seconds: the ceiling, not the target, sets its gain.
    const QString dynamic =
        u"aevalsrc=0.01*sin(2*PI*440*t)+0.9*sin(2*PI*1000*t)*lt(mod(t\\,2)\\,0.005):s=44100:d=15"_s;
    // Two sources in three formats make six rows. The empty format adds no option, which leaves
    // the 16-bit default.
    for (const QString &format : {QString(), u"--pcm24"_s, u"--float"_s}) {
        QTest::addRow("loud square-wave master %s", qPrintable(format)) << loud << format;
        QTest::addRow("quiet piece with clicks %s", qPrintable(format)) << dynamic << format;
    }
}

// Normalised to -18 LUFS with a ceiling of -1 dBTP (the gain lowered where the true peak asks for it): ffmpeg
// measures the output at the target, or below it where the ceiling took some of the gain, its true peak at
// most the ceiling, and no sample reaches full scale (sox's peak; utils counts no clipped sample).
void TestUtilsLoudness::normalisesWithoutClipping() {
    QFETCH(QString, source);
    QFETCH(QString, format);
    if (QStandardPaths::findExecutable(u"sox"_s).isEmpty())
        QSKIP("sox is not installed");
    constexpr double Target = -18;
    constexpr double Ceiling = -1;
    const QString mp3 = makeMp3(u"normalised"_s, source);
    QVERIFY(!mp3.isEmpty());
    const Figures measured = MeasureLines(RunUtils({u"--measure"_s, mp3}).standardOutput)[u"1"_s];
    // A missing figure would read as 0 from the const map and give a plausible but wrong gain, so
    // both are required first.
    QVERIFY(measured.contains(u"integrated"_s) && measured.contains(u"true-peak"_s));
    const double wanted = Target - measured[u"integrated"_s];
    // The smaller gain satisfies both limits. A piece at -10 LUFS peaking at +1 dBTP wants -8 dB
    // and may have -2, so it gets -8; one at -30 LUFS peaking at -0.5 wants +12 but gets -0.5.
    const double gain = std::min(wanted, Ceiling - measured[u"true-peak"_s]);
    const QString output = folder_.filePath(u"normalised.wav"_s);
    const QStringList options = (format.isEmpty() ? QStringList() : QStringList{format}) +
                                QStringList{u"--gain"_s, QString::number(gain)};
    const ProgramRun run = RunUtils(options + QStringList{u"--decode"_s, mp3, output});
    QCOMPARE(run.exitCode, 0);
    // The count of clipped samples is looked for in the 16-bit and 24-bit decodes only.
    if (format != u"--float"_s)
        QVERIFY(HasLineStartingWith(run.standardError, u"clipped 0 samples"_s));
    const Figures result = FfmpegFigures({output}, folder_.path());
    qInfo("measured %.2f LUFS, %.2f dBTP; gain %.2f dB; output %.2f LUFS, %.2f dBTP",
          measured[u"integrated"_s], measured[u"true-peak"_s], gain, result[u"integrated"_s],
          result[u"true-peak"_s]);
    // With the peak tolerance the limit is -0.8 dBTP. If ffmpeg failed, the empty map reads as 0,
    // which lies above that, so the test fails here.
    QVERIFY(result[u"true-peak"_s] <= Ceiling + Tolerance(u"true-peak"_s));
    QVERIFY(SoxStat(output, u"Pk lev dB"_s) < Ceiling + 0.1);
    // The exact comparison works because std::min returns one of its two arguments unchanged. When
    // the target set the gain, the output must be within 0.5 LU of it; when the ceiling did, it
    // must be quieter.
    if (gain == wanted)
        QVERIFY(std::abs(result[u"integrated"_s] - Target) <= 0.5);
    else
        QVERIFY(result[u"integrated"_s] < Target);
}

void TestUtilsLoudness::appliesReplayGain_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<QString>("source"); // as the replaygain line names it
    QTest::addColumn<double>("gain");
    // The frames are built for version 2.4, yet one row puts them in a 2.3 tag. That works because
    // their data is shorter than 128 bytes, where both versions write the size alike.
    const auto text = [](const char *name, const char *value) {
        return UserText(4, QString::fromLatin1(name), QString::fromLatin1(value));
    };
    // The tagged peaks are the tone's own: 0.5 is -6.02 dBFS.
    const QByteArray track = text("REPLAYGAIN_TRACK_GAIN", "-3.00 dB") + text("REPLAYGAIN_TRACK_PEAK", "0.5");
    const QByteArray loudTrack =
        text("REPLAYGAIN_TRACK_GAIN", "+2.50 dB") + text("REPLAYGAIN_TRACK_PEAK", "0.5");
    const QByteArray album = text("REPLAYGAIN_ALBUM_GAIN", "+8.00 dB") + text("REPLAYGAIN_ALBUM_PEAK", "0.5");
    // The option and its mode have to stay the first two entries of each row's options:
    // appliesReplayGain cuts off exactly two to get the plain decode's options.
    const QStringList trackMode{u"--replaygain"_s, u"track"_s};
    const QStringList albumMode{u"--replaygain"_s, u"album"_s};
    QTest::newRow("track, below the ceiling") << trackMode << Tag(4, track + album) << u"track"_s << -3.0;
    // The peak is at -6.02 dBFS, so +8.00 would lift it to +1.98. A ceiling of -1 allows -1 + 6.02
    // = 5.02, and in the next row -3 allows 3.02.
    QTest::newRow("album, lowered to the default ceiling (-1 dBFS)")
        << albumMode << Tag(4, track + album) << u"album"_s << 5.02;
    QTest::newRow("album, lowered to -3 dBFS, 24 bits")
        << albumMode + QStringList{u"--ceiling"_s, u"-3"_s, u"--pcm24"_s} << Tag(4, track + album)
        << u"album"_s << 3.02;
    // Album mode falls back to the track's figures. +2.50 puts the peak at -3.52, still under the
    // default ceiling, so the gain stays whole; the row after this one sets -6, which leaves 0.02.
    QTest::newRow("album asked, only the track's in the tags")
        << albumMode << Tag(3, loudTrack) << u"track"_s << 2.5;
    QTest::newRow("track, lowered to -6 dBFS, float, resampled")
        << trackMode + QStringList{u"--ceiling"_s, u"-6"_s, u"--float"_s, u"--rate"_s, u"48000"_s}
        << Tag(4, loudTrack) << u"track"_s << 0.02;
    QTest::newRow("a gain without its peak: not lowered")
        << trackMode << Tag(4, text("REPLAYGAIN_TRACK_GAIN", "-7.5")) << u"track"_s << -7.5;
    QTest::newRow("only a peak: unchanged")
        << albumMode << Tag(4, text("REPLAYGAIN_TRACK_PEAK", "0.5")) << u"none"_s << 0.0;
    QTest::newRow("no tag: unchanged") << trackMode << QByteArray() << u"none"_s << 0.0;
}

// The gain of the tags, lowered so that the tagged peak stays at the ceiling: sox measures the decode that
// much louder than the plain one with the same other options, its peak there; the replaygain line tells
// it, and the check takes the file for complete with the same options only. Without a gain in the tags the
// samples are the plain decode's, byte for byte.
void TestUtilsLoudness::appliesReplayGain() {
    QFETCH(QStringList, options);
    QFETCH(QByteArray, tag);
    QFETCH(QString, source);
    QFETCH(double, gain);
    if (QStandardPaths::findExecutable(u"sox"_s).isEmpty())
        QSKIP("sox is not installed");
    QTemporaryDir folder;
    const QString input = folder.filePath(u"tagged.mp3"_s);
    QVERIFY(WriteFile(input, tag + ReadFile(halfScaleMp3_)));
    // Takes away --replaygain with its mode, then --ceiling with its value where present. What is
    // left, such as the rate or the sample format, has to be the same in both decodes for their
    // levels to be comparable.
    QStringList otherOptions = options.mid(2);
    if (const qsizetype ceiling = otherOptions.indexOf(u"--ceiling"_s); ceiling >= 0)
        otherOptions.remove(ceiling, 2);
    const QString plain = folder.filePath(u"plain.wav"_s);
    const QString gained = folder.filePath(u"gained.wav"_s);
    QCOMPARE(RunUtils(otherOptions + QStringList{u"--decode"_s, input, plain}).exitCode, 0);
    const ProgramRun run = RunUtils(options + QStringList{u"--decode"_s, input, gained});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = ConsoleLines(run.standardError).filter(u"replaygain "_s);
    QCOMPARE(lines.size(), 1);
    // The blank after the number belongs to the match: without it, a gain printed with further
    // digits would also pass.
    QVERIFY2(lines[0].startsWith(u"replaygain source="_s + source + u' ') &&
                 lines[0].contains(u" gain="_s + QString::number(gain, 'f', 2) + u' '),
             qPrintable(lines[0]));
    const double difference = SoxStat(gained, u"RMS lev dB"_s) - SoxStat(plain, u"RMS lev dB"_s);
    QVERIFY2(std::abs(difference - gain) < 0.02, qPrintable(QString::number(difference)));
    const double peak = SoxStat(gained, u"Pk lev dB"_s);
    // The tone peaks at -6.02 dBFS, so its new peak is that plus the gain: 5.02 gives -1.00, the
    // default ceiling. The margin of 0.15 dB allows for what MP3 coding does to the tone's peak.
    QVERIFY2(std::abs(peak - (-6.02 + gain)) < 0.15, qPrintable(QString::number(peak)));
    if (gain == 0)
        QVERIFY(ReadWav(gained).samples == ReadWav(plain).samples);
    const auto check = [&](const QStringList &checkOptions) {
        return RunUtils(checkOptions + QStringList{u"--check"_s, input, gained}).exitCode;
    };
    QCOMPARE(check(options), 0);
    // Without a gain both decodes hold the same samples, so the check accepts the file for the
    // plain options too; with one it must refuse them.
    QCOMPARE(check(otherOptions), gain == 0 ? 0 : 1);
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file has to be included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestUtilsLoudness)
#include "tst_utilsloudness.moc"
