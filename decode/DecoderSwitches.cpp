#include "decode/DecoderSwitches.h"

#include "app/ResStr.h"
#include "app/Settings.h"
#include "decode/RunVerdict.h"

#include <QRegularExpression>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QString Pcm24 = u"pcm24"_s;
const QString Float = u"float"_s;
const QString Tags = u"tags"_s;
const QString Check = u"check"_s;
const QString CheckList = u"check-list"_s;
const QString Rate = u"rate"_s;
const QString Mono = u"mono"_s;
const QString Stereo = u"stereo"_s;
const QString NoDither = u"no-dither"_s;
const QString ReplayGain = u"replaygain"_s;
const QString Bext = u"bext"_s;

// At most the smallest bext chunk the decoder writes: its head, its fixed fields and a coding history shorter
// than any it writes (a one-letter file name, the shortest figures). A WAV file no larger than its header
// with that holds no audio.
constexpr int64_t LeastBextChunkSize = 8 + 602 + 72;

// Whether integer samples would get dither that the settings leave out: only samples that resampling, mixing
// or a gain changed get it, and floating-point samples never.
bool leavesOutDither(const TSettings &settings) {
    return !settings.Dither && settings.WavFormat != TWavFormat::Float &&
           (settings.SampleRate != 0 || settings.Channels != TChannels::AsIs ||
            settings.Loudness != TLoudness::AsIs);
}

// One thing the options ask of the decoder: its switches and the capability that offers them.
struct TAsked {
    QStringList Switches;
    QString Capability;
};

// What the options ask, in the order of the switches.
QList<TAsked> askedOf(const TSettings &settings) {
    QList<TAsked> asked;
    if (settings.WavFormat == TWavFormat::Pcm24) {
        asked.append({{u"--pcm24"_s}, Pcm24});
    } else if (settings.WavFormat == TWavFormat::Float) {
        asked.append({{u"--float"_s}, Float});
    }
    if (settings.SampleRate != 0) {
        asked.append({{u"--rate"_s, QString::number(settings.SampleRate)}, Rate});
    }
    if (settings.Channels == TChannels::Mono) {
        asked.append({{u"--mono"_s}, Mono});
    } else if (settings.Channels == TChannels::Stereo) {
        asked.append({{u"--stereo"_s}, Stereo});
    }
    if (settings.Loudness != TLoudness::AsIs) {
        asked.append(
            {{u"--replaygain"_s, settings.Loudness == TLoudness::ReplayGainAlbum ? u"album"_s : u"track"_s,
              u"--ceiling"_s, QString::number(settings.PeakCeiling)},
             ReplayGain});
    }
    if (leavesOutDither(settings)) {
        asked.append({{u"--no-dither"_s}, NoDither});
    }
    if (settings.CopyTags) {
        asked.append({{u"--tags"_s}, Tags});
    }
    if (settings.Bext) {
        asked.append({{u"--bext"_s}, Bext});
    }
    return asked;
}

// The names the decoder's answer to "--capabilities" lists, one a line.
QStringList offeredCapabilities(const QString &answer) {
    QStringList offered = answer.split(QRegularExpression(u"[\r\n]"_s), Qt::SkipEmptyParts);
    for (QString &name : offered) {
        name = name.trimmed();
    }
    return offered;
}

} // namespace

QStringList DecoderSwitches(const TSettings &settings) {
    QStringList switches;
    for (const TAsked &asked : askedOf(settings)) {
        switches << asked.Switches;
    }
    return switches;
}

QStringList CheckSwitches(const TSettings &settings) {
    return DecoderSwitches(settings);
}

bool OffersCheckList(const QString &answer) {
    return offeredCapabilities(answer).contains(CheckList);
}

int64_t WavHeaderSizeOf(const TSettings &settings) {
    const int64_t header = settings.WavFormat == TWavFormat::Float ? FloatWavHeaderSize : WavHeaderSize;
    return settings.Bext ? header + LeastBextChunkSize : header;
}

QStringList NeededCapabilities(const TSettings &settings) {
    QStringList needed;
    for (const TAsked &asked : askedOf(settings)) {
        needed << asked.Capability;
    }
    if (settings.IfWavExists == TIfWavExists::Skip) {
        needed << Check;
    }
    return needed;
}

QStringList LackingCapabilities(const QStringList &needed, const QString &answer) {
    const QStringList offered = offeredCapabilities(answer);
    QStringList lacking;
    for (const QString &name : needed) {
        if (!offered.contains(name)) {
            lacking << name;
        }
    }
    return lacking;
}

QStringList CapabilityTexts(const QStringList &capabilities) {
    const std::pair<QString, TUiText> told[] = {
        {Pcm24, ResStr::CannotPcm24}, {Float, ResStr::CannotFloat},   {Rate, ResStr::CannotRate},
        {Mono, ResStr::CannotMono},   {Stereo, ResStr::CannotStereo}, {NoDither, ResStr::CannotNoDither},
        {Tags, ResStr::CannotTags},   {Check, ResStr::CannotCheck},   {ReplayGain, ResStr::CannotReplayGain},
        {Bext, ResStr::CannotBext},
    };
    QStringList texts;
    for (const QString &name : capabilities) {
        for (const auto &[capability, text] : told) {
            if (name == capability) {
                texts << text;
            }
        }
    }
    return texts;
}
