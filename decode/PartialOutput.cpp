/*
 * Reads from a decoder's console line why only part of the audio was kept, and words that cause
 * together with the length of the WAV file left behind. The line reader yields the truncated,
 * damaged and format-changed kinds; the other two kinds have sentences here but do not come from
 * it.
 */
#include "decode/PartialOutput.h"

#include "app/ResStr.h"
#include "platform/DayTime.h"
#include "platform/WavLength.h"

#include <QFile>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// FormatHms is given a fraction of a day: 21,600,000 ms, six hours, become 0.25.
constexpr double MsPerDay = 86400000.0;

QString causeSentence(const TInputFault &fault) {
    switch (fault.Kind) {
    case TInputFaultKind::Truncated:
        return ResStr::PartialTruncated.arg(fault.FramesHeld, fault.FramesAnnounced);
    case TInputFaultKind::Damaged:
        return ResStr::PartialDamaged;
    case TInputFaultKind::DamageStopped:
        return ResStr::PartialDamageStopped;
    case TInputFaultKind::FormatChanged:
        return ResStr::PartialFormatChanged.arg(fault.LastFrame);
    case TInputFaultKind::Unknown:
        break;
    }
    return ResStr::PartialUnknownCause;
}

} // namespace

std::optional<TInputFault> ReadInputFaultLine(QStringView line) {
    if (!line.startsWith(u"Input file ")) {
        return std::nullopt;
    }
    // The patterns are not tied to the start of the line, so the file name before them may be
    // anything. The counts stay text, as they are only put into a sentence. A number with more
    // digits than allowed makes the line no match.
    static const QRegularExpression truncated(
        u" is truncated: it holds (\\d{1,12}) of the (\\d{1,12}) frames its LAME tag announces; the output "
        "file holds the audio that could be decoded$"_s);
    static const QRegularExpression damaged(
        u" is damaged: \\d{1,18} damaged parts? skipped; the output file holds the audio that could be "
        "decoded$"_s);
    static const QRegularExpression formatChanged(
        u" after frame (\\d{1,12}), which cannot go into the same WAV file; decoding stopped there$"_s);
    if (const QRegularExpressionMatch match = truncated.match(line); match.hasMatch()) {
        TInputFault fault;
        fault.Kind = TInputFaultKind::Truncated;
        fault.FramesHeld = match.captured(1);
        fault.FramesAnnounced = match.captured(2);
        return fault;
    }
    if (damaged.match(line).hasMatch()) {
        TInputFault fault;
        fault.Kind = TInputFaultKind::Damaged;
        return fault;
    }
    // The new format named in the line is not kept, only the frame before the change.
    if (const QRegularExpressionMatch match = formatChanged.match(line); match.hasMatch()) {
        TInputFault fault;
        fault.Kind = TInputFaultKind::FormatChanged;
        fault.LastFrame = match.captured(1);
        return fault;
    }
    return std::nullopt;
}

QString PartialOutputSentences(const QString &outputPath, const TInputFault &fault) {
    QFile output(outputPath);
    std::optional<std::chrono::milliseconds> length;
    // A file that cannot be opened, or whose length cannot be told, still gets its sentence, only
    // without a length.
    if (output.open(QIODevice::ReadOnly)) {
        length = WavSoundLength(output);
    }
    const QString kept = length ? ResStr::PartialKept.arg(outputPath, FormatHms(length->count() / MsPerDay))
                                : ResStr::PartialKeptLengthUnknown.arg(outputPath);
    return kept + u' ' + causeSentence(fault);
}
