#include "decode/DecoderSwitches.h"

#include "app/ResStr.h"
#include "app/Settings.h"
#include "decode/RunVerdict.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

const QString Pcm24 = u"pcm24"_s;
const QString Float = u"float"_s;
const QString Tags = u"tags"_s;
const QString Check = u"check"_s;
const QString ReplayGain = u"replaygain"_s;
const QString Bext = u"bext"_s;

// At most the smallest bext chunk the decoder writes: its head, its fixed fields and a coding history shorter
// than any it writes (a one-letter file name, the shortest figures). A WAV file no larger than its header
// with that holds no audio.
constexpr int64_t LeastBextChunkSize = 8 + 602 + 72;

} // namespace

QStringList DecoderSwitches(const TSettings &settings) {
    QStringList switches;
    if (settings.WavFormat == TWavFormat::Pcm24) {
        switches << u"--pcm24"_s;
    } else if (settings.WavFormat == TWavFormat::Float) {
        switches << u"--float"_s;
    }
    if (settings.Loudness != TLoudness::AsIs) {
        switches << u"--replaygain"_s
                 << (settings.Loudness == TLoudness::ReplayGainAlbum ? u"album"_s : u"track"_s)
                 << u"--ceiling"_s << QString::number(settings.PeakCeiling);
    }
    if (settings.CopyTags) {
        switches << u"--tags"_s;
    }
    if (settings.Bext) {
        switches << u"--bext"_s;
    }
    return switches;
}

int64_t WavHeaderSizeOf(const TSettings &settings) {
    const int64_t header = settings.WavFormat == TWavFormat::Float ? FloatWavHeaderSize : WavHeaderSize;
    return settings.Bext ? header + LeastBextChunkSize : header;
}

QStringList NeededCapabilities(const TSettings &settings) {
    QStringList needed;
    if (settings.WavFormat == TWavFormat::Pcm24) {
        needed << Pcm24;
    } else if (settings.WavFormat == TWavFormat::Float) {
        needed << Float;
    }
    if (settings.Loudness != TLoudness::AsIs) {
        needed << ReplayGain;
    }
    if (settings.CopyTags) {
        needed << Tags;
    }
    if (settings.Bext) {
        needed << Bext;
    }
    if (settings.IfWavExists == TIfWavExists::Skip) {
        needed << Check;
    }
    return needed;
}

QStringList LackingCapabilities(const QStringList &needed, const QString &answer) {
    QStringList offered = answer.split(QRegularExpression(u"[\r\n]"_s), Qt::SkipEmptyParts);
    for (QString &name : offered) {
        name = name.trimmed();
    }
    QStringList lacking;
    for (const QString &name : needed) {
        if (!offered.contains(name)) {
            lacking << name;
        }
    }
    return lacking;
}

QStringList CapabilityTexts(const QStringList &capabilities) {
    QStringList texts;
    for (const QString &name : capabilities) {
        if (name == Pcm24) {
            texts << ResStr::CannotPcm24;
        } else if (name == Float) {
            texts << ResStr::CannotFloat;
        } else if (name == Tags) {
            texts << ResStr::CannotTags;
        } else if (name == Check) {
            texts << ResStr::CannotCheck;
        } else if (name == ReplayGain) {
            texts << ResStr::CannotReplayGain;
        } else if (name == Bext) {
            texts << ResStr::CannotBext;
        }
    }
    return texts;
}
