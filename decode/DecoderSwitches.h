#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

struct TSettings;

// What the chosen options ask of the decoder beyond "--decode INPUT OUTPUT".

// The switches that go before "--decode" or "--check": the sample format when it is not 16-bit, the sample
// rate ("--rate HZ") and channels ("--mono", "--stereo") when they are not the MP3's own, the ReplayGain
// tags' gain to apply with the peak ceiling, "--no-dither" when dither is off and would otherwise be added,
// then "--tags" for copied tags and "--bext" for broadcast WAV information (a check then also wants them in
// the WAV file). None for the settings a decoder has always been run with.
QStringList DecoderSwitches(const TSettings &settings);

// The switches that go before "--check" or "--check-list": the decoder's, and "--full" when every file is to
// be verified completely.
QStringList CheckSwitches(const TSettings &settings);

// Whether the decoder's answer to "--capabilities" offers "check-list": several checks by one child.
bool OffersCheckList(const QString &answer);

// The size of the header of the WAV files the decoder writes in the chosen format: 44 bytes for PCM, 58 for
// floating point, and with broadcast WAV information the smallest bext chunk more (its coding history names
// the input, so a longer name makes it larger).
int64_t WavHeaderSizeOf(const TSettings &settings);

// The decoder's capabilities the options need, as "utils --capabilities" names them ("pcm24", "float",
// "rate", "mono", "stereo", "replaygain", "no-dither", "tags", "bext", "check"): one for each switch, and
// "check" for skipping complete WAV files; empty when the options need none, and the decoder is then not
// asked.
QStringList NeededCapabilities(const TSettings &settings);

// The needed capabilities that the decoder's answer to "--capabilities" (one name a line) does not name.
QStringList LackingCapabilities(const QStringList &needed, const QString &answer);

// What a user is told of each lacking capability, in the order given.
QStringList CapabilityTexts(const QStringList &capabilities);
