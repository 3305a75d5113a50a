#include "decode/DecoderOutput.h"

#include "platform/BlankText.h"

#include <QStringDecoder>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Characters from position `from` to position `to` (both counted from 1); empty when the range is empty
// or starts beyond the text.
QStringView charactersBetween(QStringView text, qsizetype from, qsizetype to) {
    from = std::max<qsizetype>(from, 1);
    if (to < from || from > text.size()) {
        return {};
    }
    return text.mid(from - 1, to - from + 1);
}

// A signed decimal integer with nothing else around it once blanks are trimmed; anything else counts as 0.
int integerOrZero(QStringView text) {
    bool ok = false;
    const int value = TrimBlanks(text).toInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace

QStringView BlockText(const char *data, int size, QString &buffer) {
    if (data == nullptr || size <= 0) {
        buffer.resize(0);
        return buffer;
    }
    const void *zero = std::memchr(data, 0, static_cast<size_t>(size));
    const qsizetype length = zero != nullptr ? static_cast<const char *>(zero) - data : size;
    // As QString::fromLocal8Bit decodes on Unix (UTF-8, a leading byte order mark dropped), but into memory
    // that is kept: a fresh string for every block of many kilobytes costs more than decoding it.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    buffer.resize(decoder.requiredSpace(length));
    const QChar *end = decoder.appendToBuffer(buffer.data(), QByteArrayView(data, length));
    buffer.resize(end - buffer.constData());
    return buffer;
}

std::optional<QStringView> TLineReader::Next() {
    for (qsizetype i = start_; i < text_.size(); ++i) {
        const QChar c = text_.at(i);
        if (c != u'\r' && c != u'\n') {
            continue;
        }
        const QStringView line = text_.sliced(start_, i - start_);
        start_ = c == u'\r' && i + 1 < text_.size() && text_.at(i + 1) == u'\n' ? i + 2 : i + 1;
        return line;
    }
    if (start_ < text_.size()) {
        const QStringView line = text_.sliced(start_);
        start_ = text_.size();
        return line;
    }
    return std::nullopt;
}

bool IsBlankLine(QStringView line) {
    return IsBlankText(line);
}

bool IsBitstreamProblemLine(QStringView line) {
    return line.startsWith(QLatin1String("bitstream problem:"));
}

bool IsInputLine(QStringView line) {
    return line.startsWith(QLatin1String("input: "));
}

bool IsFirstProgressLine(QStringView line) {
    return line.startsWith(QLatin1String("Frame# "));
}

TProgressNumbers ReadProgressNumbers(QStringView line) {
    QStringView frameText;
    QStringView totalText;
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
