#include "filelist/TextCoding.h"

#include <array>

namespace {

// Windows-1252 code points of the bytes 0x80 to 0x9F.
constexpr std::array<char16_t, 32> highControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

QString FromWindows1252(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        *out++ = QChar(code >= 0x80 && code <= 0x9F ? highControls[code - 0x80] : char16_t(code));
    }
    return text;
}

bool IsValidUtf8(QByteArrayView bytes) {
    Utf8Check check;
    check.feed(bytes);
    return check.valid();
}

void Utf8Check::feed(QByteArrayView bytes) {
    // Only the verdict is wanted; the decoded text is dropped.
    [[maybe_unused]] const QString text = decoder_.decode(bytes);
}

bool Utf8Check::valid() {
    // A line feed cannot continue a sequence, so one left open by the last piece shows as an error.
    feed("\n");
    return !decoder_.hasError();
}
