#pragma once

#include "app/Settings.h"
#include "platform/ProfileDocument.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

// The settings file's keys, one row each: where the key lives, the TSettings member it stores, its type
// and how it is written. Loading, saving, the options dialog and the tests all go through this table; a
// member's initial value in TSettings is the key's default.

// Whether a key is written at every save, or only when its value differs from its default or the file has
// the key already (the keys added later, so that a file that never had another value keeps its bytes).
enum class TSettingWrite { Always, UnlessDefault };

// What a stored number outside its limits gives: the value a missing key gives, or the nearer limit.
enum class TOutOfRange { Unread, NearestLimit };

// The numbers a number setting takes.
struct TNumberLimits {
    int32_t Minimum = INT32_MIN;
    int32_t Maximum = INT32_MAX;
    TOutOfRange OutOfRange = TOutOfRange::Unread;
    bool AlsoZero = false; // 0 is a value too (one that means "none"), below Minimum
};

// A choice member, reached through its value's index: the enum's values are 0, 1, ... in the order of the
// row's words. Its two functions are the one instance SettingMember makes for the member, so that rows are
// found by their member (SettingRow) for choices too.
struct TChoiceMember {
    int (*Get)(const TSettings &);
    void (*Set)(TSettings &, int);

    bool operator==(const TChoiceMember &) const = default;
};

// The member a row stores, which also gives the row's type: a flag, a number, a text or a choice.
using TSettingMember =
    std::variant<bool TSettings::*, int32_t TSettings::*, QString TSettings::*, TChoiceMember>;

// The TSettingMember of a TSettings member: an enum member is a choice.
template <auto Member> TSettingMember SettingMember() {
    using Value = std::remove_cvref_t<decltype(std::declval<TSettings &>().*Member)>;
    if constexpr (std::is_enum_v<Value>) {
        return TChoiceMember{
            [](const TSettings &settings) { return static_cast<int>(settings.*Member); },
            [](TSettings &settings, int index) { settings.*Member = static_cast<Value>(index); }};
    } else {
        return Member;
    }
}

// One key of the settings file.
struct TSettingRow {
    QString Section;
    QString Key;
    TSettingMember Member;
    TSettingWrite Write = TSettingWrite::Always;
    TNumberLimits Limits; // numbers only
    QStringList Words;    // choices only: the stored word of each value; read in any letter case

    // The value as the file stores it: a flag 0 or 1, a number in decimal, a text as it is, a choice's word.
    QString StoredText(const TSettings &settings) const;
    // Takes the key's value from the document. A missing key or an unreadable value (a flag or number that
    // is no number, a word that is no choice) leaves the member as it is; a number outside the limits
    // follows Limits.OutOfRange.
    void Read(const ProfileDocument &document, TSettings &settings) const;
};

// Every key, in the order a new settings file gets them.
const std::vector<TSettingRow> &SettingsTable();

// The row that stores the member; the program stops when there is none.
const TSettingRow &SettingRowOf(const TSettingMember &member);
template <auto Member> const TSettingRow &SettingRow() {
    return SettingRowOf(SettingMember<Member>());
}

// A stored number within its limits (or 0 where they allow it): empty when the key is missing, its value no
// number (see ParseProfileInteger), or outside the limits with TOutOfRange::Unread.
std::optional<int32_t> ReadNumberSetting(const ProfileDocument &document, const QString &section,
                                         const QString &key, TNumberLimits limits);
