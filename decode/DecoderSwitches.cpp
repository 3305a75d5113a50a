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
const QString CheckList = u"check-list"_s;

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
    if (settings.WavFormat == TWavFormat::Pcm24) {
        switches << u"--pcm24"_s;
    } else if (settings.WavFormat == TWavFormat::Float) {
        switches << u"--float"_s;
    }
    if (settings.CopyTags) {
        switches << u"--tags"_s;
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
    return settings.WavFormat == TWavFormat::Float ? FloatWavHeaderSize : WavHeaderSize;
}

QStringList NeededCapabilities(const TSettings &settings) {
    QStringList needed;
    if (settings.WavFormat == TWavFormat::Pcm24) {
        needed << Pcm24;
    } else if (settings.WavFormat == TWavFormat::Float) {
        needed << Float;
    }
    if (settings.CopyTags) {
        needed << Tags;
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
        }
    }
    return texts;
}
