/*
 * Compares the bytes of BuildWavHeader with headers put together here from small little-endian
 * pieces, and tests where WavLayoutFor changes from RIFF to RF64. Each row of buildsHeaders_data
 * gives the arguments and the full expected header, with its sizes written as sums that can be
 * followed by hand. Fmt and Le build those headers without using the code under test, so an error
 * there cannot hide itself.
 */
#include "WavHeader.h"

#include <QByteArray>
#include <QTest>
#include <QtEndian>

// The WAV headers the decoder writes, field by field, for each sample format in both layouts (RF64 needs
// over 4 GiB of audio, which the tests that run the decoder cannot reach).
class TestWavHeader : public QObject {
    Q_OBJECT
private slots:
    void buildsHeaders_data();
    void buildsHeaders();
    void choosesLayouts();
};

namespace {
// Only the first header.size bytes belong to the header; the array behind them may be larger.
QByteArray Bytes(const WavHeader &header) {
    return QByteArray(reinterpret_cast<const char *>(header.bytes.data()), qsizetype(header.size));
}

// The lowest size bytes of the value, low byte first: Le(1036, 4) is 0C 04 00 00.
QByteArray Le(quint64 value, int size) {
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes.append(char(value >> (8 * i)));
    return bytes;
}

// Tag 1 is integer PCM and 3 is float. The float form carries an extension size of zero, so its
// chunk counts 18 bytes instead of 16. For 44100 Hz, stereo, 16 bits, the block is 4 bytes and the
// byte rate 176400.
QByteArray Fmt(int tag, int channels, quint32 rate, int bytesPerSample, bool withSize) {
    const int align = channels * bytesPerSample;
    return "fmt " + Le(withSize ? 18 : 16, 4) + Le(quint64(tag), 2) + Le(quint64(channels), 2) + Le(rate, 4) +
           Le(quint64(rate) * quint64(align), 4) + Le(quint64(align), 2) +
           Le(quint64(8 * bytesPerSample), 2) + (withSize ? Le(0, 2) : QByteArray());
}
} // namespace

void TestWavHeader::buildsHeaders_data() {
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("samples");
    QTest::addColumn<quint64>("dataBytes");
    // Bytes that follow the samples, a pad byte included. They count in the RIFF size but not in
    // the data chunk's.
    QTest::addColumn<quint64>("trailing");
    QTest::addColumn<QByteArray>("before"); // a chunk before the data chunk
    QTest::addColumn<QByteArray>("expected");
    const QByteArray bext = "bext" + Le(6, 4) + "abcdef";
    // The remainder is 8, so this is 4999999992, which is above the 32-bit limit and divides by
    // frames of 3, 4 and 8 bytes.
    const quint64 big = 5'000'000'000ULL - 5'000'000'000ULL % 24; // whole sample frames of every format
    // The 36 bytes on top of the data are "WAVE" (4), the fmt chunk (24) and the data chunk's head
    // (8).
    QTest::newRow("16-bit RIFF, as ever")
        << int(WavLayout::Riff) << int(SampleFormat::Pcm16) << quint64(1000) << quint64(0) << QByteArray()
        << QByteArray("RIFF" + Le(1036, 4) + "WAVE" + Fmt(1, 2, 44100, 2, false) + "data" + Le(1000, 4));
    QTest::newRow("24-bit RIFF, odd data, pad and tags after it")
        << int(WavLayout::Riff) << int(SampleFormat::Pcm24) << quint64(999) << quint64(1 + 200)
        << QByteArray()
        << QByteArray("RIFF" + Le(36 + 999 + 201, 4) + "WAVE" + Fmt(1, 1, 48000, 3, false) + "data" +
                      Le(999, 4));
    // Float adds 2 bytes to fmt and a fact chunk of 12, so 36 becomes 50. fact holds the sample
    // frames: 8000 / 8 = 1000.
    QTest::newRow("float RIFF") << int(WavLayout::Riff) << int(SampleFormat::Float32) << quint64(8000)
                                << quint64(0) << QByteArray()
                                << QByteArray("RIFF" + Le(50 + 8000, 4) + "WAVE" + Fmt(3, 2, 44100, 4, true) +
                                              "fact" + Le(4, 4) + Le(1000, 4) + "data" + Le(8000, 4));
    // The 32-bit sizes are all ones and the real ones stand in ds64: file size, data size, sample
    // frames, then an empty table. That chunk takes 36 bytes, hence 72 instead of 36.
    QTest::newRow("16-bit RF64") << int(WavLayout::Rf64) << int(SampleFormat::Pcm16) << big << quint64(0)
                                 << QByteArray()
                                 << QByteArray("RF64" + Le(0xffffffff, 4) + "WAVE" + "ds64" + Le(28, 4) +
                                               Le(72 + big, 8) + Le(big, 8) + Le(big / 4, 8) + Le(0, 4) +
                                               Fmt(1, 2, 44100, 2, false) + "data" + Le(0xffffffff, 4));
    // The bext chunk is 8 + 6 = 14 bytes and stands between fmt and data; the final 1 is the pad
    // byte after 999 bytes of samples.
    QTest::newRow("24-bit RIFF with a bext chunk")
        << int(WavLayout::Riff) << int(SampleFormat::Pcm24) << quint64(999) << quint64(1) << bext
        << QByteArray("RIFF" + Le(36 + 14 + 999 + 1, 4) + "WAVE" + Fmt(1, 1, 48000, 3, false) + bext +
                      "data" + Le(999, 4));
    QTest::newRow("float RF64 with a bext chunk")
        << int(WavLayout::Rf64) << int(SampleFormat::Float32) << big << quint64(0) << bext
        << QByteArray("RF64" + Le(0xffffffff, 4) + "WAVE" + "ds64" + Le(28, 4) + Le(86 + 14 + big, 8) +
                      Le(big, 8) + Le(big / 8, 8) + Le(0, 4) + Fmt(3, 2, 44100, 4, true) + "fact" + Le(4, 4) +
                      Le(0xffffffff, 4) + bext + "data" + Le(0xffffffff, 4));
    QTest::newRow("float RF64 with tags")
        << int(WavLayout::Rf64) << int(SampleFormat::Float32) << big << quint64(300) << QByteArray()
        << QByteArray("RF64" + Le(0xffffffff, 4) + "WAVE" + "ds64" + Le(28, 4) + Le(86 + big + 300, 8) +
                      Le(big, 8) + Le(big / 8, 8) + Le(0, 4) + Fmt(3, 2, 44100, 4, true) + "fact" + Le(4, 4) +
                      Le(0xffffffff, 4) + "data" + Le(0xffffffff, 4));
}

void TestWavHeader::buildsHeaders() {
    QFETCH(int, layout);
    QFETCH(int, samples);
    QFETCH(quint64, dataBytes);
    QFETCH(quint64, trailing);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, expected);
    const auto format = SampleFormat(samples);
    // Rate and channels follow from the format instead of being columns: 24-bit is mono at 48000
    // Hz, the others stereo at 44100. The Fmt calls in the rows have to agree with this.
    const WavFormat wav{format == SampleFormat::Pcm24 ? 48000u : 44100u,
                        quint16(format == SampleFormat::Pcm24 ? 1 : 2), format};
    const std::vector<unsigned char> chunk(before.begin(), before.end());
    QCOMPARE(Bytes(BuildWavHeader(WavLayout(layout), wav, dataBytes, trailing, chunk)).toHex(),
             expected.toHex());
}

// RIFF up to the last byte its 32-bit size can count, with the chunks after the samples counted too.
void TestWavHeader::choosesLayouts() {
    // The largest 16-bit data size that fits: with the 36 header bytes the RIFF size is exactly
    // 0xffffffff. One byte more, as data or as trailing chunks (-100 + 101), needs RF64. Float
    // headers are 14 bytes longer, so their limit lies 14 lower.
    const quint64 limit = 0xffffffffULL - 36;
    QCOMPARE(WavLayoutFor(SampleFormat::Pcm16, limit, 0), WavLayout::Riff);
    QCOMPARE(WavLayoutFor(SampleFormat::Pcm16, limit + 1, 0), WavLayout::Rf64);
    QCOMPARE(WavLayoutFor(SampleFormat::Pcm16, limit - 100, 101), WavLayout::Rf64);
    QCOMPARE(WavLayoutFor(SampleFormat::Float32, limit - 14, 0), WavLayout::Riff);
    QCOMPARE(WavLayoutFor(SampleFormat::Float32, limit - 13, 0), WavLayout::Rf64);
}

QTEST_GUILESS_MAIN(TestWavHeader)
#include "tst_wavheader.moc"
