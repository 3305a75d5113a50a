/*
 * Checks the choice of a WAV target: presets to targets and back, the preset names, and the sample
 * rates on offer with their texts. A target is a rate, a channel choice and a sample format, and
 * one differing field is enough to lose the preset. The slots ending in _data fill the rows for
 * the slot of the same name, which Qt Test runs once per row.
 */
#include "app/WavTarget.h"

#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(TWavTarget)
Q_DECLARE_METATYPE(TWavPreset)

// The presets of what the WAV files are made for, and the preset that follows from the fields.
class TestWavTarget : public QObject {
    Q_OBJECT
private slots:
    void presets_data() {
        QTest::addColumn<TWavPreset>("preset");
        QTest::addColumn<TWavTarget>("target");
        // Rate 0 stands for the MP3's own rate, the value that SampleRateText shows as "As the
        // MP3".
        QTest::newRow("as the MP3") << TWavPreset::AsMp3 << TWavTarget{0, TChannels::AsIs, TWavFormat::Pcm16};
        QTest::newRow("audio CD") << TWavPreset::AudioCd
                                  << TWavTarget{44100, TChannels::Stereo, TWavFormat::Pcm16};
        QTest::newRow("sampler") << TWavPreset::Sampler
                                 << TWavTarget{44100, TChannels::Mono, TWavFormat::Pcm16};
        QTest::newRow("broadcast") << TWavPreset::Broadcast
                                   << TWavTarget{48000, TChannels::AsIs, TWavFormat::Pcm24};
        QTest::newRow("speech") << TWavPreset::Speech
                                << TWavTarget{16000, TChannels::Mono, TWavFormat::Pcm16};
    }
    // Each preset chooses its target, and the target shows as that preset again.
    void presets() {
        QFETCH(TWavPreset, preset);
        QFETCH(TWavTarget, target);
        // PresetTarget gives an optional, as Custom has no target, so the expected value is
        // wrapped to compare like with like.
        QCOMPARE(PresetTarget(preset), std::optional(target));
        QCOMPARE(PresetOf(target), preset);
    }

    // One field off a preset is "Custom", which chooses nothing itself.
    void otherTargetsAreCustom_data() {
        QTest::addColumn<TWavTarget>("target");
        QTest::newRow("MP3's rate, float") << TWavTarget{0, TChannels::AsIs, TWavFormat::Float};
        // At 44100 Hz and 16-bit the channels decide: Stereo is the audio CD, Mono the sampler,
        // and AsIs neither.
        QTest::newRow("CD rate, channels as the MP3")
            << TWavTarget{44100, TChannels::AsIs, TWavFormat::Pcm16};
        QTest::newRow("CD in 24-bit") << TWavTarget{44100, TChannels::Stereo, TWavFormat::Pcm24};
        QTest::newRow("broadcast in mono") << TWavTarget{48000, TChannels::Mono, TWavFormat::Pcm24};
        QTest::newRow("speech in stereo") << TWavTarget{16000, TChannels::Stereo, TWavFormat::Pcm16};
        QTest::newRow("an unusual rate") << TWavTarget{37800, TChannels::AsIs, TWavFormat::Pcm16};
    }
    void otherTargetsAreCustom() {
        QFETCH(TWavTarget, target);
        QCOMPARE(PresetOf(target), TWavPreset::Custom);
        QCOMPARE(PresetTarget(TWavPreset::Custom), std::nullopt);
    }

    void presetNamesInTheEnumsOrder() {
        // The whole list is compared, order and count included, so a preset added, moved or
        // reworded needs this list changed too.
        QCOMPARE(PresetNames(),
                 (QStringList{u"As the MP3 (no change)"_s, u"Audio CD (44.1 kHz, 16-bit, stereo)"_s,
                              u"Sampler (44.1 kHz, 16-bit, mono)"_s, u"Broadcast (48 kHz, 24-bit)"_s,
                              u"Speech recognition (16 kHz, 16-bit, mono)"_s, u"Custom"_s}));
    }

    // The MP3's own rate first, then the usual rates rising, a stored unusual rate in its place among them.
    void offeredSampleRates_data() {
        const QList<int32_t> usual{0,     8000,  11025, 16000, 22050,  32000,
                                   44100, 48000, 88200, 96000, 176400, 192000};
        QTest::addColumn<int>("current");
        QTest::addColumn<QList<int32_t>>("offered");
        QTest::newRow("the MP3's own") << 0 << usual;
        // 44100 is in the list already and must not appear twice.
        QTest::newRow("a usual rate") << 44100 << usual;
        QList<int32_t> between = usual;
        // Index 6 holds 44100, so 37800 lands between 32000 and 44100.
        between.insert(6, 37800);
        QTest::newRow("between usual rates") << 37800 << between;
        QTest::newRow("the lowest") << 8000 << usual;
        QList<int32_t> top = usual;
        // Index 11 holds 192000, the last entry, so 190000 goes in just before it.
        top.insert(11, 190000);
        QTest::newRow("near the highest") << 190000 << top;
    }
    void offeredSampleRates() {
        QFETCH(int, current);
        QTEST(OfferedSampleRates(current), "offered");
    }

    void sampleRateText() {
        QCOMPARE(SampleRateText(0), u"As the MP3"_s);
        // The expected text is built with the default locale, so the digit grouping, such as
        // 44,100 or 44.100, is not fixed here.
        QCOMPARE(SampleRateText(44100), QLocale().toString(44100) + u" Hz"_s);
    }
};

QTEST_GUILESS_MAIN(TestWavTarget)
#include "tst_wavtarget.moc"
