/*
 * These tests build WAV files in memory, write them to temporary files and check the length worked
 * out from them. Small helpers nest the parts: numbers in little-endian order, chunks made of
 * them, and a RIFF frame around the chunks. One table covers WavPlayingTime, with sound files that
 * differ in layout, damaged headers and sizes around the memory limit. Two further tests set it
 * against WavSoundLength, which has no such limit and treats a data size of 0 differently.
 */
#include "platform/WavLength.h"

#include <QTemporaryFile>
#include <QTest>
#include <QtEndian>

namespace {

QByteArray le16(int value) {
    QByteArray bytes(2, '\0');
    qToLittleEndian<uint16_t>(static_cast<uint16_t>(value), bytes.data());
    return bytes;
}

// Takes 64 bits so that sizes up to 0xffffffff can be passed. Only the low 32 bits are stored.
QByteArray le32(int64_t value) {
    QByteArray bytes(4, '\0');
    qToLittleEndian<uint32_t>(static_cast<uint32_t>(value), bytes.data());
    return bytes;
}

// Adds no pad byte after a body of odd size. A caller that needs one appends it.
QByteArray chunk(const QByteArray &id, const QByteArray &body) {
    return id + le32(body.size()) + body;
}

// A PCM format chunk; its byte rate and block align are left 0, as players compute them.
QByteArray format(int channels, int frameRate, int bits) {
    return chunk("fmt ", le16(1) + le16(channels) + le32(frameRate) + le32(0) + le16(0) + le16(bits));
}

// The RIFF size counts the four letters of WAVE and all chunks, but not the eight bytes before
// them.
QByteArray riff(const QByteArray &chunks) {
    return "RIFF" + le32(4 + chunks.size()) + "WAVE" + chunks;
}

QByteArray wave(const QByteArray &formatChunk, int dataBytes) {
    return riff(formatChunk + chunk("data", QByteArray(dataBytes, '\x10')));
}

} // namespace

class TestWavLength : public QObject {
    Q_OBJECT
private slots:
    void playingTime_data() {
        QTest::addColumn<QByteArray>("content");
        // The file is made this long (sparse) after the content is written; 0 leaves it as it is.
        QTest::addColumn<qint64>("fileSize");
        // -1: no playing time.
        QTest::addColumn<int>("expectedMs");

        const QByteArray cdFormat = format(2, 44100, 16);
        // 44100 frames of 2 channels with 2 bytes each make 176400 bytes a second, hence 1000 ms.
        QTest::newRow("one second of CD sound") << wave(cdFormat, 176400) << qint64(0) << 1000;
        QTest::newRow("the shipped chime: mono 44.1 kHz, 23373 frames")
            << wave(format(1, 44100, 16), 2 * 23373) << qint64(0) << 530;
        QTest::newRow("24-bit samples take three bytes")
            << wave(format(2, 48000, 24), 288000) << qint64(0) << 1000;
        QTest::newRow("a list chunk before the data")
            << riff(cdFormat + chunk("LIST", "INFOISFT" + le32(4) + "tool") +
                    chunk("data", QByteArray(88200, 'x')))
            << qint64(0) << 500;
        // The body has three bytes, so a zero byte follows to reach an even offset. A reader that
        // did not skip it would look for the next chunk one byte too early and miss the data.
        QTest::newRow("an odd-sized chunk is followed by a pad byte")
            << riff(cdFormat + chunk("note", "abc") + '\0' + chunk("data", QByteArray(88200, 'x')))
            << qint64(0) << 500;
        // The header claims 60 seconds, but only 17640 bytes follow, a tenth of a second.
        QTest::newRow("data size beyond the end of the file: the bytes present count")
            << riff(cdFormat + "data" + le32(176400 * 60) + QByteArray(17640, 'x')) << qint64(0) << 100;
        // This size does not fit a signed 32-bit number and would turn negative there. The 1764
        // bytes present give 10 ms.
        QTest::newRow("data size 4 GiB - 1 with little present")
            << riff(cdFormat + "data" + le32(0xffffffffLL) + QByteArray(1764, 'x')) << qint64(0) << 10;
        // The headers take 44 bytes: 12 for the RIFF frame, 24 for the format chunk and 8 for the
        // data header. At one byte per frame and 8000 frames a second, the time is the data size
        // divided by 8000.
        QTest::newRow("sound data just within the memory limit")
            << riff(format(1, 8000, 8) + "data" + le32(largestSoundBytes)) << qint64(44 + largestSoundBytes)
            << static_cast<int>(largestSoundBytes * 1000 / 8000);
        QTest::newRow("sound data above the memory limit")
            << riff(format(1, 8000, 8) + "data" + le32(largestSoundBytes + 1))
            << qint64(44 + largestSoundBytes + 1) << -1;

        QTest::newRow("empty file") << QByteArray() << qint64(0) << -1;
        QTest::newRow("an MP3 file") << QByteArray("ID3\x04\0\0\0\0\0\0\xff\xfb\x90\x64", 14) << qint64(0)
                                     << -1;
        QTest::newRow("a RIFF file of another kind")
            << QByteArray("RIFF" + le32(16) + "AVI " + chunk("data", "1234")) << qint64(0) << -1;
        QTest::newRow("data before the format") << riff(chunk("data", "1234") + cdFormat) << qint64(0) << -1;
        QTest::newRow("no data chunk") << riff(cdFormat) << qint64(0) << -1;
        // The body ends after the frame rate, at 8 of the 16 bytes, so the sample width is not
        // there to be read.
        QTest::newRow("format chunk too short")
            << riff(chunk("fmt ", le16(1) + le16(2) + le32(44100)) + chunk("data", "1234")) << qint64(0)
            << -1;
        // A zero in any of these three fields would make the bytes per second zero, and the length
        // is a division by that.
        QTest::newRow("no channels") << wave(format(0, 44100, 16), 100) << qint64(0) << -1;
        QTest::newRow("frame rate 0") << wave(format(2, 0, 16), 100) << qint64(0) << -1;
        QTest::newRow("sample width 0") << wave(format(2, 44100, 0), 100) << qint64(0) << -1;
        // 30 bytes hold the RIFF frame, the chunk header and only 10 bytes of the format body.
        QTest::newRow("header cut inside the format chunk")
            << wave(cdFormat, 100).left(30) << qint64(0) << -1;
        QTest::newRow("a chunk size pointing past the end")
            << riff(cdFormat + "LIST" + le32(0x7fffffff) + chunk("data", "1234")) << qint64(0) << -1;
        // The chunks are well formed and sound data does follow, yet no time is expected: the
        // search has to give up after a bounded number of chunks.
        QByteArray manyChunks;
        for (int i = 0; i < 100000; ++i) {
            manyChunks += chunk("junk", QByteArray());
        }
        QTest::newRow("a long run of empty chunks before the data")
            << riff(cdFormat + manyChunks + chunk("data", "1234")) << qint64(0) << -1;
    }

    void playingTime() {
        QFETCH(QByteArray, content);
        QFETCH(qint64, fileSize);
        QFETCH(int, expectedMs);
        QTemporaryFile file;
        QVERIFY(file.open());
        QCOMPARE(file.write(content), content.size());
        if (fileSize > 0) {
            QVERIFY(file.resize(fileSize));
        }
        // After the write the file position is not at the start, so the function has to seek for
        // itself.
        const std::optional<std::chrono::milliseconds> time = WavPlayingTime(file);
        QCOMPARE(time ? static_cast<int>(time->count()) : -1, expectedMs);
    }

    // A kept WAV file is measured whatever its size: only a sound to be played is held in memory.
    void soundLengthHasNoMemoryLimit() {
        QTemporaryFile file;
        QVERIFY(file.open());
        const QByteArray header = riff(format(2, 44100, 16) + "data" + le32(0xffffffffLL));
        QCOMPARE(file.write(header), header.size());
        // The file grows to an hour of CD sound without its bytes being written. Less is present
        // than the header claims, so the bytes present decide the length.
        QVERIFY(file.resize(header.size() + int64_t{176400} * 3600));
        QVERIFY(!WavPlayingTime(file));
        const std::optional<std::chrono::milliseconds> length = WavSoundLength(file);
        QVERIFY(length);
        QCOMPARE(length->count(), 3600 * 1000);
    }

    // A decoder ended before it finished its file leaves the data size 0: the samples written count, but
    // only for the length of a kept file, never for a sound to be played.
    void unfinishedFileCountsItsSamples() {
        QTemporaryFile file;
        QVERIFY(file.open());
        // The header says 0 while half a second of samples follows. Both functions get the same
        // open file, one after the other.
        const QByteArray content = riff(format(2, 44100, 16) + "data" + le32(0) + QByteArray(88200, 'x'));
        QCOMPARE(file.write(content), content.size());
        const std::optional<std::chrono::milliseconds> length = WavSoundLength(file);
        QVERIFY(length);
        QCOMPARE(length->count(), 500);
        const std::optional<std::chrono::milliseconds> playing = WavPlayingTime(file);
        // A time of zero is still a result and differs from no time at all, so its presence is
        // checked first.
        QVERIFY(playing);
        QCOMPARE(playing->count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestWavLength)
#include "tst_wavlength.moc"
