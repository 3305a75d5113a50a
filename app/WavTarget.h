#pragma once

#include "app/Settings.h"
#include "app/SettingsTable.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// What the WAV files are made for: their sample rate, channels and sample format, and the presets that
// choose all three for a kind of destination (an audio CD, a sampler, ...). The preset is not stored: it
// follows from the three settings.

// The stored sample rates: 8000 to 192000 Hz, or 0 for the MP3's own; any other value reads as 0.
inline constexpr TNumberLimits SampleRateLimits{8000, 192000, TOutOfRange::Unread, true};

// The settings a preset chooses.
struct TWavTarget {
    int32_t SampleRate = 0; // 0: the MP3's own
    TChannels Channels = TChannels::AsIs;
    TWavFormat Format = TWavFormat::Pcm16;

    bool operator==(const TWavTarget &) const = default;
};

// The presets in the order they are offered; Custom stands for every target that is none of the others.
enum class TWavPreset { AsMp3, AudioCd, Sampler, Broadcast, Speech, Custom };

// The target a preset chooses; none for Custom, which keeps whatever is chosen.
std::optional<TWavTarget> PresetTarget(TWavPreset preset);

// The preset that chooses the target, else Custom.
TWavPreset PresetOf(const TWavTarget &target);

// The presets' names for the user, in the enum's order.
QStringList PresetNames();

// The sample rates offered for a choice: 0 (the MP3's own), then the usual rates from 8000 to 192000 Hz,
// with the current rate among them where it is another one, in rising order.
QList<int32_t> OfferedSampleRates(int32_t current);

// A sample rate for the user: "As the MP3" for 0, else the number of hertz in the user's locale ("44,100
// Hz").
QString SampleRateText(int32_t rate);
