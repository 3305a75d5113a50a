#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// Why a decoder run could not write its output, as the decoder reported it.
enum class TOutputFailure {
    None,
    NotCreated,  // the file could not be made
    NameRefused, // the drive does not take the file's name
    DriveFull,   // no space left on the drive
    WriteFailed, // writing stopped halfway: an input/output error, a drive gone, a file too large for it
};

// A decoder's report of an output it could not write.
struct TOutputReport {
    TOutputFailure Failure = TOutputFailure::None;
    QString Reason;              // the decoder's own line
    int64_t WholeFileBytes = -1; // what the whole output would have taken, when the decoder said so
};

// The report a line of the decoder's console output gives, or nothing for any other line. The forms are
// utils's "Cannot write output file 'NAME': REASON" and "Error writing output file 'NAME': REASON; ...". The
// reasons are the C library's texts, which utils prints in English whatever the user's language.
std::optional<TOutputReport> ReadOutputFailureLine(QStringView line);

// A plain sentence about the output drive for the failure.
QString OutputFailureSentence(TOutputFailure failure);

// The space the files left need on a full drive, estimated from the run that found it full: its output would
// have taken wholeFileBytes for an input of inputBytes, and the other inputs are taken to shrink or grow
// alike. Nothing when the run did not tell or the sizes make no sense.
std::optional<int64_t> SpaceNeededForRest(int64_t wholeFileBytes, int64_t inputBytes, int64_t restInputBytes);
