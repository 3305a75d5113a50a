/*
 * Sorts a line of the decoder's console output into a kind of output failure, words that kind for
 * the user, and estimates the space the remaining inputs need. The line's opening words tell
 * creating from writing, and the error text after them narrows the cause. The byte count read from
 * a full-drive line is what the space estimate starts from.
 */
#include "decode/OutputFailure.h"

#include "app/ResStr.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

bool saysAny(QStringView reason, std::initializer_list<QStringView> texts) {
    return std::any_of(texts.begin(), texts.end(),
                       [reason](QStringView text) { return reason.contains(text); });
}

// The reasons a drive gives for a name it does not take: FAT and exFAT refuse some characters with EINVAL
// (the kernel) or EPERM (FUSE drivers), names in another character set with EILSEQ, long names with
// ENAMETOOLONG.
bool isNameRefusal(QStringView reason) {
    return saysAny(reason, {u"Invalid argument", u"Operation not permitted",
                            u"Invalid or incomplete multibyte or wide character", u"File name too long"});
}

bool isNoSpace(QStringView reason) {
    return saysAny(reason, {u"No space left on device", u"Disk quota exceeded"});
}

int64_t wholeFileBytesOf(QStringView reason) {
    // At most 18 digits are read, so the number always fits in int64_t. Without a match the result
    // is -1, which SpaceNeededForRest turns into no estimate.
    static const QRegularExpression needs(u"the whole file needs (\\d{1,18}) bytes"_s);
    const QRegularExpressionMatch match = needs.match(reason.toString());
    return match.hasMatch() ? match.capturedView(1).toLongLong() : -1;
}

} // namespace

std::optional<TOutputReport> ReadOutputFailureLine(QStringView line) {
    const bool creating = line.startsWith(u"Cannot write output file ");
    if (!creating && !line.startsWith(u"Error writing output file ")) {
        return std::nullopt;
    }
    TOutputReport report;
    report.Reason = line.toString();
    // Tested before the creating case, so that a full drive is DriveFull whether it showed on
    // creating the file or on writing it.
    if (isNoSpace(line)) {
        report.Failure = TOutputFailure::DriveFull;
        report.WholeFileBytes = wholeFileBytesOf(line);
    } else if (creating) {
        report.Failure = isNameRefusal(line) ? TOutputFailure::NameRefused : TOutputFailure::NotCreated;
    } else {
        report.Failure = TOutputFailure::WriteFailed;
    }
    return report;
}

QString OutputFailureSentence(TOutputFailure failure) {
    switch (failure) {
    case TOutputFailure::NameRefused:
        return ResStr::OutputNameRefused;
    case TOutputFailure::NotCreated:
        return ResStr::OutputNotCreated;
    case TOutputFailure::DriveFull:
        return ResStr::OutputDriveFullShort;
    case TOutputFailure::WriteFailed:
    case TOutputFailure::None:
        break;
    }
    return ResStr::OutputWriteFailed;
}

std::optional<int64_t> SpaceNeededForRest(int64_t wholeFileBytes, int64_t inputBytes,
                                          int64_t restInputBytes) {
    // No input left is a valid question and gives 0; only a negative rest is turned away.
    if (wholeFileBytes <= 0 || inputBytes <= 0 || restInputBytes < 0) {
        return std::nullopt;
    }
    // Dividing first, in floating point, avoids an integer product that could overflow. 50,000,000
    // bytes from an input of 5,000,000 give a ratio of 10, so 20,000,000 bytes of input left need
    // 200,000,000.
    const long double ratio = static_cast<long double>(wholeFileBytes) / static_cast<long double>(inputBytes);
    const long double needed = ratio * static_cast<long double>(restInputBytes);
    // The cap keeps the cast back to int64_t defined, and the sum of two such results still fits.
    constexpr auto Most = std::numeric_limits<int64_t>::max() / 2;
    return needed < static_cast<long double>(Most) ? static_cast<int64_t>(needed) : Most;
}
