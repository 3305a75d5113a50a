#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Why a decoder kept only part of a file's audio.
enum class TInputFaultKind {
    Unknown,       // the decoder did not say
    Truncated,     // the file ends before the frames its header announces
    Damaged,       // parts of the stream could not be read and were left out
    DamageStopped, // the decoder reported damage and was stopped there
    FormatChanged, // the sample rate or channels change midway
};

struct TInputFault {
    TInputFaultKind Kind = TInputFaultKind::Unknown;
    QString FramesHeld;      // Truncated: the frames there, as printed
    QString FramesAnnounced; // Truncated: the frames the header announces
    QString LastFrame;       // FormatChanged: the frame after which the format changes
};

// The fault a line of the decoder's console output reports about its input, or nothing for any other line.
// The forms are utils's "Input file 'NAME' is truncated: ...", "... is damaged: ..." and "... changes to
// FORMAT after frame N, ...", recognised by their ends, so that no file name can pose as one.
std::optional<TInputFault> ReadInputFaultLine(QStringView line);

// The log's sentences about the partial WAV file a failed run left at outputPath: that it was kept, how long
// it is (read from its header) and why it is partial.
QString PartialOutputSentences(const QString &outputPath, const TInputFault &fault);
