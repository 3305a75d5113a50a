/*
 * Maps presets to the three settings behind them and back, and prepares the choices of preset and
 * sample rate. PresetTarget holds the only table of preset values, and PresetOf searches it, so
 * the two directions cannot disagree.
 */
#include "app/WavTarget.h"

#include "app/ResStr.h"

#include <QLocale>

#include <algorithm>

namespace {

// The rates of CDs, DAT, DVD and studio recordings, their halves and the telephone's.
constexpr int32_t UsualRates[] = {8000,  11025, 16000, 22050,  32000, 44100,
                                  48000, 88200, 96000, 176400, 192000};

} // namespace

std::optional<TWavTarget> PresetTarget(TWavPreset preset) {
    switch (preset) {
    case TWavPreset::AsMp3:
        return TWavTarget{};
    case TWavPreset::AudioCd:
        return TWavTarget{44100, TChannels::Stereo, TWavFormat::Pcm16};
    case TWavPreset::Sampler:
        return TWavTarget{44100, TChannels::Mono, TWavFormat::Pcm16};
    case TWavPreset::Broadcast:
        return TWavTarget{48000, TChannels::AsIs, TWavFormat::Pcm24};
    case TWavPreset::Speech:
        return TWavTarget{16000, TChannels::Mono, TWavFormat::Pcm16};
    case TWavPreset::Custom:
        break;
    }
    return std::nullopt;
}

TWavPreset PresetOf(const TWavTarget &target) {
    // A preset left out of this list would never be recognised, and its target would read as
    // Custom. The targets all differ, so the order does not matter: 44100, Mono, Pcm16 gives
    // Sampler, the same with Pcm24 gives Custom.
    for (const TWavPreset preset : {TWavPreset::AsMp3, TWavPreset::AudioCd, TWavPreset::Sampler,
                                    TWavPreset::Broadcast, TWavPreset::Speech}) {
        if (PresetTarget(preset) == target) {
            return preset;
        }
    }
    return TWavPreset::Custom;
}

QStringList PresetNames() {
    return {ResStr::PresetAsMp3,     ResStr::PresetAudioCd, ResStr::PresetSampler,
            ResStr::PresetBroadcast, ResStr::PresetSpeech,  ResStr::PresetCustom};
}

QList<int32_t> OfferedSampleRates(int32_t current) {
    QList<int32_t> rates{0};
    for (const int32_t rate : UsualRates) {
        rates.append(rate);
    }
    if (!rates.contains(current)) {
        // The binary search needs the rates in rising order, so UsualRates must stay sorted. A
        // current rate of 12000 lands between 11025 and 16000.
        rates.insert(std::upper_bound(rates.begin(), rates.end(), current), current);
    }
    return rates;
}

QString SampleRateText(int32_t rate) {
    return rate == 0 ? ResStr::AsTheMp3.text() : ResStr::SampleRateHz.arg(QLocale().toString(rate));
}
