/*
 * Follows the decoder's text from raw bytes to a verdict, and the user's options on their way to
 * the decoder. BlockText decodes a block into a buffer the caller owns, TLineReader cuts it into
 * lines, and the line readers turn these into progress numbers, output failures or clip reports; a
 * failure then overrides what RunOutcomeOf would say of the run. In the other direction, settings
 * become command line switches and a list of needed capabilities, which is checked against the
 * names the decoder offers. The decoder itself is not started: its lines are written out in the
 * rows.
 */
#include "app/Settings.h"
#include "decode/ClipReport.h"
#include "decode/DecoderOutput.h"
#include "decode/DecoderSwitches.h"
#include "decode/OutputFailure.h"
#include "decode/RunVerdict.h"

#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;

using Numbers = QList<int>;

// Reading the decoder's console output: blocks into lines, line forms, frame numbers and percentages, the
// report of clipped samples; and what the options ask of the decoder.
class TestDecoderOutput : public QObject {
    Q_OBJECT
private slots:
    void splitsBlocks_data() {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QStringList{u"a"_s, u"b"_s};
        // A carriage return alone ends a line, since the decoder rewrites its progress in place.
        // The blanks before it stay part of the line.
        QTest::newRow("cr rewrites") << QByteArray("Frame#     1/10  \rFrame#     2/10  \r")
                                     << QStringList{u"Frame#     1/10  "_s, u"Frame#     2/10  "_s};
        QTest::newRow("lone lf") << QByteArray("a\nb") << QStringList{u"a"_s, u"b"_s};
        // LF followed by CR counts as two line ends, unlike CR LF, so an empty line lies between
        // "a" and "b".
        QTest::newRow("lf cr gives empty line") << QByteArray("a\n\rb") << QStringList{u"a"_s, u""_s, u"b"_s};
        // Text after the last line end is still handed out as a line, although the rest of it may
        // come with the next block.
        QTest::newRow("cut tail") << QByteArray("abc") << QStringList{u"abc"_s};
        // The explicit size 8 is needed because QByteArray would otherwise stop at the zero byte
        // itself. Everything after that byte is dropped, including the separate line "ef".
        QTest::newRow("zero byte ends block") << QByteArray("ab\0cd\nef", 8) << QStringList{u"ab"_s};
        QTest::newRow("empty") << QByteArray() << QStringList{};
        // CR LF, LF and CR make three ends and so three empty lines; no fourth line follows the
        // last end.
        QTest::newRow("only line ends") << QByteArray("\r\n\n\r") << QStringList{u""_s, u""_s, u""_s};
        QTest::newRow("invalid utf-8")
            << QByteArray("\xff\xfe\r\n") << QStringList{QString::fromUtf8("\xff\xfe")};
    }

    void splitsBlocks() {
        QFETCH(QByteArray, block);
        // The buffer held a longer text before: nothing of it may show.
        QString buffer(1000, u'x');
        // The text must be limited to what was decoded, not to the buffer's 1000 characters.
        // Next() gives views rather than strings, so the loop copies each line before keeping it.
        TLineReader reader(BlockText(block.constData(), int(block.size()), buffer));
        QStringList lines;
        // The optional tells an empty line, which is a value, from the end of the block, which is
        // none. Testing the view for emptiness would stop at the first blank line.
        while (const std::optional<QStringView> line = reader.Next()) {
            lines.append(line->toString());
        }
        QTEST(lines, "lines");
    }

    // The batch decodes blocks into memory of its own, as QString::fromLocal8Bit would.
    void decodesAsLocal8Bit_data() {
        // There is no column for the expected text: the slot asks QString::fromLocal8Bit for it,
        // so both sides use the local encoding of the machine the test runs on.
        QTest::addColumn<QByteArray>("block");
        QTest::newRow("ascii") << QByteArray("Frame#     1/10  \r");
        QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbfinput: x");
        // In UTF-8 decoding Qt drops one mark at the start and keeps a second as a character, so
        // stripping marks in a loop would differ.
        QTest::newRow("two byte order marks") << QByteArray("\xef\xbb\xbf\xef\xbb\xbf"
                                                            "x");
        // The last character takes four bytes in UTF-8 and two QChars, so neither bytes nor QChars
        // can be taken for a count of characters.
        QTest::newRow("multibyte") << QByteArray("input: caf\xc3\xa9 \xf0\x9f\x8e\xb5\n");
        // The literal is split because "b" and "c" are hex digits and would otherwise be read as
        // part of the escape before them. The bytes include an overlong form (c0 80) and an
        // encoded surrogate (ed a0 80), both invalid in UTF-8.
        QTest::newRow("invalid bytes") << QByteArray("a\xff\xfe\xc0\x80"
                                                     "b\xed\xa0\x80"
                                                     "c");
        // e2 82 begins a three-byte sequence. The CR that follows must survive as a character of
        // its own, or the line end would be lost.
        QTest::newRow("cut sequence before line end") << QByteArray("a\xe2\x82\r"
                                                                    "b");
        QTest::newRow("cut sequence at the end") << QByteArray("a\xf0\x9f\x8e");
    }

    void decodesAsLocal8Bit() {
        QFETCH(QByteArray, block);
        QString buffer;
        // The buffer starts out empty here, so BlockText has to make room in it without help from
        // the caller.
        QCOMPARE(BlockText(block.constData(), int(block.size()), buffer).toString(),
                 QString::fromLocal8Bit(block));
    }

    void lineForms() {
        // The match is case-sensitive and tied to the start of the line; one leading blank is
        // enough to miss.
        QVERIFY(IsBitstreamProblemLine(u"bitstream problem: resyncing..."));
        QVERIFY(!IsBitstreamProblemLine(u" bitstream problem: resyncing..."));
        QVERIFY(!IsBitstreamProblemLine(u"Bitstream problem:"));
        QVERIFY(IsInputLine(u"input:  song.mp3  (44.1 kHz, 2 channels, MPEG-1 Layer III)"));
        // The colon alone is not enough: without a blank after it the line does not count as an
        // input line.
        QVERIFY(!IsInputLine(u"input:song"));
        QVERIFY(IsFirstProgressLine(u"Frame#     1/1000  128 kbps"));
        // Frame 123456 begins with a 1 as well, so looking at the first digit would wrongly take
        // it for frame 1.
        QVERIFY(!IsFirstProgressLine(u"Frame#123456/1000"));
        // Control characters such as \x01 count as blank too, not just spaces and tabs.
        QVERIFY(IsBlankLine(u" \t\x01 "_s));
        QVERIFY(!IsBlankLine(u" x "));
    }

    void readsProgressNumbers_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<Numbers>("numbers");
        QTest::addColumn<int>("percent"); // -1: unchanged
        QTest::newRow("slash form half") << u"Frame#   500/1000   128 kbps"_s << Numbers{500, 1000} << 50;
        // 1234 of 5678 is 21.7 percent, which is rounded to 22 rather than cut to 21.
        QTest::newRow("bracket form") << u"Frame#  1234 [ 5678]"_s << Numbers{1234, 5678} << 22;
        QTest::newRow("last frame") << u"Frame#  1000/1000   128 kbps"_s << Numbers{1000, 1000} << 100;
        // Frame 0 gives no percentage instead of 0, so the value shown before stays.
        QTest::newRow("zero frame") << u"Frame#     0/1000   128 kbps"_s << Numbers{0, 1000} << -1;
        // A total of 0 must be caught before the division.
        QTest::newRow("zero total") << u"Frame#    10/0        "_s << Numbers{10, 0} << -1;
        // The results fit a total field seven characters wide after the slash: "1000   " reads as
        // 1000, but here the field is "99   12", which is no number and gives 0.
        QTest::newRow("total runs into bit rate") << u"Frame#    99/99   128 kbps"_s << Numbers{99, 0} << -1;
        // The total was cut from 1000 to 10. Nothing in the line shows that, but frame 500 lies
        // beyond 10, so no percentage comes out.
        QTest::newRow("cut head, total incomplete") << u"Frame#   500/10"_s << Numbers{500, 10} << -1;
        // With neither slash nor bracket the line still yields numbers, both 0, and the zero total
        // keeps the percentage unchanged.
        QTest::newRow("cut tail") << u"00   128 kbps"_s << Numbers{0, 0} << -1;
        QTest::newRow("no slash: first seven characters") << u"1234567 rest"_s << Numbers{0, 1234567} << -1;
        QTest::newRow("bracket without close") << u"Frame#  12 [ 34"_s << Numbers{12, 0} << -1;
        QTest::newRow("frame beyond total") << u"Frame#  1001/1000  "_s << Numbers{1001, 1000} << -1;
        // 1 of 8 is 12.5 percent. Rounding a half to the even neighbour gives 12, where rounding
        // it up would give 13.
        QTest::newRow("half rounds to even") << u"Frame#     1/8      "_s << Numbers{1, 8} << 12;
        // 99999999 times 100 is 9999999900, more than a 32-bit int holds, so the product needs a
        // wider type. The result, 99.999999, rounds to 100.
        QTest::newRow("large numbers do not wrap")
            << u"Frame#  99999999 [ 100000000]"_s << Numbers{99999999, 100000000} << 100;
        QTest::newRow("garbage") << QString(300000, QChar(u'/')) << Numbers{0, 0} << -1;
    }

    void readsProgressNumbers() {
        QFETCH(QString, line);
        QFETCH(Numbers, numbers);
        QFETCH(int, percent);
        const TProgressNumbers read = ReadProgressNumbers(line);
        QCOMPARE(read.frame, numbers[0]);
        QCOMPARE(read.total, numbers[1]);
        // A missing percentage becomes -1 so that it can be compared with the column;
        // ProgressPercent itself returns an empty optional.
        QCOMPARE(ProgressPercent(read).value_or(-1), percent);
    }

    // The decoder's reports of outputs it could not write, and what they make of a run that looked decoded.
    void readsOutputFailures_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<TOutputFailure>("failure");
        // The size the decoder says the whole file needs, or -1 where its line names none.
        QTest::addColumn<qint64>("wholeFile");
        // The file name contains a colon itself, so the first colon in the line cannot be taken as
        // the start of the error text.
        QTest::newRow("fuse refuses a colon")
            << u"Cannot write output file '/s/a:b.wav': Operation not permitted"_s
            << TOutputFailure::NameRefused << qint64(-1);
        QTest::newRow("vfat refuses a question mark")
            << u"Cannot write output file '/s/what?.wav': Invalid argument"_s << TOutputFailure::NameRefused
            << qint64(-1);
        QTest::newRow("another character set")
            << u"Cannot write output file '/s/\u00e9.wav': Invalid or incomplete multibyte or wide character"_s
            << TOutputFailure::NameRefused << qint64(-1);
        // The opening words are the same as in the refused names above; the error text after the
        // path makes the difference between NotCreated and NameRefused.
        QTest::newRow("read-only drive") << u"Cannot write output file '/s/a.wav': Read-only file system"_s
                                         << TOutputFailure::NotCreated << qint64(-1);
        // The drive can be full before a single byte is written. That is DriveFull as well, but
        // without a size, since this form of the line gives none.
        QTest::newRow("no room for the name")
            << u"Cannot write output file '/s/a.wav': No space left on device"_s << TOutputFailure::DriveFull
            << qint64(-1);
        // The number is picked from the middle of the line, with more text on both sides of it.
        QTest::newRow("full halfway") << u"Error writing output file '/s/a.wav': No space left on device; "
                                         u"the whole file needs 52918444 "
                                         u"bytes; the incomplete output file was deleted"_s
                                      << TOutputFailure::DriveFull << qint64(52918444);
        QTest::newRow("i/o error")
            << u"Error writing output file '/s/a.wav': Input/output error; the incomplete output file was "
               u"deleted"_s
            << TOutputFailure::WriteFailed << qint64(-1);
        // "File too large" is kept apart from a full drive.
        QTest::newRow("file too large for FAT")
            << u"Error writing output file '/s/a.wav': File too large; the incomplete output file was deleted"_s
            << TOutputFailure::WriteFailed << qint64(-1);
        QTest::newRow("not at the start of the line")
            << u" Cannot write output file 'a.wav': Invalid argument"_s << TOutputFailure::None << qint64(-1);
        QTest::newRow("input problem")
            << u"Cannot decode 'a.mp3': no MPEG audio found in it"_s << TOutputFailure::None << qint64(-1);
    }

    void readsOutputFailures() {
        QFETCH(QString, line);
        QFETCH(TOutputFailure, failure);
        QFETCH(qint64, wholeFile);
        const std::optional<TOutputReport> report = ReadOutputFailureLine(line);
        // Lines that are no failure report give an empty optional, which stands for None in the
        // column.
        QCOMPARE(report ? report->Failure : TOutputFailure::None, failure);
        if (!report) {
            return;
        }
        // Reason is the complete line, not just the error text after the path.
        QCOMPARE(report->Reason, line);
        QCOMPARE(report->WholeFileBytes, wholeFile);
        // The decoder's word decides, also over a run that reached its last frame and exited with 0.
        TRunFacts facts{true, true, false, true, 100000};
        // The same facts are judged as Decoded first, which proves that the later change of
        // outcome comes from outputFailure alone.
        QCOMPARE(RunOutcomeOf(facts), TRunOutcome::Decoded);
        facts.outputFailure = failure;
        // Only a full drive has an outcome of its own; the other failures in the rows all end as
        // NotWritten.
        QCOMPARE(RunOutcomeOf(facts),
                 failure == TOutputFailure::DriveFull ? TRunOutcome::DriveFull : TRunOutcome::NotWritten);
    }

    void estimatesTheRoomTheRestNeeds() {
        // 11000 * 5000 / 1000 = 55000. A negative first value or a second value of 0 gives no
        // estimate.
        QCOMPARE(SpaceNeededForRest(11000, 1000, 5000), std::optional<int64_t>(55000));
        QCOMPARE(SpaceNeededForRest(-1, 1000, 5000), std::nullopt);
        QCOMPARE(SpaceNeededForRest(11000, 0, 5000), std::nullopt);
        // The product of the two large values is 2 to the power of 124, far beyond 64 bits. It
        // must not wrap into a negative number, which would look like enough room.
        QVERIFY(*SpaceNeededForRest(int64_t(1) << 62, 1, int64_t(1) << 62) > 0);
    }

    void readsClipLines_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<qint64>("samples"); // -1: not a clip line
        QTest::addColumn<QString>("peak");
        // The peak stays text, with its sign and decimals as the decoder wrote them.
        QTest::newRow("clipped") << u"clipped 1234 samples, peak +1.2 dBFS"_s << qint64{1234} << u"+1.2"_s;
        QTest::newRow("none clipped") << u"clipped 0 samples, peak -3.0 dBFS"_s << qint64{0} << u"-3.0"_s;
        QTest::newRow("whole peak") << u"clipped 7 samples, peak 0 dBFS"_s << qint64{7} << u"0"_s;
        QTest::newRow("trailing blank")
            << u"clipped 7 samples, peak +0.1 dBFS \r"_s << qint64{7} << u"+0.1"_s;
        // Sixteen digits would still fit a qint64, so it is the length of the count that is
        // limited, not its value.
        QTest::newRow("count too long")
            << u"clipped 1234567890123456 samples, peak +1.2 dBFS"_s << qint64{-1} << QString();
        QTest::newRow("peak not a number")
            << u"clipped 1 samples, peak loud dBFS"_s << qint64{-1} << QString();
        QTest::newRow("negative count") << u"clipped -1 samples, peak +1.2 dBFS"_s << qint64{-1} << QString();
        QTest::newRow("inside another line")
            << u"note: clipped 1 samples, peak +1.2 dBFS"_s << qint64{-1} << QString();
        QTest::newRow("progress") << u"Frame#     1/10  "_s << qint64{-1} << QString();
    }

    void readsClipLines() {
        QFETCH(QString, line);
        QFETCH(qint64, samples);
        QFETCH(QString, peak);
        const std::optional<TClipReport> report = ReadClipLine(line);
        // "clipped 0 samples" is a valid report with a count of 0. A caller that wants to know
        // whether anything clipped must look at Samples, not just at whether there is a report.
        QCOMPARE(report.has_value(), samples >= 0);
        if (report) {
            QCOMPARE(report->Samples, samples);
            QCOMPARE(report->Peak, peak);
        }
    }

    void clipLogLineGroupsTheNumber() {
        // The grouping sign depends on the locale, so the expected text is built with QLocale()
        // too instead of a fixed "1,234,567".
        QCOMPARE(ClipLogLine(u"/m/a.mp3"_s, {1234567, u"+1.2"_s}),
                 u"\"/m/a.mp3\": "_s + QLocale().toString(qlonglong{1234567}) +
                     u" samples clipped (peak +1.2 dBFS)"_s);
    }

    // The default options run the decoder exactly as ever and ask it nothing.
    void decoderSwitches_data() {
        // The enums travel as ints and are cast back in the slot below, so each row must keep the
        // column order: a swapped pair of ints would go unnoticed by the compiler.
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("tags");
        QTest::addColumn<int>("ifExists");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<bool>("dither");
        QTest::addColumn<int>("loudness");
        QTest::addColumn<bool>("bext");
        QTest::addColumn<QStringList>("switches"); // of the decode and the check alike
        // A switch with a value takes two items in "switches" but one name here: "--rate", "44100"
        // needs "rate". QTEST compares the lists in order, so the order of the switches is fixed
        // too.
        QTest::addColumn<QStringList>("needed");
        constexpr int pcm16 = int(TWavFormat::Pcm16);
        constexpr int asIs = int(TChannels::AsIs);
        constexpr int ask = int(TIfWavExists::Ask);
        constexpr int plain = int(TLoudness::AsIs);
        QTest::newRow("defaults") << pcm16 << false << ask << 0 << asIs << true << plain << false
                                  << QStringList{} << QStringList{};
        QTest::newRow("replace needs nothing") << pcm16 << false << int(TIfWavExists::Replace) << 0 << asIs
                                               << true << plain << false << QStringList{} << QStringList{};
        QTest::newRow("24-bit with tags")
            << int(TWavFormat::Pcm24) << true << ask << 0 << asIs << true << plain << false
            << QStringList{u"--pcm24"_s, u"--tags"_s} << QStringList{u"pcm24"_s, u"tags"_s};
        // Skip adds no switch of its own, yet it needs the "check" capability on top of what the
        // format and tags ask for.
        QTest::newRow("skip with tags: the check wants them")
            << pcm16 << true << int(TIfWavExists::Skip) << 0 << asIs << true << plain << false
            << QStringList{u"--tags"_s} << QStringList{u"tags"_s, u"check"_s};
        QTest::newRow("float, skip") << int(TWavFormat::Float) << false << int(TIfWavExists::Skip) << 0
                                     << asIs << true << plain << false << QStringList{u"--float"_s}
                                     << QStringList{u"float"_s, u"check"_s};
        // Dither is the decoder's default; it is only switched off where it would be added.
        QTest::newRow("no dither alone changes nothing") << pcm16 << false << ask << 0 << asIs << false
                                                         << plain << false << QStringList{} << QStringList{};
        QTest::newRow("audio CD") << pcm16 << false << ask << 44100 << int(TChannels::Stereo) << true << plain
                                  << false << QStringList{u"--rate"_s, u"44100"_s, u"--stereo"_s}
                                  << QStringList{u"rate"_s, u"stereo"_s};
        QTest::newRow("speech without dither, tags, skip")
            << pcm16 << true << int(TIfWavExists::Skip) << 16000 << int(TChannels::Mono) << false << plain
            << false << QStringList{u"--rate"_s, u"16000"_s, u"--mono"_s, u"--no-dither"_s, u"--tags"_s}
            << QStringList{u"rate"_s, u"mono"_s, u"no-dither"_s, u"tags"_s, u"check"_s};
        // Here 24-bit output is resampled to 48000, so dither would be added and switching it off
        // takes effect.
        QTest::newRow("broadcast without dither")
            << int(TWavFormat::Pcm24) << false << ask << 48000 << asIs << false << plain << false
            << QStringList{u"--pcm24"_s, u"--rate"_s, u"48000"_s, u"--no-dither"_s}
            << QStringList{u"pcm24"_s, u"rate"_s, u"no-dither"_s};
        // Dither is off and the channels are mixed, but float output gets no "--no-dither" and
        // does not ask for that capability.
        QTest::newRow("float mono: never dithered")
            << int(TWavFormat::Float) << false << ask << 0 << int(TChannels::Mono) << false << plain << false
            << QStringList{u"--float"_s, u"--mono"_s} << QStringList{u"float"_s, u"mono"_s};
        // The slot leaves PeakCeiling alone, so -1 is the default of TSettings. The ceiling goes
        // along with ReplayGain and has no capability name of its own.
        QTest::newRow("ReplayGain of the track, ceiling -1")
            << pcm16 << false << ask << 0 << asIs << true << int(TLoudness::ReplayGainTrack) << false
            << QStringList{u"--replaygain"_s, u"track"_s, u"--ceiling"_s, u"-1"_s}
            << QStringList{u"replaygain"_s};
        // The same 16-bit output at its own rate got no "--no-dither" above; the gain is what
        // makes it necessary.
        QTest::newRow("ReplayGain without dither: the gain changes the samples")
            << pcm16 << false << ask << 0 << asIs << false << int(TLoudness::ReplayGainTrack) << false
            << QStringList{u"--replaygain"_s, u"track"_s, u"--ceiling"_s, u"-1"_s, u"--no-dither"_s}
            << QStringList{u"replaygain"_s, u"no-dither"_s};
        QTest::newRow("ReplayGain of the album, 24-bit, tags, bext, skip")
            << int(TWavFormat::Pcm24) << true << int(TIfWavExists::Skip) << 0 << asIs << true
            << int(TLoudness::ReplayGainAlbum) << true
            << QStringList{u"--pcm24"_s, u"--replaygain"_s, u"album"_s, u"--ceiling"_s,
                           u"-1"_s,      u"--tags"_s,       u"--bext"_s}
            << QStringList{u"pcm24"_s, u"replaygain"_s, u"tags"_s, u"bext"_s, u"check"_s};
        QTest::newRow("bext alone") << pcm16 << false << ask << 0 << asIs << true << plain << true
                                    << QStringList{u"--bext"_s} << QStringList{u"bext"_s};
    }

    void decoderSwitches() {
        QFETCH(int, format);
        QFETCH(bool, tags);
        QFETCH(int, ifExists);
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(bool, dither);
        QFETCH(int, loudness);
        QFETCH(bool, bext);
        TSettings settings;
        settings.WavFormat = static_cast<TWavFormat>(format);
        settings.CopyTags = tags;
        settings.IfWavExists = static_cast<TIfWavExists>(ifExists);
        settings.SampleRate = rate;
        settings.Channels = static_cast<TChannels>(channels);
        settings.Dither = dither;
        settings.Loudness = static_cast<TLoudness>(loudness);
        settings.Bext = bext;
        QTEST(DecoderSwitches(settings), "switches");
        QTEST(NeededCapabilities(settings), "needed");
        // Each needed capability must have a text for the user; one without a text would make the
        // lists differ in size.
        QCOMPARE(CapabilityTexts(NeededCapabilities(settings)).size(), NeededCapabilities(settings).size());
    }

    // A chosen ceiling goes to the decoder as it is stored.
    void ceilingSwitch() {
        TSettings settings;
        settings.Loudness = TLoudness::ReplayGainTrack;
        settings.PeakCeiling = -6;
        // mid(2) skips "--replaygain" and "track", which come first because the default format
        // adds no switch before them.
        QCOMPARE(DecoderSwitches(settings).mid(2), (QStringList{u"--ceiling"_s, u"-6"_s}));
    }

    void lackingCapabilities_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("lacking");
        const QStringList all{u"pcm24"_s, u"tags"_s, u"check"_s};
        // Offering more than is needed, here "float", does no harm.
        QTest::newRow("all offered") << u"pcm24\nfloat\ntags\ncheck\n"_s << QStringList{};
        // Blanks and a CR around a name are ignored, and the last name needs no line end.
        QTest::newRow("crlf and blanks") << u" pcm24 \r\ntags\r\ncheck"_s << QStringList{};
        // What is lacking comes back in the order of the needed list, not of the answer.
        QTest::newRow("some") << u"float\ntags\n"_s << QStringList{u"pcm24"_s, u"check"_s};
        QTest::newRow("nothing") << QString() << all;
        // A name counts when it is a whole line. Searching the answer for the text would find all
        // three here and take the refusal for an offer.
        QTest::newRow("names inside other text do not count") << u"no pcm24, tags or check"_s << all;
    }

    void lackingCapabilities() {
        QFETCH(QString, answer);
        QTEST(LackingCapabilities({u"pcm24"_s, u"tags"_s, u"check"_s}, answer), "lacking");
    }
};

// This macro defines main(), as the one in the batch test does, so each test file has to be built
// into a program of its own.
QTEST_GUILESS_MAIN(TestDecoderOutput)
#include "tst_decoderoutput.moc"
