/*
 * Turns profile values into signed 32-bit numbers, with hexadecimal and decimal text sharing one
 * digit loop. The integer reader asks the document for an empty default, which does not parse, so
 * a missing key and a malformed number both end in the caller's default. The Boolean reader passes
 * its own default through the integer reader as 1 or 0.
 */
#include "platform/ProfileNumbers.h"

namespace {

int digitValue(char16_t c) {
    if (c >= u'0' && c <= u'9') {
        return c - u'0';
    }
    if (c >= u'a' && c <= u'f') {
        return c - u'a' + 10;
    }
    if (c >= u'A' && c <= u'F') {
        return c - u'A' + 10;
    }
    return -1;
}

std::optional<uint64_t> parseDigits(QStringView digits, int base) {
    if (digits.isEmpty()) {
        return std::nullopt;
    }
    uint64_t value = 0;
    for (const QChar c : digits) {
        const int digit = digitValue(c.unicode());
        if (digit < 0 || digit >= base) {
            return std::nullopt;
        }
        // The value is at most UINT32_MAX before this step, so even times 16 plus 15 fits in 64
        // bits.
        value = value * base + static_cast<uint64_t>(digit);
        if (value > UINT32_MAX) {
            return std::nullopt; // beyond anything 32 bits can hold; also stops any overflow
        }
    }
    return value;
}

} // namespace

std::optional<int32_t> ParseProfileInteger(QStringView text) {
    // "0x" alone and "-0x10" take the decimal path and fail there at the x.
    if (text.size() > 2 && text.at(0) == u'0' && (text.at(1) == u'x' || text.at(1) == u'X')) {
        const std::optional<uint64_t> value = parseDigits(text.mid(2), 16);
        if (!value) {
            return std::nullopt;
        }
        return static_cast<int32_t>(static_cast<uint32_t>(*value));
    }
    const bool negative = text.startsWith(u'-');
    const std::optional<uint64_t> magnitude =
        parseDigits(negative || text.startsWith(u'+') ? text.mid(1) : text, 10);
    // The negative side reaches one further: -2147483648 is accepted, 2147483648 is not.
    if (!magnitude || *magnitude > (negative ? uint64_t{1} << 31 : uint64_t{INT32_MAX})) {
        return std::nullopt;
    }
    return static_cast<int32_t>(negative ? -static_cast<int64_t>(*magnitude)
                                         : static_cast<int64_t>(*magnitude));
}

int32_t ReadProfileInteger(const ProfileDocument &document, const QString &section, const QString &key,
                           int32_t defaultValue) {
    return ParseProfileInteger(document.readString(section, key, QString())).value_or(defaultValue);
}

bool ReadProfileBool(const ProfileDocument &document, const QString &section, const QString &key,
                     bool defaultValue) {
    return ReadProfileInteger(document, section, key, defaultValue ? 1 : 0) != 0;
}
