#pragma once

#include "platform/ProfileDocument.h"

#include <QStringView>

#include <cstdint>
#include <optional>

// Numbers and Booleans stored as text in profile files.

// A text longer than two characters that starts with 0x or 0X is hexadecimal (at most 32 bits, taken as a
// signed 32-bit value: 0xFFFFFFFF is -1); any other text is decimal with an optional sign, within the
// signed 32-bit range. Anything else, the empty text included, is not a number.
std::optional<int32_t> ParseProfileInteger(QStringView text);

// The key's value as a number, or the default when it is missing or not a number.
int32_t ReadProfileInteger(const ProfileDocument &document, const QString &section, const QString &key,
                           int32_t defaultValue);
// True when the key's number is not 0; the default when it is missing or not a number.
bool ReadProfileBool(const ProfileDocument &document, const QString &section, const QString &key,
                     bool defaultValue);
