#include "SampleChanges.h"
#include "SampleWriter.h"
#include "UtilsHarness.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstring>
#include <numbers>

using namespace Qt::StringLiterals;

// The resampler, the mixing of channels and the dither, run on generated signals as the decoder runs them
// (the samples in blocks of one MPEG frame, then the rest at the end), judged by numpy (measure_tone.py) and
// by the exact values of the signals themselves.
class TestResampling : public QObject {
    Q_OBJECT
private slots:
    void measuresTones_data();
    void measuresTones();
    void staysAligned_data();
    void staysAligned();
    void lengthsAreExact_data();
    void lengthsAreExact();
    void mixesToTheMean();
};

namespace {
constexpr size_t FrameSamples = 1152;

// A sine of the given peak level at the given rate, times an envelope (1 throughout, or a Hann window over
// the whole signal, which begins and ends without a step).
QList<float> Sine(double frequency, double peakDb, uint32_t rate, qint64 frames, bool hann = false) {
    QList<float> samples(frames);
    const double amplitude = std::pow(10.0, peakDb / 20);
    for (qint64 i = 0; i < frames; ++i) {
        const double window = hann ? std::pow(std::sin(std::numbers::pi * double(i) / double(frames)), 2) : 1;
        samples[i] =
            float(amplitude * window * std::sin(2 * std::numbers::pi * frequency * double(i) / double(rate)));
    }
    return samples;
}

// What the decoder writes for the given interleaved samples: changed as the options say, then converted into
// the sample format (with dither where the options and the change call for it).
QByteArray Process(const QList<float> &samples, int channels, uint32_t rate, const OutputOptions &options) {
    SampleChanges changes(rate, channels, options);
    SampleWriter writer(options.samples, options.dither && changes.changesValues());
    QByteArray out;
    const auto write = [&](const unsigned char *floats, size_t bytes) {
        const unsigned char *converted = writer.convert(floats, bytes);
        out.append(reinterpret_cast<const char *>(converted), qsizetype(writer.convertedBytes()));
    };
    const auto bytes = reinterpret_cast<const unsigned char *>(samples.constData());
    const size_t total = size_t(samples.size()) * sizeof(float);
    const size_t block = FrameSamples * size_t(channels) * sizeof(float);
    for (size_t at = 0; at < total; at += block) {
        const unsigned char *changed = changes.convert(bytes + at, std::min(block, total - at));
        write(changed, changes.convertedBytes());
    }
    const unsigned char *rest = changes.finish();
    write(rest, changes.convertedBytes());
    return out;
}

QList<float> Floats(const QByteArray &bytes) {
    QList<float> values(bytes.size() / 4);
    std::memcpy(values.data(), bytes.constData(), size_t(values.size()) * 4);
    return values;
}

// A Python with numpy: Debian's own first, where python3-numpy puts it.
QString PythonWithNumpy() {
    for (const QString &python : {u"/usr/bin/python3"_s, QStandardPaths::findExecutable(u"python3"_s)}) {
        if (!python.isEmpty() && RunProgram(python, {u"-c"_s, u"import numpy"_s}).exitCode == 0)
            return python;
    }
    return {};
}

OutputOptions Options(SampleFormat samples, uint32_t rate, uint16_t channels = 0, bool dither = true) {
    OutputOptions options;
    options.samples = samples;
    options.rate = rate;
    options.channels = channels;
    options.dither = dither;
    return options;
}
} // namespace

void TestResampling::measuresTones_data() {
    QTest::addColumn<uint32_t>("inRate");
    QTest::addColumn<uint32_t>("outRate");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("peakDb");
    QTest::addColumn<bool>("pcm16"); // else floating point
    QTest::addColumn<bool>("dither");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<double>("limit");
    // clean: the frequency within 0.01 Hz, THD+N at least `limit` dB below the tone.
    QTest::newRow("1 kHz, 48 to 44.1 kHz, float")
        << 48000u << 44100u << 1000.0 << -1.0 << false << true << "clean" << 120.0;
    QTest::newRow("1 kHz, 48 to 44.1 kHz, 16 bits with dither")
        << 48000u << 44100u << 1000.0 << -1.0 << true << true << "clean" << 90.0;
    QTest::newRow("1 kHz, 44.1 to 48 kHz, float")
        << 44100u << 48000u << 1000.0 << -1.0 << false << true << "clean" << 120.0;
    QTest::newRow("1 kHz, 22.05 to 8 kHz, float")
        << 22050u << 8000u << 1000.0 << -1.0 << false << true << "clean" << 120.0;
    // passes: the tone's level within `limit` dB of the input's.
    QTest::newRow("19 kHz passes, 48 to 44.1 kHz")
        << 48000u << 44100u << 19000.0 << -1.0 << false << true << "passes" << 0.1;
    // gone: everything at least `limit` dB below the input's tone (no aliasing).
    QTest::newRow("23 kHz is gone, 48 to 44.1 kHz")
        << 48000u << 44100u << 23000.0 << -1.0 << false << true << "gone" << 100.0;
    // in noise: a tone far below one step survives at its level (within `limit` dB), without the harmonics
    // of a square wave (its third is 9.5 dB below it).
    QTest::newRow("-100 dBFS survives dither in 16 bits")
        << 48000u << 44100u << 1000.0 << -100.0 << true << true << "in noise" << 1.0;
    // ... which it does only thanks to the dither: rounded without, it is lost.
    QTest::newRow("-100 dBFS is lost without dither")
        << 48000u << 44100u << 1000.0 << -100.0 << true << false << "lost" << 0.0;
}

void TestResampling::measuresTones() {
    QFETCH(uint32_t, inRate);
    QFETCH(uint32_t, outRate);
    QFETCH(double, frequency);
    QFETCH(double, peakDb);
    QFETCH(bool, pcm16);
    QFETCH(bool, dither);
    QFETCH(QString, verdict);
    QFETCH(double, limit);
    const QString python = PythonWithNumpy();
    if (python.isEmpty())
        QSKIP("python3 with numpy (python3-numpy) is not installed");
    const OutputOptions options =
        Options(pcm16 ? SampleFormat::Pcm16 : SampleFormat::Float32, outRate, 0, dither);
    const QByteArray out = Process(Sine(frequency, peakDb, inRate, inRate), 1, inRate, options);
    QTemporaryDir folder;
    const QString file = folder.filePath(u"tone.raw"_s);
    QVERIFY(WriteFile(file, out));
    const ProgramRun run = RunProgram(python, {QStringLiteral(TW_SOURCE_DIR "/tests/utils/measure_tone.py"),
                                               file, pcm16 ? u"s16"_s : u"f32"_s, QString::number(outRate),
                                               QString::number(frequency)});
    QVERIFY2(run.exitCode == 0, run.standardError.constData());
    const QJsonObject measured = QJsonDocument::fromJson(run.standardOutput).object();
    const double inputLevel = peakDb - 10 * std::log10(2.0); // of a sine, RMS
    const QByteArray found = run.standardOutput;
    if (verdict == u"clean"_s) {
        QVERIFY2(std::fabs(measured[u"frequency"_s].toDouble() - frequency) <= 0.01, found.constData());
        QVERIFY2(measured[u"thdn"_s].toDouble() <= -limit, found.constData());
    } else if (verdict == u"passes"_s) {
        QVERIFY2(std::fabs(measured[u"level"_s].toDouble() - inputLevel) <= limit, found.constData());
    } else if (verdict == u"gone"_s) {
        QVERIFY2(measured[u"rms"_s].toDouble() <= inputLevel - limit, found.constData());
    } else if (verdict == u"in noise"_s) {
        QVERIFY2(std::fabs(measured[u"level"_s].toDouble() - inputLevel) <= limit, found.constData());
        QVERIFY2(measured[u"third"_s].toDouble() <= -20, found.constData());
    } else {
        QVERIFY2(measured[u"rms"_s].toDouble() < inputLevel - 60, found.constData());
    }
}

void TestResampling::staysAligned_data() {
    QTest::addColumn<uint32_t>("inRate");
    QTest::addColumn<uint32_t>("outRate");
    QTest::newRow("48 to 44.1 kHz") << 48000u << 44100u;
    QTest::newRow("44.1 to 48 kHz") << 44100u << 48000u;
    QTest::newRow("8 to 192 kHz") << 8000u << 192000u;
    QTest::newRow("192 to 8 kHz") << 192000u << 8000u;
    QTest::newRow("11.025 to 96 kHz") << 11025u << 96000u;
}

// A smooth tone burst (a Hann window of one second over 100 Hz) comes out as the same burst sampled at the
// new rate, from the first sample to the last: not shifted by the filter's delay, no sample lost or added,
// no click where it starts or ends. A shift by one output sample would be off by 1.6e-3 at 192 kHz.
void TestResampling::staysAligned() {
    QFETCH(uint32_t, inRate);
    QFETCH(uint32_t, outRate);
    const QList<float> out = Floats(
        Process(Sine(100, -6, inRate, inRate, true), 1, inRate, Options(SampleFormat::Float32, outRate)));
    const QList<float> ideal = Sine(100, -6, outRate, outRate, true);
    QCOMPARE(out.size(), ideal.size());
    double worst = 0;
    for (qsizetype i = 0; i < out.size(); ++i)
        worst = std::max(worst, std::fabs(double(out[i]) - double(ideal[i])));
    QVERIFY2(worst < 1e-6, qPrintable(QString::number(worst)));
}

void TestResampling::lengthsAreExact_data() {
    QTest::addColumn<uint32_t>("inRate");
    QTest::addColumn<uint32_t>("outRate");
    QTest::addColumn<int>("inChannels");
    QTest::addColumn<int>("outChannels");
    const QList<std::pair<uint32_t, uint32_t>> pairs{{8000, 192000}, {192000, 8000}, {48000, 44100},
                                                     {44100, 48000}, {22050, 8000},  {11025, 192000}};
    for (const auto &[in, out] : pairs) {
        for (const auto &[inChannels, outChannels] : QList<std::pair<int, int>>{{2, 1}, {1, 2}, {2, 2}})
            QTest::addRow("%u to %u Hz, %d to %d channels", in, out, inChannels, outChannels)
                << in << out << inChannels << outChannels;
    }
}

// For input lengths from one sample frame to a few MPEG frames and odd rests: the exact length, n * out / in
// rounded to the nearest (halves up), in every sample format.
void TestResampling::lengthsAreExact() {
    QFETCH(uint32_t, inRate);
    QFETCH(uint32_t, outRate);
    QFETCH(int, inChannels);
    QFETCH(int, outChannels);
    for (const SampleFormat samples : {SampleFormat::Pcm16, SampleFormat::Pcm24, SampleFormat::Float32}) {
        for (const qint64 frames : {1LL, 2LL, 3LL, 7LL, 1151LL, 1152LL, 1153LL, 4999LL, 44101LL}) {
            const QList<float> signal = Sine(440, -6, inRate, frames * inChannels);
            const OutputOptions options = Options(samples, outRate, uint16_t(outChannels));
            const QByteArray out = Process(signal, inChannels, inRate, options);
            // Halves up: 2 * n * out + in over 2 * in.
            const qint64 expected = (2 * frames * qint64(outRate) + inRate) / (2 * qint64(inRate));
            QCOMPARE(out.size(), expected * outChannels * BytesPerSample(samples));
        }
    }
}

// Stereo to mono is the mean of the two channels, exactly as floats add; resampling aside, mono to stereo
// copies each sample to both channels.
void TestResampling::mixesToTheMean() {
    const QList<float> left = Sine(440, -1, 44100, 3000);
    const QList<float> right = Sine(1234, -1, 44100, 3000);
    QList<float> stereo;
    for (qsizetype i = 0; i < left.size(); ++i)
        stereo << left[i] << right[i];
    const QList<float> mono = Floats(Process(stereo, 2, 44100, Options(SampleFormat::Float32, 0, 1)));
    QCOMPARE(mono.size(), left.size());
    for (qsizetype i = 0; i < mono.size(); ++i)
        QVERIFY(mono[i] == (left[i] + right[i]) / 2);
    const QList<float> twice = Floats(Process(left, 1, 44100, Options(SampleFormat::Float32, 0, 2)));
    QCOMPARE(twice.size(), 2 * left.size());
    for (qsizetype i = 0; i < left.size(); ++i)
        QVERIFY(twice[2 * i] == left[i] && twice[2 * i + 1] == left[i]);
}

QTEST_GUILESS_MAIN(TestResampling)
#include "tst_resampling.moc"
