#include "decode/DecoderOutput.h"

#include "platform/BlankText.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Characters from position `from` to position `to` (both counted from 1); empty when the range is empty
// or starts beyond the text.
QString charactersBetween(const QString &text, qsizetype from, qsizetype to) {
    from = std::max<qsizetype>(from, 1);
    if (to < from || from > text.size()) {
        return {};
    }
    return text.mid(from - 1, to - from + 1);
}

// A signed decimal integer with nothing else around it once blanks are trimmed; anything else counts as 0.
int integerOrZero(const QString &text) {
    bool ok = false;
    const int value = TrimBlanks(text).toInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace

QStringList SplitBlockIntoLines(const char *data, int size) {
    QStringList lines;
    if (data == nullptr || size <= 0) {
        return lines;
    }
    const void *zero = std::memchr(data, 0, static_cast<size_t>(size));
    const qsizetype length = zero != nullptr ? static_cast<const char *>(zero) - data : size;
    const QString text = QString::fromLocal8Bit(data, length);
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n') {
            continue;
        }
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            ++i;
        }
        start = i + 1;
    }
    if (start < text.size()) {
        lines.append(text.mid(start));
    }
    return lines;
}

bool IsBlankLine(const QString &line) {
    return IsBlankText(line);
}

bool IsBitstreamProblemLine(const QString &line) {
    return line.startsWith(QLatin1String("bitstream problem:"));
}

bool IsInputLine(const QString &line) {
    return line.startsWith(QLatin1String("input: "));
}

bool IsFirstProgressLine(const QString &line) {
    return line.startsWith(QLatin1String("Frame# "));
}

TProgressNumbers ReadProgressNumbers(const QString &line) {
    QString frameText;
    QString totalText;
    const qsizetype bracket = line.indexOf(u'[') + 1;
    if (bracket > 0) {
        const qsizetype close = line.indexOf(u']') + 1;
        frameText = charactersBetween(line, 7, bracket - 1);
        totalText = charactersBetween(line, bracket + 1, close - 1);
    } else {
        const qsizetype slash = line.indexOf(u'/') + 1;
        frameText = charactersBetween(line, 7, slash - 1);
        totalText = charactersBetween(line, slash + 1, slash + 7);
    }
    return {integerOrZero(frameText), integerOrZero(totalText)};
}

std::optional<int> ProgressPercent(const TProgressNumbers &numbers) {
    if (numbers.total <= 0) {
        return std::nullopt;
    }
    // In 64 bits: a 32-bit product would wrap for large frame numbers and give a wrong percentage.
    const double ratio = static_cast<double>(static_cast<int64_t>(numbers.frame) * 100) / numbers.total;
    if (!(ratio > 0 && ratio <= 100)) {
        return std::nullopt;
    }
    return static_cast<int>(std::nearbyint(ratio));
}
