/*
 * Runs the utils program on fixture files and compares the WAV files, console lines and exit codes
 * it leaves behind with values worked out separately. The anonymous namespace holds the tools: a
 * strict reader of RIFF chunks, a rounder that models the step from floating point to integer
 * samples, and builders that assemble ID3 tags byte by byte. A typical test decodes into a
 * temporary folder of its own, lets those helpers or sox, ffprobe or mpg123 read the result, and
 * compares. The test class has no fields, so the tests share no state and can run singly. Tests
 * that need an outside program skip themselves when it is not installed.
 */
#include "UtilsHarness.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstring>

using namespace Qt::StringLiterals;

// The sample formats beyond LAME's 16 bits, the clipping report, the input's tags in the WAV file and the
// check of an existing output: against the reference decodes, libmpg123's own floating-point output and what
// other programs read back.
class TestUtilsFormats : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs the slots by name: a slot ending in _data fills a table, and the slot without
    // the suffix runs once per row and reads its values with QFETCH. Renaming one of a pair means
    // renaming the other.
    void writesSampleFormats_data();
    void writesSampleFormats();
    void floatSamplesAreLibmpg123s();
    void reportsClipping_data();
    void reportsClipping();
    void checksOutputs_data();
    void checksOutputs();
    void checkAgreesWithDecodes_data();
    void checkAgreesWithDecodes();
    void writesRatesAndChannels_data();
    void writesRatesAndChannels();
    void unchangedSamplesStayExact_data();
    void unchangedSamplesStayExact();
    void copiesTags_data();
    void copiesTags();
    void survivesLyingTags_data();
    void survivesLyingTags();
    void otherProgramsReadTheFiles();
    void answersOptionLines_data();
    void answersOptionLines();
};

namespace {
// The chunks of a RIFF WAV file, each at most once, checked against the file's size.
struct Chunks {
    // Empty as long as the file is well-formed; tests check it before they trust the other two
    // fields.
    QString problem;
    // Identifiers in file order, with their padding spaces ("fmt ", "id3 "), so a test can compare
    // the whole layout with one list.
    QStringList order;
    // Contents by four-byte identifier, without the eight-byte chunk header and the pad byte. A
    // missing chunk reads as an empty array.
    QHash<QByteArray, QByteArray> data;
};

// Reads four bytes, lowest first: 24 00 00 00 is 36. It checks no bounds, so the caller must know
// that at + 4 lies within the array.
quint32 Number32(const QByteArray &bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// The two-byte counterpart for the fields of the "fmt " chunk, with the same precondition: at + 2
// must lie within the array.
quint16 Number16(const QByteArray &bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// Walks the file from chunk to chunk and stops at the first problem. What was read up to then is
// still returned, so callers must look at the problem field first.
Chunks ReadChunks(const QString &path) {
    Chunks chunks;
    const QByteArray bytes = ReadFile(path);
    // The size test comes first because Number32 in the next condition reads bytes 4 to 7
    // unchecked. The RIFF size leaves out the identifier and the size field itself, hence the 8: a
    // file of 1044 bytes must say 1036.
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        chunks.problem = u"no RIFF WAVE header"_s;
    else if (Number32(bytes, 4) != quint32(bytes.size() - 8))
        chunks.problem = u"RIFF size %1 for a file of %2 bytes"_s.arg(Number32(bytes, 4)).arg(bytes.size());
    // The RIFF identifier, its size and "WAVE" take 12 bytes; the first chunk header follows.
    qsizetype at = 12;
    // Needs a whole eight-byte chunk header. Fewer bytes left over end the loop and are caught by
    // the comparison after it.
    for (; chunks.problem.isEmpty() && at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = Number32(bytes, at + 4);
        // The size is widened before it is added, so a size near 4 GiB cannot wrap around and pass
        // as small. A repeated identifier counts as a problem because the hash can hold one chunk
        // of a name.
        if (at + 8 + qsizetype(size) > bytes.size() || chunks.data.contains(id))
            chunks.problem = u"chunk "_s + QString::fromLatin1(id) + u" too long or twice"_s;
        chunks.order << QString::fromLatin1(id);
        chunks.data.insert(id, bytes.mid(at + 8, size));
        // Chunks start at even offsets, so an odd size is followed by a pad byte that the size
        // leaves out: 5 bytes of data advance by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    // Catches up to seven stray bytes at the end, and also a missing pad byte after an odd last
    // chunk, since the position then lies one past the end of the file.
    if (chunks.problem.isEmpty() && at != bytes.size())
        chunks.problem = u"bytes after the last chunk"_s;
    return chunks;
}

// Takes the bytes as the machine's own floats, so it relies on a little-endian host. Copying
// avoids reading floats from an address that may not be aligned for them; one to three bytes at
// the end are dropped.
QList<float> Floats(const QByteArray &bytes) {
    QList<float> values(bytes.size() / 4);
    std::memcpy(values.data(), bytes.constData(), size_t(values.size()) * 4);
    return values;
}

// A floating-point sample as an integer of the given bits: rounded to nearest, ties to even, and clipped.
qint32 Rounded(float value, int bits, bool *clipped = nullptr) {
    // Full scale is 2^(bits - 1): 32768 for 16 bits, so 0.5 becomes 16384. A double holds each
    // 24-bit integer exactly, so the scaling adds no error of its own.
    const double scale = std::ldexp(1.0, bits - 1);
    // Ties go to even under the default rounding mode, which nearbyint follows: 0.5 becomes 0 and
    // 1.5 becomes 2. std::round would turn the first into 1 and break the byte-exact comparisons.
    const double rounded = std::nearbyint(double(value) * scale);
    // The range is lopsided: at 16 bits, -1.0 gives -32768 and fits, while +1.0 gives 32768 and is
    // limited to 32767.
    const double limited = std::clamp(rounded, -scale, scale - 1);
    // Judged after rounding: 32767.4 rounds to 32767 and is not clipped, 32767.5 rounds to 32768
    // and is. The count in reportsClipping depends on this order.
    if (clipped)
        *clipped = limited != rounded;
    return qint32(limited);
}

// Packs the samples as a WAV file holds them, low byte first: -2 at 24 bits becomes fe ff ff. The
// width must be a multiple of 8, as the inner loop writes whole bytes.
QByteArray AsIntegers(const QList<float> &values, int bits) {
    QByteArray bytes;
    for (float value : values) {
        const qint32 sample = Rounded(value, bits);
        for (int i = 0; i < bits / 8; ++i)
            bytes.append(char(sample >> (8 * i)));
    }
    return bytes;
}

// Puts the options before --decode, the order the program demands; the row "option after --decode"
// expects the other order to be refused. The exit code is left to the caller, since some tests
// decode damaged input on purpose.
ProgramRun Decode(const QStringList &options, const QString &input, const QString &output) {
    return RunUtils(options + QStringList{u"--decode"_s, input, output});
}

// Lists the MPEG files directly in the fixture folder, sorted by name so that the test rows keep a
// stable order. A new fixture there joins checkAgreesWithDecodes by itself.
QStringList FixtureNames() {
    return QDir(FixturePath({})).entryList({u"*.mp3"_s, u"*.mp2"_s}, QDir::Files, QDir::Name);
}

// --- ID3 tags built byte by byte ---

QByteArray BigEndian(quint32 value, int bytes) {
    QByteArray out;
    // Starts with the highest byte asked for: 6 in four bytes is 00 00 00 06. Bits above the
    // chosen width are dropped without notice.
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char(value >> (8 * i)));
    return out;
}

// ID3's size format of seven bits per byte, which keeps the top bit clear so that a size cannot
// look like an MPEG sync pattern. 300 = 2 * 128 + 44 becomes 00 00 02 2c. It holds 28 bits; higher
// ones are lost.
QByteArray Syncsafe(quint32 value) {
    const char bytes[] = {char(value >> 21 & 0x7f), char(value >> 14 & 0x7f), char(value >> 7 & 0x7f),
                          char(value & 0x7f)};
    return QByteArray(bytes, 4);
}

// A frame of an ID3v2 tag of the given version; version 2 takes three-letter identifiers.
QByteArray Id3Frame(int version, const QByteArray &id, const QByteArray &payload, quint8 storeFlags = 0) {
    // The version 2 frame header is six bytes, three of identifier and three of size. It has no
    // room for flags, so storeFlags has no effect here.
    if (version == 2)
        return id + BigEndian(quint32(payload.size()), 3) + payload;
    // Version 4 stores frame sizes syncsafe, version 3 as plain integers. The two agree below 128
    // and then part: 200 bytes are 00 00 01 48 in version 4 and 00 00 00 c8 in version 3.
    const QByteArray size =
        version == 4 ? Syncsafe(quint32(payload.size())) : BigEndian(quint32(payload.size()), 4);
    // Two flag bytes follow the size. The first stays zero; the second describes how the payload
    // is stored, such as 0x02 for an unsynchronised frame in version 4.
    return id + size + QByteArray(1, 0) + QByteArray(1, char(storeFlags)) + payload;
}

// Wraps the frames in the ten-byte tag header. The size is syncsafe in each version, unlike the
// frame sizes, and counts the body without the header, so padding or an extended header must
// already be part of the body.
QByteArray Id3Tag(int version, const QByteArray &body, quint8 flags = 0) {
    // Major version, revision 0, then the tag's flags: 0x80 for unsynchronised, 0x40 for an
    // extended header.
    const char versionAndFlags[] = {char(version), 0, char(flags)};
    return "ID3" + QByteArray(versionAndFlags, 3) + Syncsafe(quint32(body.size())) + body;
}

// Text payloads begin with a byte that names their encoding, 0 for Latin-1. The argument must
// already be Latin-1 bytes, as nothing is converted.
QByteArray Latin1Text(const QByteArray &text) {
    return QByteArray(1, 0) + text;
}

// Encoding byte 3 stands for UTF-8.
QByteArray Utf8Text(const QString &text) {
    return QByteArray(1, 3) + text.toUtf8();
}

// Builds UTF-16 in the forms ID3 knows: encoding 1 with a byte order mark, encoding 2 for
// big-endian without one. Little-endian text needs the mark, since otherwise nothing in the
// payload tells its byte order.
QByteArray Utf16Text(const QString &text, bool bigEndian, bool bom) {
    QByteArray bytes(1, char(bigEndian && !bom ? 2 : 1));
    if (bom)
        bytes += bigEndian ? QByteArray("\xfe\xff") : QByteArray("\xff\xfe");
    // Goes by UTF-16 code units, so a character outside the basic plane passes through as its two
    // surrogates. "A" in little-endian with a mark comes out as 01 ff fe 41 00.
    for (QChar c : text) {
        const ushort u = c.unicode();
        bytes += bigEndian ? QByteArray(1, char(u >> 8)) + char(u & 0xff)
                           : QByteArray(1, char(u & 0xff)) + char(u >> 8);
    }
    return bytes;
}

// Turns a payload made by one of the text builders into a comment payload. The encoding byte moves
// to the front and governs both the description and the text; the input must therefore hold at
// least that byte.
QByteArray Comment(const QByteArray &encodedText) {
    // encoding, language, an empty description, the text
    const char encoding = encodedText[0];
    // In UTF-16 the terminator of the empty description is two zero bytes, in the other encodings
    // one. A wrong width would shift the start of the text that follows.
    const bool wide = encoding == 1 || encoding == 2;
    QByteArray description = wide ? QByteArray(2, 0) : QByteArray(1, 0);
    // With encoding 1 the description is a string of its own and carries its own byte order mark.
    // It is copied from the text, so both have the same byte order.
    if (encoding == 1)
        description = encodedText.mid(1, 2) + QByteArray(2, 0); // a BOM, then the terminator
    return QByteArray(1, encoding) + "eng" + description + encodedText.mid(1);
}

// Inserts a zero byte after each 0xff.
QByteArray Unsynchronised(const QByteArray &bytes) {
    QByteArray out;
    for (char c : bytes) {
        out.append(c);
        // The cast matters where char is signed: the byte 0xff would then compare as -1 and not
        // match. The mark ff fe becomes ff 00 fe.
        if (quint8(c) == 0xff)
            out.append('\0');
    }
    return out;
}

// Builds the fixed 128-byte block: 3 for "TAG", three times 30, 4 for the year, 28 for the note
// and 3 more. Title and artist must fit in 30 bytes, as leftJustified pads but does not cut longer
// text.
QByteArray Id3v1(const QByteArray &title, const QByteArray &artist, quint8 track, quint8 genre) {
    QByteArray tag = "TAG" + title.leftJustified(30, '\0') + artist.leftJustified(30, '\0') +
                     QByteArray("Album v1").leftJustified(30, '\0') + "1999" +
                     QByteArray("Note").leftJustified(28, '\0');
    // The zero byte after the 28-byte note is what marks version 1.1 and makes the byte after it a
    // track number, not the end of a longer note.
    return tag + QByteArray(1, 0) + QByteArray(1, char(track)) + QByteArray(1, char(genre));
}

using Fields = QMap<QString, QString>;

// The INFO list's items, by their identifiers.
Fields InfoFields(const QByteArray &list) {
    // Items are collected in a sorted map, so comparing with the expected fields ignores their
    // order in the file. A chunk that is missing or of another list type gives an empty map.
    Fields fields;
    if (!list.startsWith("INFO"))
        return fields;
    // The items start after the four bytes of "INFO" and have the same eight-byte headers as
    // chunks.
    for (qsizetype at = 4; at + 8 <= list.size();) {
        const quint32 size = Number32(list, at + 4);
        const QByteArray value = list.mid(at + 8, size);
        // INFO values end in a zero byte, which their size includes. Just one is removed, so a
        // further zero stays in the value for survivesLyingTags to find; a value without a
        // terminator becomes a marker text that matches no expected field.
        fields.insert(QString::fromLatin1(list.mid(at, 4)),
                      value.endsWith('\0') ? QString::fromUtf8(value.chopped(1)) : u"(not terminated)"_s);
        // Items are padded to even length like chunks: "Artist" and its zero are 7 bytes, so the
        // next item starts 8 + 7 + 1 = 16 bytes on.
        at += 8 + size + (size & 1);
    }
    return fields;
}

} // namespace

// One row per reference decode, named after its file, so a failure tells which fixture it
// concerns.
void TestUtilsFormats::writesSampleFormats_data() {
    QTest::addColumn<ReferenceDecode>("reference");
    for (const ReferenceDecode &reference : ReferenceDecodes())
        QTest::newRow(qPrintable(reference.file)) << reference;
}

// The floating-point decode rounded to 16 bits is the reference decode (mpg123's 16-bit output); the 24-bit
// decode is the floating-point one rounded to 24 bits. Headers: 44 bytes for PCM; fmt of 18 bytes, fact and
// data for floating point.
void TestUtilsFormats::writesSampleFormats() {
    QFETCH(ReferenceDecode, reference);
    QTemporaryDir folder;
    const QString input = FixturePath(reference.file);
    const ProgramRun floatRun = Decode({u"--float"_s}, input, folder.filePath(u"float.wav"_s));
    const ProgramRun pcm24Run = Decode({u"--pcm24"_s}, input, folder.filePath(u"pcm24.wav"_s));
    QVERIFY(floatRun.finished && pcm24Run.finished);
    QCOMPARE(floatRun.exitCode, 0);
    QCOMPARE(pcm24Run.exitCode, 0);
    QVERIFY(HasLineStartingWith(floatRun.standardError, u"output: "_s + folder.filePath(u"float.wav"_s)));
    QVERIFY(floatRun.standardError.contains("(32 bit float, Microsoft WAVE)\n"));
    QVERIFY(pcm24Run.standardError.contains("(24 bit, Microsoft WAVE)\n"));

    const Chunks floatWav = ReadChunks(folder.filePath(u"float.wav"_s));
    QVERIFY2(floatWav.problem.isEmpty(), qPrintable(floatWav.problem));
    QCOMPARE(floatWav.order, (QStringList{u"fmt "_s, u"fact"_s, u"data"_s}));
    const QByteArray format = floatWav.data.value("fmt ");
    // The 16 bytes of a PCM format plus a two-byte extension size, which must be 0 as no extension
    // follows. Format code 3 is IEEE floating point, against 1 for PCM.
    QCOMPARE(format.size(), 18);
    QCOMPARE(Number16(format, 0), 3);
    QCOMPARE(Number16(format, 14), 32);
    QCOMPARE(Number16(format, 16), 0);
    const int channels = Number16(format, 2);
    // The block align is the size of one sample for each channel together: 4 bytes per channel
    // here, 3 in the 24-bit file.
    QCOMPARE(Number16(format, 12), 4 * channels);
    const QList<float> floats = Floats(floatWav.data.value("data"));
    // Reference lengths count sample frames, so the number of values is divided by the channels;
    // the fact chunk counts in the same unit.
    QCOMPARE(floats.size() / channels, reference.samples);
    QCOMPARE(qint64(Number32(floatWav.data.value("fact"), 0)), reference.samples);
    // Matching the reference hash after plain rounding ties the whole floating-point decode to the
    // 16-bit one: a single sample that rounds differently changes the hash.
    QCOMPARE(Sha256Hex(AsIntegers(floats, 16)), reference.sha256);

    const QByteArray pcm24 = ReadFile(folder.filePath(u"pcm24.wav"_s));
    const Chunks pcm24Wav = ReadChunks(folder.filePath(u"pcm24.wav"_s));
    QVERIFY2(pcm24Wav.problem.isEmpty(), qPrintable(pcm24Wav.problem));
    QCOMPARE(pcm24Wav.order, (QStringList{u"fmt "_s, u"data"_s}));
    // 12 bytes of RIFF header, 8 + 16 of format chunk and 8 of data header make 44, which puts the
    // "data" identifier at offset 36. An extended format chunk would move it.
    QCOMPARE(pcm24.mid(36, 4), "data"); // the 44-byte header
    QCOMPARE(Number16(pcm24Wav.data.value("fmt "), 0), 1);
    QCOMPARE(Number16(pcm24Wav.data.value("fmt "), 14), 24);
    QCOMPARE(Number16(pcm24Wav.data.value("fmt "), 12), 3 * channels);
    QVERIFY(pcm24Wav.data.value("data") == AsIntegers(floats, 24));
}

// The floating-point samples are libmpg123's own, as mpg123 writes them, with the same gapless cut.
void TestUtilsFormats::floatSamplesAreLibmpg123s() {
    const QString mpg123 = QStandardPaths::findExecutable(u"mpg123"_s);
    if (mpg123.isEmpty())
        QSKIP("mpg123 is not installed");
    for (const QString &file : {u"stereo-44k-cbr128.mp3"_s, u"mono-22k-vbr.mp3"_s, u"loud-square.mp3"_s}) {
        QTemporaryDir folder;
        const ProgramRun run = Decode({u"--float"_s}, FixturePath(file), folder.filePath(u"out.wav"_s));
        // With -s mpg123 writes bare samples to standard output, without any WAV header, which is
        // why they are compared with the contents of the data chunk alone.
        const ProgramRun theirs =
            RunProgram(mpg123, {u"-q"_s, u"-e"_s, u"f32"_s, u"-s"_s, FixturePath(file)});
        QVERIFY(run.finished && theirs.finished);
        QCOMPARE(run.exitCode, 0);
        // Without this, two empty outputs would count as equal and the comparison below would
        // prove nothing.
        QVERIFY(!theirs.standardOutput.isEmpty());
        QVERIFY2(ReadChunks(folder.filePath(u"out.wav"_s)).data.value("data") == theirs.standardOutput,
                 qPrintable(file));
    }
}

// The rows pair loud and quiet input with both integer widths, since the limit that counts as
// clipping lies at a different place for 16 and 24 bits.
void TestUtilsFormats::reportsClipping_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("bits");
    QTest::newRow("loud, 16 bits (with tags)") << "loud-square.mp3" << QStringList{u"--tags"_s} << 16;
    QTest::newRow("loud, 24 bits") << "loud-square.mp3" << QStringList{u"--pcm24"_s} << 24;
    QTest::newRow("quiet, 16 bits") << "stereo-44k-cbr128.mp3" << QStringList{u"--tags"_s} << 16;
    QTest::newRow("quiet, 24 bits") << "mono-8k-mpeg25.mp3" << QStringList{u"--pcm24"_s} << 24;
    // Resampled, a square wave overshoots: peaks between the samples of the input become samples.
    QTest::newRow("loud, resampled, 16 bits")
        << "loud-square.mp3" << QStringList{u"--rate"_s, u"48000"_s, u"--no-dither"_s} << 16;
    QTest::newRow("loud, mixed to mono, 24 bits")
        << "loud-square.mp3" << QStringList{u"--mono"_s, u"--pcm24"_s, u"--no-dither"_s} << 24;
}

// The count and the peak against those of the floating-point decode; the line comes after the last progress
// line, once.
void TestUtilsFormats::reportsClipping() {
    QFETCH(QString, file);
    QFETCH(QStringList, options);
    QFETCH(int, bits);
    QTemporaryDir folder;
    // The same samples in floating point: the options but the sample format, the tags and the dither.
    QStringList floatOptions = options;
    // Rate and channel options stay, because resampling and mixing change which samples exceed
    // full scale. The removed ones concern the file format or the last step to integers, which the
    // test computes itself.
    for (const QString &option : {u"--tags"_s, u"--pcm24"_s, u"--no-dither"_s})
        floatOptions.removeAll(option);
    const ProgramRun floatRun =
        Decode(floatOptions + QStringList{u"--float"_s}, FixturePath(file), folder.filePath(u"float.wav"_s));
    const ProgramRun run = Decode(options, FixturePath(file), folder.filePath(u"out.wav"_s));
    QVERIFY(floatRun.finished && run.finished);
    QCOMPARE(run.exitCode, 0);
    // Floating-point output can hold values above full scale, so that run must not report any
    // clipping.
    QVERIFY(!HasLineStartingWith(floatRun.standardError, u"clipped"_s));

    // Counts single samples, not sample frames: a stereo moment that clips on both channels adds
    // two. The peak is taken before limiting and may therefore exceed 1.
    qint64 clipped = 0;
    float peak = 0;
    for (float value : Floats(ReadChunks(folder.filePath(u"float.wav"_s)).data.value("data"))) {
        bool wasClipped = false;
        Rounded(value, bits, &wasClipped);
        clipped += wasClipped ? 1 : 0;
        peak = std::max(peak, std::fabs(value));
    }
    // Makes sure the loud rows really exercise clipping; otherwise a report of zero samples would
    // agree with a fixture that had become quiet.
    if (file.startsWith(u"loud"_s))
        QVERIFY(clipped > 1000 && peak > 1.1f);
    // The sign is printed for positive values too: a peak of 1.1 is 20 * log10(1.1) = 0.83, shown
    // as +0.8, and 0.5 is shown as -6.0. Silence has no finite level and is expected as -inf. The
    // line is due even when the count is 0.
    const QString expected = u"clipped %1 samples, peak %2 dBFS"_s.arg(clipped).arg(
        peak > 0 ? QString::asprintf("%+.1f", 20 * std::log10(double(peak))) : u"-inf"_s);
    const QStringList lines = ConsoleLines(run.standardError);
    // Comparing the filtered lines with a list of one proves both the text and that the report
    // appears a single time.
    QCOMPARE(lines.filter(u"clipped"_s), QStringList{expected});
    QCOMPARE(lines.last(), expected);
    QVERIFY(IsProgressLine(lines[lines.size() - 2]));
}

// Exit codes of the check as the rows expect them: 0 for a complete output, 1 for one that is
// missing, incomplete or of another kind, 2 when the input cannot be read. The change column names
// what is done to the output before checking; an empty one leaves it alone.
void TestUtilsFormats::checksOutputs_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("exitCode");
    const QString good = u"stereo-44k-cbr128.mp3"_s;
    // The empty option stands for the default, 16 bits. The same changes are made to each format
    // because their headers and sample sizes differ.
    for (const QString &option : {u"--pcm24"_s, u"--float"_s, QString()}) {
        const QStringList options = option.isEmpty() ? QStringList() : QStringList{option};
        const QByteArray name = option.isEmpty() ? "16 bits" : option.toLatin1();
        QTest::newRow(QByteArray(name + ": complete").constData()) << options << good << "" << 0;
        QTest::newRow(QByteArray(name + ": complete, with tags (ignored)").constData())
            << options + QStringList{u"--tags"_s} << good << "" << 0;
        QTest::newRow(QByteArray(name + ": one sample frame short").constData())
            << options << good << "cut" << 1;
        QTest::newRow(QByteArray(name + ": one sample frame too many").constData())
            << options << good << "extend" << 1;
        QTest::newRow(QByteArray(name + ": the header of a run that stopped").constData())
            << options << good << "stopped" << 1;
    }
    QTest::newRow("16-bit file checked as 24 bits")
        << QStringList{u"--pcm24"_s} << good << "decode 16 bits" << 1;
    QTest::newRow("24-bit file checked as float")
        << QStringList{u"--float"_s} << good << "decode 24 bits" << 1;
    QTest::newRow("float file checked as 16 bits") << QStringList() << good << "decode float" << 1;
    QTest::newRow("another input's decode")
        << QStringList() << u"stereo-48k-abr-tagged.mp3"_s << "other input" << 1;
    QTest::newRow("no output") << QStringList() << good << "delete" << 1;
    QTest::newRow("empty output") << QStringList() << good << "empty" << 1;
    QTest::newRow("not a WAV file") << QStringList() << good << "mp3" << 1;
    // In this row and the next two even the program's own output must not pass: the check has to
    // see from the input that no complete decode can come of it.
    QTest::newRow("damaged input, its output") << QStringList() << u"damaged.mp3"_s << "" << 1;
    QTest::newRow("format changes midway, its output")
        << QStringList() << u"rate-change-joined.mp3"_s << "" << 1;
    QTest::newRow("LAME tag before Layer I frames, its output")
        << QStringList() << u"../fuzz/regressions/utils/frames-without-samples.mp3"_s << "" << 1;
    QTest::newRow("no input") << QStringList() << u"missing.mp3"_s << "" << 2;
    QTest::newRow("input is a folder") << QStringList() << u"."_s << "" << 2;
}

// The output of --decode (with the same options), changed as the row says, then checked.
void TestUtilsFormats::checksOutputs() {
    QFETCH(QStringList, options);
    QFETCH(QString, input);
    QFETCH(QString, change);
    QFETCH(int, exitCode);
    QTemporaryDir folder;
    const QString output = folder.filePath(u"out.wav"_s);
    const QString inputPath = FixturePath(input);
    QStringList decodeOptions = options;
    // The output is decoded without tags but checked with --tags where the row has it. A passing
    // row thus shows that absent tags do not make an output incomplete.
    decodeOptions.removeAll(u"--tags"_s);
    // These rows decode in one sample format and check with the options of another, so the file is
    // intact but not what the options ask for.
    if (change.startsWith(u"decode "_s))
        decodeOptions = change == u"decode 24 bits"_s ? QStringList{u"--pcm24"_s}
                        : change == u"decode float"_s ? QStringList{u"--float"_s}
                                                      : QStringList();
    const QString decoded = change == u"other input"_s ? FixturePath(u"stereo-44k-cbr128.mp3"_s) : inputPath;
    // The result is deliberately not looked at: some rows use input that is missing or damaged,
    // and what the check makes of it is the subject here.
    Decode(decodeOptions, decoded, output);

    QByteArray bytes = ReadFile(output);
    // Offset of the first sample. The data header is 8 bytes long and starts at 36 in a PCM file
    // and at 50 in a floating-point one, so the samples start at 44 or 58.
    const qsizetype header = bytes.indexOf("data") + 8;
    // The block align lies at 12 + 8 + 12 = 32 in both layouts, as the longer floating-point
    // format chunk differs only at its end.
    const int blockAlign = Number16(bytes, 32);
    if (change == u"cut"_s || change == u"extend"_s) {
        // One sample frame less or more, the smallest error in length that keeps the channels
        // aligned: 4 bytes for 16-bit stereo, 6 for 24 bits, 8 for floating point.
        const qsizetype dataBytes =
            Number32(bytes, header - 4) + (change == u"cut"_s ? -blockAlign : blockAlign);
        bytes.resize(header + dataBytes);
        // The RIFF and data sizes are rewritten to match the new length. The check therefore
        // cannot find the fault by comparing these sizes with the file and has to know how long
        // the decode should be.
        qToLittleEndian<quint32>(quint32(bytes.size() - 8), bytes.data() + 4);
        qToLittleEndian<quint32>(quint32(dataBytes), bytes.data() + header - 4);
        if (bytes.mid(36, 4) == "fact")
            qToLittleEndian<quint32>(quint32(dataBytes / blockAlign), bytes.data() + 44);
    } else if (change == u"stopped"_s) {
        // Sizes as they stand before any sample is counted: a RIFF size that ends at the data
        // header, 36 for PCM, and a data size of 0. The samples themselves stay in the file behind
        // it.
        qToLittleEndian<quint32>(quint32(header - 8), bytes.data() + 4);
        qToLittleEndian<quint32>(0, bytes.data() + header - 4);
    } else if (change == u"empty"_s) {
        bytes.clear();
    } else if (change == u"mp3"_s) {
        // Puts the MPEG input itself in place of the output.
        bytes = ReadFile(inputPath);
    }
    if (change == u"delete"_s)
        QVERIFY(QFile::remove(output));
    else if (!change.isEmpty() && !change.startsWith(u"decode "_s) && change != u"other input"_s)
        QVERIFY(WriteFile(output, bytes));

    // Checks with the row's own options, not with those used for decoding, which may differ on
    // purpose.
    const ProgramRun run = RunUtils(options + QStringList{u"--check"_s, inputPath, output});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY(run.standardOutput.isEmpty());
    // A complete output is confirmed by the exit code alone; anything else gets exactly one line
    // of explanation.
    QCOMPARE(ConsoleLines(run.standardError).size(), exitCode == 0 ? 0 : 1);
}

void TestUtilsFormats::checkAgreesWithDecodes_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("option");
    for (const QString &file : FixtureNames()) {
        // Several options in one string are separated by single spaces, where the test splits
        // them. Values containing spaces cannot be used here.
        for (const QString &option :
             {u"--pcm24"_s, u"--float"_s, u"--tags"_s, u"--rate 44100"_s, u"--mono --rate 22050 --float"_s,
              u"--stereo --pcm24 --rate 96000"_s, u"--gain -3.5 --pcm24"_s})
            QTest::newRow(qPrintable(file + u" "_s + option)) << file << option;
    }
}

// Over every fixture (tags, junk, joined recordings, short sounds, damage): the check answers 0 for the
// output of a successful decode, 1 after a failed one, without decoding.
void TestUtilsFormats::checkAgreesWithDecodes() {
    QFETCH(QString, file);
    QFETCH(QString, option);
    QTemporaryDir folder;
    const QString output = folder.filePath(u"out.wav"_s);
    const QStringList options = option.split(u' ');
    const ProgramRun decode = Decode(options, FixturePath(file), output);
    const ProgramRun check = RunUtils(options + QStringList{u"--check"_s, FixturePath(file), output});
    QVERIFY(decode.finished && check.finished);
    // Any failure of the decode maps to 1, not to its own exit code. A mismatch either way
    // matters: a check that is too strict rejects finished files, one that is too lax accepts
    // broken ones.
    QCOMPARE(check.exitCode, decode.exitCode == 0 ? 0 : 1);
    // "Frame#" belongs to the progress lines of a decode, so its absence shows that the check did
    // not run one.
    QVERIFY(!check.standardError.contains("Frame#"));
}

void TestUtilsFormats::writesRatesAndChannels_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QString>("channels"); // the option, or empty for the input's channels
    QTest::addColumn<QString>("format");   // the option, or empty for 16 bits
    // The rows mix raising and lowering the rate with both channel changes and the three formats.
    // They include the outer rates 8000 and 192000 and an input of a few milliseconds, where
    // rounding the length matters most.
    const QList<std::tuple<QString, int, QString, QString>> rows{
        {u"mono-8k-mpeg25.mp3"_s, 192000, u"--stereo"_s, u"--float"_s},
        {u"mono-8k-mpeg25.mp3"_s, 11025, QString(), u"--pcm24"_s},
        {u"stereo-48k-abr-tagged.mp3"_s, 8000, u"--mono"_s, QString()},
        {u"stereo-48k-abr-tagged.mp3"_s, 44100, QString(), u"--float"_s},
        {u"stereo-44k-cbr128.mp3"_s, 48000, u"--mono"_s, u"--pcm24"_s},
        {u"stereo-44k-cbr128.mp3"_s, 192000, u"--stereo"_s, QString()},
        {u"mono-22k-vbr.mp3"_s, 44100, u"--stereo"_s, QString()},
        {u"mono-22k-vbr.mp3"_s, 8000, u"--mono"_s, u"--float"_s},
        {u"mono-then-stereo-joined.mp3"_s, 32000, u"--mono"_s, QString()},
        {u"short-5ms.mp3"_s, 192000, QString(), u"--pcm24"_s},
    };
    for (const auto &[file, rate, channels, format] : rows)
        QTest::addRow("%s to %d Hz %s %s", qPrintable(file), rate, qPrintable(channels), qPrintable(format))
            << file << rate << channels << format;
}

// What sox reads from the output: the chosen rate, channels and sample format, and the exact length, the
// default decode's sample count (mpg123's) times the ratio of the rates, rounded to the nearest (halves up).
// The check takes the output for complete with the same options and for incomplete with another rate or
// channel count.
void TestUtilsFormats::writesRatesAndChannels() {
    QFETCH(QString, file);
    QFETCH(int, rate);
    QFETCH(QString, channels);
    QFETCH(QString, format);
    const QString sox = QStandardPaths::findExecutable(u"sox"_s);
    if (sox.isEmpty())
        QSKIP("sox is not installed");
    QTemporaryDir folder;
    const QString output = folder.filePath(u"out.wav"_s);
    // The rate value must stay at index 1, because the check with another rate below replaces it
    // there.
    QStringList options{u"--rate"_s, QString::number(rate)};
    if (!channels.isEmpty())
        options << channels;
    if (!format.isEmpty())
        options << format;
    const ProgramRun run = Decode(options, FixturePath(file), output);
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    // A second decode without options supplies the input's own rate, channels and sample count.
    QCOMPARE(Decode({}, FixturePath(file), folder.filePath(u"plain.wav"_s)).exitCode, 0);
    const WavFile input = ReadWav(folder.filePath(u"plain.wav"_s));
    const qint64 samples = input.sampleFrames(); // the default decode, mpg123's samples
    // Integer rounding to nearest: adding half the divisor before dividing. 10 samples from 8000
    // to 11025 Hz would be 13.78; (2 * 10 * 11025 + 8000) / 16000 = 14. The sample count is 64
    // bits wide, so the product has room.
    const qint64 expected = (2 * samples * rate + input.rate) / (2 * qint64(input.rate));
    // sox --i prints one property per call followed by a newline, which is trimmed so the text can
    // be compared or converted. With -s it gives samples per channel, the unit of the expected
    // length.
    const auto soxSays = [&](const QString &what) {
        return RunProgram(sox, {u"--i"_s, what, output}).standardOutput.trimmed();
    };
    QCOMPARE(soxSays(u"-s"_s).toLongLong(), expected);
    QCOMPARE(soxSays(u"-r"_s).toInt(), rate);
    QCOMPARE(soxSays(u"-c"_s).toInt(), channels == u"--mono"_s     ? 1
                                       : channels == u"--stereo"_s ? 2
                                                                   : input.channels);
    QCOMPARE(soxSays(u"-e"_s), format == u"--float"_s ? "Floating Point PCM" : "Signed Integer PCM");
    QCOMPARE(soxSays(u"-b"_s).toInt(), format == u"--float"_s ? 32 : format == u"--pcm24"_s ? 24 : 16);

    const auto check = [&](const QStringList &checkOptions) {
        return RunUtils(checkOptions + QStringList{u"--check"_s, FixturePath(file), output}).exitCode;
    };
    QCOMPARE(check(options), 0);
    QStringList otherRate = options;
    // Picks a rate that surely differs from the row's: 48000 if that is 44100, otherwise 44100.
    otherRate[1] = QString::number(rate == 44100 ? 48000 : 44100);
    QCOMPARE(check(otherRate), 1);
    // Read from the output and not from the row, whose channel option may be empty; the opposite
    // option then always asks for something the file is not.
    const int outChannels = soxSays(u"-c"_s).toInt();
    QStringList otherChannels = options;
    // The old option has to go first, since --mono and --stereo together are refused as a wrong
    // command line and would not give the exit code 1 expected here.
    otherChannels.removeAll(channels);
    otherChannels << (outChannels == 1 ? u"--stereo"_s : u"--mono"_s);
    QCOMPARE(check(otherChannels), 1);
}

void TestUtilsFormats::unchangedSamplesStayExact_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("twice"); // a mono input on both channels
    QTest::newRow("its own rate") << u"stereo-44k-cbr128.mp3"_s << QStringList{u"--rate"_s, u"44100"_s}
                                  << false;
    QTest::newRow("its own rate, 8 kHz, 24 bits")
        << u"mono-8k-mpeg25.mp3"_s << QStringList{u"--rate"_s, u"8000"_s, u"--pcm24"_s} << false;
    QTest::newRow("stereo as stereo")
        << u"stereo-48k-abr-tagged.mp3"_s << QStringList{u"--stereo"_s} << false;
    QTest::newRow("mono as mono") << u"mono-22k-vbr.mp3"_s << QStringList{u"--mono"_s} << false;
    QTest::newRow("without dither") << u"stereo-44k-cbr128.mp3"_s << QStringList{u"--no-dither"_s} << false;
    QTest::newRow("mono on both channels") << u"mono-22k-vbr.mp3"_s << QStringList{u"--stereo"_s} << true;
    QTest::newRow("mono on both channels, its own rate")
        << u"mono-8k-mpeg25.mp3"_s << QStringList{u"--stereo"_s, u"--rate"_s, u"8000"_s} << true;
}

// Options that change no sample value leave the samples byte for byte as mpg123 decodes them, without dither
// (24 bits: the 16-bit reference is their top two bytes, as nothing was added below); a mono input on both
// channels of a stereo file is each of its samples twice.
void TestUtilsFormats::unchangedSamplesStayExact() {
    QFETCH(QString, file);
    QFETCH(QStringList, options);
    QFETCH(bool, twice);
    QTemporaryDir folder;
    const ProgramRun run = Decode(options, FixturePath(file), folder.filePath(u"out.wav"_s));
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    QByteArray samples = ReadWav(folder.filePath(u"out.wav"_s)).samples;
    // The stored hash covers 16-bit samples, so 24-bit rows are compared with the rounded
    // floating-point decode and end here.
    if (options.contains(u"--pcm24"_s)) {
        const ProgramRun floatRun = Decode({u"--float"_s}, FixturePath(file), folder.filePath(u"f.wav"_s));
        QCOMPARE(floatRun.exitCode, 0);
        QVERIFY(samples ==
                AsIntegers(Floats(ReadChunks(folder.filePath(u"f.wav"_s)).data.value("data")), 24));
        return;
    }
    // Steps through 16-bit stereo frames of four bytes, demands equal halves and keeps one: 34 12
    // 34 12 becomes 34 12. What remains can be hashed against the mono reference.
    if (twice) {
        QByteArray once;
        for (qsizetype at = 0; at + 4 <= samples.size(); at += 4) {
            QCOMPARE(samples.mid(at, 2), samples.mid(at + 2, 2));
            once += samples.mid(at, 2);
        }
        samples = once;
    }
    QCOMPARE(Sha256Hex(samples), ReferenceDecodeOf(file).sha256);
}

// The first two columns are bytes put before and after the MPEG stream, the places of ID3v2 and
// ID3v1. The others tell which INFO items and whether an "id3 " chunk must come out.
void TestUtilsFormats::copiesTags_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<bool>("id3Chunk");
    // The note sign has no place in Latin-1, so a wrong guess at the encoding or byte order cannot
    // yield this title.
    const QString title = u"Fünf Töne ♪"_s;
    const Fields full{{u"INAM"_s, title},         {u"IART"_s, u"Artist"_s}, {u"IPRD"_s, u"Album"_s},
                      {u"ITRK"_s, u"3/12"_s},     {u"ICRD"_s, u"2021"_s},   {u"IGNR"_s, u"Rock"_s},
                      {u"ICMT"_s, u"A comment"_s}};
    // Builds the same seven fields for any version and encoding, so the rows can share one
    // expected result. Version 2 has three-letter identifiers, and version 4 keeps the year in
    // TDRC where version 3 has TYER. The genre is given as "(17)" and must come out as "Rock".
    const auto frames = [&](int version,
                            const std::function<QByteArray(const QString &)> &text) -> QByteArray {
        const bool v2 = version == 2;
        return Id3Frame(version, v2 ? "TT2" : "TIT2", text(title)) +
               Id3Frame(version, v2 ? "TP1" : "TPE1", text(u"Artist"_s)) +
               Id3Frame(version, v2 ? "TAL" : "TALB", text(u"Album"_s)) +
               Id3Frame(version, v2 ? "TRK" : "TRCK", text(u"3/12"_s)) +
               Id3Frame(version,
                        v2             ? "TYE"
                        : version == 4 ? "TDRC"
                                       : "TYER",
                        text(u"2021"_s)) +
               Id3Frame(version, v2 ? "TCO" : "TCON", text(u"(17)"_s)) +
               Id3Frame(version, v2 ? "COM" : "COMM", Comment(text(u"A comment"_s)));
    };
    const auto utf16 = [](const QString &text) -> QByteArray { return Utf16Text(text, false, true); };
    const QByteArray picture = Id3Frame(
        3, "APIC", QByteArray(1, 0) + "image/png" + QByteArray(2, 0) + "\0" + RandomBytes(200000, 7));
    // The picture pushes the text frames some 200,000 bytes into the tag, where they are found
    // only by stepping over it by its size. The 500 zero bytes at the end are padding, which must
    // not be read as frames.
    QTest::newRow("ID3v2.3, UTF-16 with BOM, a picture first")
        << Id3Tag(3, picture + frames(3, utf16) + QByteArray(500, 0)) << QByteArray() << full << true;
    QTest::newRow("ID3v2.4, UTF-8, TDRC") << Id3Tag(4, frames(4, Utf8Text)) << QByteArray() << full << true;
    QTest::newRow("ID3v2.4, UTF-16BE")
        << Id3Tag(4, frames(4, [](const QString &t) { return Utf16Text(t, true, false); })) << QByteArray()
        << full << true;
    QTest::newRow("ID3v2.2, UTF-16 big-endian BOM")
        << Id3Tag(2, frames(2, [](const QString &t) { return Utf16Text(t, true, true); })) << QByteArray()
        << full << true;
    // The whole body is unsynchronised after its frames were built, so the frame sizes count the
    // bytes before insertion while the tag size counts them after it. The ff of each byte order
    // mark gives the scheme something to do.
    QTest::newRow("ID3v2.3, unsynchronised")
        << Id3Tag(3, Unsynchronised(frames(3, utf16)), 0x80) << QByteArray() << full << true;
    // Here each payload is unsynchronised before its frame is built, so in version 4 the frame
    // size includes the inserted zeros. A reader has to take the size first and remove the zeros
    // afterwards.
    QTest::newRow("ID3v2.4, frames unsynchronised")
        << Id3Tag(4, Id3Frame(4, "TIT2", Unsynchronised(utf16(title)), 0x02) +
                         Id3Frame(4, "TPE1", Unsynchronised(Utf16Text(u"Artist"_s, false, true)), 0x02))
        << QByteArray() << Fields{{u"INAM"_s, title}, {u"IART"_s, u"Artist"_s}} << true;
    // The version 3 size leaves out its own four bytes: 6 means 10 bytes in all.
    QTest::newRow("ID3v2.3, extended header")
        << Id3Tag(3, BigEndian(6, 4) + QByteArray(6, 0) + frames(3, utf16), 0x40) << QByteArray() << full
        << true;
    // The version 4 size is syncsafe and includes itself: 6 covers four bytes of size and two
    // more. Read by the version 3 rule, the first frame would be missed by four bytes.
    QTest::newRow("ID3v2.4, extended header")
        << Id3Tag(4, Syncsafe(6) + QByteArray("\x01\x00", 2) + frames(4, Utf8Text), 0x40) << QByteArray()
        << full << true;
    // The genre as a bare number, without the parentheses used in the other rows.
    QTest::newRow("ID3v2.3, Latin-1, genre number")
        << Id3Tag(3, Id3Frame(3, "TIT2", Latin1Text("Caf\xe9")) + Id3Frame(3, "TCON", Latin1Text("8")))
        << QByteArray() << Fields{{u"INAM"_s, u"Café"_s}, {u"IGNR"_s, u"Jazz"_s}} << true;
    // An ID3v1 tag fills the INFO list but gives no "id3 " chunk, which is reserved for ID3v2.
    QTest::newRow("ID3v1.1 only") << QByteArray() << Id3v1("Title v1 \xe9", "Artist v1", 7, 13)
                                  << Fields{{u"INAM"_s, u"Title v1 é"_s}, {u"IART"_s, u"Artist v1"_s},
                                            {u"IPRD"_s, u"Album v1"_s},   {u"ITRK"_s, u"7"_s},
                                            {u"ICRD"_s, u"1999"_s},       {u"IGNR"_s, u"Pop"_s},
                                            {u"ICMT"_s, u"Note"_s}}
                                  << false;
    // The older tag also has an album, a year, a note and a track, yet the title alone is
    // expected: the two tags are not merged.
    QTest::newRow("ID3v2 before ID3v1")
        << Id3Tag(3, Id3Frame(3, "TIT2", Latin1Text("From v2"))) << Id3v1("From v1", "", 1, 0)
        << Fields{{u"INAM"_s, u"From v2"_s}} << true;
    QTest::newRow("no tags") << QByteArray() << QByteArray() << Fields() << false;
}

// The INFO list and the "id3 " chunk (the first ID3v2 tag as it is), after the samples, which stay exactly
// those of a decode without tags.
void TestUtilsFormats::copiesTags() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(Fields, fields);
    QFETCH(bool, id3Chunk);
    QTemporaryDir folder;
    const QString input = folder.filePath(u"in.mp3"_s);
    QVERIFY(WriteFile(input, before + ReadFile(FixturePath(u"mono-22k-vbr.mp3"_s)) + after));
    const ProgramRun run = Decode({u"--tags"_s}, input, folder.filePath(u"out.wav"_s));
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    const Chunks wav = ReadChunks(folder.filePath(u"out.wav"_s));
    QVERIFY2(wav.problem.isEmpty(), qPrintable(wav.problem));
    QCOMPARE(Sha256Hex(wav.data.value("data")), ReferenceDecodeOf(u"mono-22k-vbr.mp3"_s).sha256);
    // The data header stays at offset 36, so tags do not lengthen the part of the file before the
    // samples.
    QCOMPARE(ReadFile(folder.filePath(u"out.wav"_s)).mid(36, 4), "data");
    QStringList order{u"fmt "_s, u"data"_s};
    // Chunks with nothing to hold are left out altogether, not written empty. If both are present,
    // LIST comes before "id3 ".
    if (!fields.isEmpty())
        order << u"LIST"_s;
    if (id3Chunk)
        order << u"id3 "_s;
    QCOMPARE(wav.order, order);
    QCOMPARE(InfoFields(wav.data.value("LIST")), fields);
    if (id3Chunk)
        QVERIFY(wav.data.value("id3 ") == before);
}

void TestUtilsFormats::survivesLyingTags_data() {
    QTest::addColumn<QByteArray>("tag");
    const QByteArray title = Id3Frame(3, "TIT2", Latin1Text("Title"));
    QByteArray frameTooLong = title;
    // Byte 7 is the lowest of the four size bytes after the identifier. The frame now claims 127
    // bytes but has 6.
    frameTooLong[7] = char(0x7f);
    QTest::newRow("frame longer than the tag") << Id3Tag(3, frameTooLong);
    QByteArray hugeFrame = Id3Frame(4, "TIT2", Latin1Text("Title"));
    // Four bytes of 7f are the largest syncsafe number, 2^28 - 1 or 268,435,455, in a tag of a few
    // bytes.
    hugeFrame.replace(4, 4, "\x7f\x7f\x7f\x7f");
    QTest::newRow("frame of 256 MiB") << Id3Tag(4, hugeFrame);
    // The size is 16 short of 2^32, so in 32-bit arithmetic adding it to an offset of 16 or more
    // wraps around to a small number that looks valid.
    QTest::newRow("extended header longer than the tag") << Id3Tag(3, BigEndian(0xfffffff0, 4) + title, 0x40);
    QTest::newRow("data length indicator only") << Id3Tag(4, Id3Frame(4, "TIT2", "\x00\x00", 0x01));
    QTest::newRow("compressed frame") << Id3Tag(3, Id3Frame(3, "TIT2", "\x00\x00\x00\x10xyz", 0x80));
    // The flag promises a byte after each 0xff, but here the data ends, so a reader that looks
    // ahead must check the bound.
    QTest::newRow("unsynchronised tag ending in 0xff") << Id3Tag(3, title + "\xff", 0x80);
    // After the byte order mark comes one byte, half a code unit.
    QTest::newRow("odd UTF-16") << Id3Tag(3, Id3Frame(3, "TIT2", QByteArray("\x01\xff\xfe\x41", 4)));
    // 00 d8 in little-endian is d800, the first half of a surrogate pair whose second half does
    // not come.
    QTest::newRow("lone surrogate") << Id3Tag(3, Id3Frame(3, "TIT2", QByteArray("\x01\xff\xfe\x00\xd8", 5)));
    // Three kinds of bad sequence: c3 without its continuation byte, f8, which cannot begin a
    // character, and ed a0 80, which encodes a surrogate.
    QTest::newRow("bad UTF-8") << Id3Tag(
        4, Id3Frame(4, "TIT2", QByteArray("\x03\xc3\x28\xf8\xa1\xed\xa0\x80", 8)));
    // The payload ends after the encoding byte, before the language and the description that a
    // comment should have.
    QTest::newRow("comment without text") << Id3Tag(3, Id3Frame(3, "COMM", QByteArray("\x01", 1)));
    // The parenthesis is not closed, and 999 lies beyond the list of genres.
    QTest::newRow("genre without number") << Id3Tag(3, Id3Frame(3, "TCON", Latin1Text("(999")));
}

// Tags whose sizes and texts lie: the decode succeeds, the WAV file is well-formed, and the tag is copied
// whole all the same.
void TestUtilsFormats::survivesLyingTags() {
    QFETCH(QByteArray, tag);
    QTemporaryDir folder;
    const QString input = folder.filePath(u"in.mp3"_s);
    QVERIFY(WriteFile(input, tag + ReadFile(FixturePath(u"mono-8k-mpeg25.mp3"_s))));
    const ProgramRun run = Decode({u"--tags"_s}, input, folder.filePath(u"out.wav"_s));
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    const Chunks wav = ReadChunks(folder.filePath(u"out.wav"_s));
    QVERIFY2(wav.problem.isEmpty(), qPrintable(wav.problem));
    QVERIFY(wav.data.value("id3 ") == tag);
    const Fields fields = InfoFields(wav.data.value("LIST"));
    // Which fields come out of such a tag is left open. Those that do must be properly terminated
    // and must not contain a zero, which would cut the text short for many readers.
    for (const QString &value : fields)
        QVERIFY(!value.contains(u'\0') && value != u"(not terminated)"_s);
}

// ffprobe shows the tags and reads the floating-point samples; sox reads all three sample formats, tags or
// not.
void TestUtilsFormats::otherProgramsReadTheFiles() {
    const QString ffprobe = QStandardPaths::findExecutable(u"ffprobe"_s);
    const QString sox = QStandardPaths::findExecutable(u"sox"_s);
    if (ffprobe.isEmpty() || sox.isEmpty())
        QSKIP("ffprobe or sox is not installed");
    QTemporaryDir folder;
    const QString input = folder.filePath(u"in.mp3"_s);
    const QByteArray tag =
        Id3Tag(3, Id3Frame(3, "TIT2", Utf8Text(u"Tïtle"_s)) + Id3Frame(3, "TPE1", Latin1Text("Artist")) +
                      Id3Frame(3, "TALB", Latin1Text("Album")) + Id3Frame(3, "TRCK", Latin1Text("3")) +
                      Id3Frame(3, "TYER", Latin1Text("2021")) + Id3Frame(3, "TCON", Latin1Text("Jazz")) +
                      Id3Frame(3, "COMM", Comment(Latin1Text("Note"))));
    QVERIFY(WriteFile(input, tag + ReadFile(FixturePath(u"stereo-44k-cbr128.mp3"_s))));
    for (const QString &option : {u"--pcm24"_s, u"--float"_s, QString()}) {
        const QString output = folder.filePath(u"out"_s + option + u".wav"_s);
        const QStringList options =
            option.isEmpty() ? QStringList{u"--tags"_s} : QStringList{option, u"--tags"_s};
        QCOMPARE(Decode(options, input, output).exitCode, 0);
        const ProgramRun soxRun = RunProgram(sox, {u"--i"_s, u"-s"_s, output});
        QCOMPARE(soxRun.exitCode, 0);
        // Samples per channel, two seconds at 44.1 kHz. It must be the same for the three formats,
        // and a reader that took the tag chunks for samples would count more.
        QCOMPARE(soxRun.standardOutput.trimmed(), "88200");
        // Errors alone are logged, and the report comes as JSON on standard output, so it can be
        // parsed without picking lines apart.
        const ProgramRun probe = RunProgram(ffprobe, {u"-v"_s, u"error"_s, u"-show_format"_s,
                                                      u"-show_streams"_s, u"-of"_s, u"json"_s, output});
        QCOMPARE(probe.exitCode, 0);
        const QJsonObject json = QJsonDocument::fromJson(probe.standardOutput).object();
        const QJsonObject tags = json.value(u"format"_s).toObject().value(u"tags"_s).toObject();
        QCOMPARE(tags.value(u"title"_s).toString(), u"Tïtle"_s);
        QCOMPARE(tags.value(u"artist"_s).toString(), u"Artist"_s);
        QCOMPARE(tags.value(u"album"_s).toString(), u"Album"_s);
        QCOMPARE(tags.value(u"track"_s).toString(), u"3"_s);
        QCOMPARE(tags.value(u"date"_s).toString(), u"2021"_s);
        QCOMPARE(tags.value(u"genre"_s).toString(), u"Jazz"_s);
        QCOMPARE(tags.value(u"comment"_s).toString(), u"Note"_s);
        // The codec name shows that ffprobe recognised the sample format from the header, not just
        // the number of bits.
        const QString codec =
            json.value(u"streams"_s).toArray().at(0).toObject().value(u"codec_name"_s).toString();
        QCOMPARE(codec, option == u"--float"_s   ? u"pcm_f32le"_s
                        : option == u"--pcm24"_s ? u"pcm_s24le"_s
                                                 : u"pcm_s16le"_s);
    }
}

// A wrong command line answers 1, or 2 if it contains --check, where 1 already means an incomplete
// output. The named files need not exist, since the command line is refused for its own sake.
void TestUtilsFormats::answersOptionLines_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("standardOutput");
    // The list is compared byte for byte, order included, so a new capability has to be added to
    // this row as well.
    QTest::newRow("capabilities")
        << QStringList{u"--capabilities"_s} << 0
        << QByteArray("pcm24\nfloat\ntags\ncheck\nfull\ncheck-"
                      "list\nrate\nmono\nstereo\nno-dither\nmeasure\ngain\nbext\nreplaygain\n");
    QTest::newRow("capabilities with more") << QStringList{u"--capabilities"_s, u"x"_s} << 1 << QByteArray();
    QTest::newRow("two sample formats")
        << QStringList{u"--pcm24"_s, u"--float"_s, u"--decode"_s, u"a.mp3"_s, u"b.wav"_s} << 1
        << QByteArray();
    QTest::newRow("option after --decode")
        << QStringList{u"--decode"_s, u"a.mp3"_s, u"b.wav"_s, u"--float"_s} << 1 << QByteArray();
    QTest::newRow("options without an action") << QStringList{u"--float"_s, u"--tags"_s} << 1 << QByteArray();
    QTest::newRow("check without paths") << QStringList{u"--float"_s, u"--check"_s} << 2 << QByteArray();
    QTest::newRow("check with one path too many")
        << QStringList{u"--check"_s, u"a.mp3"_s, u"b.wav"_s, u"c.wav"_s} << 2 << QByteArray();
    // 7999 and 192001 lie just outside the range, whose ends are used in writesRatesAndChannels.
    // The last value shows that the word after --rate is taken as its value even if it looks like
    // an option.
    for (const QString &rate : {u"7999"_s, u"192001"_s, u"44.1k"_s, u"+44100"_s, u""_s, u"--decode"_s})
        QTest::newRow(qPrintable(u"rate '"_s + rate + u"'"_s))
            << QStringList{u"--rate"_s, rate, u"--decode"_s, u"a.mp3"_s, u"b.wav"_s} << 1 << QByteArray();
    // Repeating an option is refused even when both values are the same.
    QTest::newRow("two rates") << QStringList{u"--rate"_s,  u"8000"_s,  u"--rate"_s, u"8000"_s,
                                              u"--check"_s, u"a.mp3"_s, u"b.wav"_s}
                               << 2 << QByteArray();
    // Besides values out of range, these are spellings a general number parser might accept, such
    // as 1e1 and nan, or might read in part, such as 3dB.
    for (const QString &gain : {u"96.5"_s, u"-97"_s, u"1e1"_s, u"nan"_s, u"+-3"_s, u"3dB"_s, u""_s})
        QTest::newRow(qPrintable(u"gain '"_s + gain + u"'"_s))
            << QStringList{u"--gain"_s, gain, u"--decode"_s, u"a.mp3"_s, u"b.wav"_s} << 1 << QByteArray();
    QTest::newRow("two gains") << QStringList{u"--gain"_s,  u"1"_s,     u"--gain"_s, u"1"_s,
                                              u"--check"_s, u"a.mp3"_s, u"b.wav"_s}
                               << 2 << QByteArray();
    // The modes are matched with their case: "track" is valid in the rows below, "Track" is not.
    for (const QString &mode : {u"Track"_s, u"both"_s, u""_s, u"--decode"_s})
        QTest::newRow(qPrintable(u"replaygain '"_s + mode + u"'"_s))
            << QStringList{u"--replaygain"_s, mode, u"--decode"_s, u"a.mp3"_s, u"b.wav"_s} << 1
            << QByteArray();
    QTest::newRow("two replaygain modes")
        << QStringList{u"--replaygain"_s, u"track"_s, u"--replaygain"_s, u"album"_s,
                       u"--check"_s,      u"a.mp3"_s, u"b.wav"_s}
        << 2 << QByteArray();
    QTest::newRow("replaygain and gain")
        << QStringList{u"--gain"_s,   u"1"_s,     u"--replaygain"_s, u"track"_s,
                       u"--decode"_s, u"a.mp3"_s, u"b.wav"_s}
        << 1 << QByteArray();
    QTest::newRow("ceiling without replaygain")
        << QStringList{u"--ceiling"_s, u"-1"_s, u"--decode"_s, u"a.mp3"_s, u"b.wav"_s} << 1 << QByteArray();
    // 0.5 is refused for being above 0 dB; the others are too low, carry a unit or are empty.
    for (const QString &ceiling : {u"0.5"_s, u"-97"_s, u"-1dB"_s, u""_s})
        QTest::newRow(qPrintable(u"ceiling '"_s + ceiling + u"'"_s))
            << QStringList{u"--replaygain"_s, u"album"_s, u"--ceiling"_s, ceiling,
                           u"--decode"_s,     u"a.mp3"_s, u"b.wav"_s}
            << 1 << QByteArray();
    QTest::newRow("mono and stereo") << QStringList{u"--mono"_s, u"--stereo"_s, u"--decode"_s, u"a.mp3"_s,
                                                    u"b.wav"_s}
                                     << 1 << QByteArray();
    QTest::newRow("rate without a value") << QStringList{u"--rate"_s} << 1 << QByteArray();
    // Expects 2 although the unknown option comes first, so the program must look for --check
    // before it settles the exit code.
    QTest::newRow("unknown option before check")
        << QStringList{u"--pcm32"_s, u"--check"_s, u"a.mp3"_s, u"b.wav"_s} << 2 << QByteArray();
}

void TestUtilsFormats::answersOptionLines() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, standardOutput);
    const ProgramRun run = RunUtils(arguments);
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, exitCode);
    // Refused lines have an empty expected output, so the explanation must go to standard error
    // and leave standard output clean for whoever parses it.
    QCOMPARE(run.standardOutput, standardOutput);
    if (exitCode != 0)
        QVERIFY(run.standardError.startsWith("utils: "));
}

// Runs the tests with a core application, so no display is needed. The moc file has to be included
// below because the class with Q_OBJECT is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(TestUtilsFormats)
#include "tst_utilsformats.moc"
