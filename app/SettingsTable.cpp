/*
 * Ties each settings key to a TSettings member and converts between the member and its text in the
 * file. makeTable builds the rows once, and SettingsTable() hands out that one list. A row's
 * StoredText and Read visit its Member variant, whose alternative selects the conversion: flag,
 * number, text or choice. Numbers go through ReadNumberSetting, which applies the row's limits,
 * and choices are translated by their position in Words. SettingRowOf goes the other way, from a
 * member to its row.
 */
#include "app/SettingsTable.h"

#include "app/DecoderCount.h"
#include "app/WavTarget.h"
#include "platform/ProfileNumbers.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Overloaded lambdas for std::visit.
template <class... Visitors> struct overloaded : Visitors... { using Visitors::operator()...; };
// Spelled out for compilers that do not deduce an aggregate's template arguments (clang before 17).
template <class... Visitors> overloaded(Visitors...) -> overloaded<Visitors...>;

// A row of the table; with an UnlessDefault write, a row of a key added later.
template <auto Member>
TSettingRow row(const QString &section, const QString &key, TSettingWrite write = TSettingWrite::Always) {
    // The values follow the order of the fields in TSettingRow, so reordering those fields means
    // changing this line. The empty Limits take their defaults, which accept the whole int32_t
    // range.
    return {section, key, SettingMember<Member>(), write, {}, {}};
}

template <auto Member>
TSettingRow numberRow(const QString &section, const QString &key, TSettingWrite write, TNumberLimits limits) {
    TSettingRow number = row<Member>(section, key, write);
    number.Limits = limits;
    return number;
}

// The position of a word is the number of its enum value, so words must be listed in the order of
// the enumerators. With "16", "24", "float", the word "24" is index 1 and thus TWavFormat::Pcm24.
// Swapping two words would change the meaning of files already written.
template <auto Member>
TSettingRow choiceRow(const QString &section, const QString &key, TSettingWrite write,
                      const QStringList &words) {
    TSettingRow choice = row<Member>(section, key, write);
    choice.Words = words;
    return choice;
}

// A new member of TSettings needs a row here, or it is neither loaded nor saved and SettingRowOf
// stops the program when asked for it. The limits of Decoders depend on the machine, so they are
// worked out when the table is built.
std::vector<TSettingRow> makeTable() {
    const QString general = u"General"_s;
    const QString system = u"System"_s;
    constexpr TSettingWrite added = TSettingWrite::UnlessDefault;
    return {
        row<&TSettings::OutDir>(general, u"OutDir"_s),
        row<&TSettings::TmpOutDir>(general, u"tmpOutDir"_s),
        row<&TSettings::ExitWhenDone>(general, u"ExitWhenDone"_s),
        row<&TSettings::PlaySound>(general, u"PlaySound"_s),
        row<&TSettings::StayOnTop>(general, u"Stayontop"_s),
        row<&TSettings::AutoOpen>(general, u"AutoOpen"_s),
        row<&TSettings::DeleteSource>(general, u"Delete"_s),
        numberRow<&TSettings::Decoders>(general, u"Decoders"_s, added, DecoderLimits(MachineCores())),
        row<&TSettings::KeepFolders>(general, u"KeepFolders"_s, added),
        row<&TSettings::KeepFoldersBelow>(general, u"KeepFoldersBelow"_s, added),
        choiceRow<&TSettings::WavFormat>(general, u"WavFormat"_s, added, {u"16"_s, u"24"_s, u"float"_s}),
        row<&TSettings::CopyTags>(general, u"CopyTags"_s, added),
        choiceRow<&TSettings::IfWavExists>(general, u"IfWavExists"_s, added,
                                           {u"ask"_s, u"skip"_s, u"replace"_s}),
        numberRow<&TSettings::SampleRate>(general, u"SampleRate"_s, added, SampleRateLimits),
        choiceRow<&TSettings::Channels>(general, u"Channels"_s, added, {u"asis"_s, u"mono"_s, u"stereo"_s}),
        row<&TSettings::Dither>(general, u"Dither"_s, added),
        row<&TSettings::SafeNames>(general, u"SafeNames"_s, added),
        choiceRow<&TSettings::Loudness>(general, u"Loudness"_s, added,
                                        {u"asis"_s, u"rgtrack"_s, u"rgalbum"_s}),
        numberRow<&TSettings::LoudnessTarget>(general, u"LoudnessTarget"_s, added, {-40, 0}),
        numberRow<&TSettings::PeakCeiling>(general, u"PeakCeiling"_s, added, {-10, 0}),
        row<&TSettings::Bext>(general, u"Bext"_s, added),
        row<&TSettings::LastOpenDir>(system, u"LastOpenDir"_s),
    };
}

} // namespace

// The result also serves as the measure of whether a value equals its default, so equal values
// must give equal text. For a choice, Get yields the index into Words; value() returns an empty
// string for an index outside the list instead of failing.
QString TSettingRow::StoredText(const TSettings &settings) const {
    return std::visit(overloaded{
                          [&](bool TSettings::*flag) { return settings.*flag ? u"1"_s : u"0"_s; },
                          [&](int32_t TSettings::*number) { return QString::number(settings.*number); },
                          [&](QString TSettings::*text) { return settings.*text; },
                          [&](const TChoiceMember &choice) { return Words.value(choice.Get(settings)); },
                      },
                      Member);
}

void TSettingRow::Read(const ProfileDocument &document, TSettings &settings) const {
    std::visit(overloaded{
                   [&](bool TSettings::*flag) {
                       // The member's present value is passed as the fallback, so a flag that
                       // cannot be read is assigned to itself.
                       settings.*flag = ReadProfileBool(document, Section, Key, settings.*flag);
                   },
                   [&](int32_t TSettings::*number) {
                       // An empty result covers a missing key, text that is no number and a
                       // refused number alike; value_or then keeps the present value.
                       settings.*number =
                           ReadNumberSetting(document, Section, Key, Limits).value_or(settings.*number);
                   },
                   [&](QString TSettings::*text) {
                       settings.*text = document.readString(Section, Key, settings.*text);
                   },
                   [&](const TChoiceMember &choice) {
                       const QString word = document.readString(Section, Key, QString());
                       for (int index = 0; index < Words.size(); ++index) {
                           // The index of the matching word is the enum value: "FLOAT" matches
                           // "float" at index 2 and sets TWavFormat::Float. Without a match Set is
                           // not called.
                           if (Words[index].compare(word, Qt::CaseInsensitive) == 0) {
                               choice.Set(settings, index);
                           }
                       }
                   },
               },
               Member);
}

const std::vector<TSettingRow> &SettingsTable() {
    // Built at the first call and kept until the program ends, so references to rows, such as
    // those SettingRowOf returns, stay valid.
    static const std::vector<TSettingRow> table = makeTable();
    return table;
}

const TSettingRow &SettingRowOf(const TSettingMember &member) {
    const std::vector<TSettingRow> &table = SettingsTable();
    const auto found = std::find_if(table.begin(), table.end(),
                                    [&](const TSettingRow &setting) { return setting.Member == member; });
    if (found == table.end()) {
        // A missing row is a programming error that no settings file can cause, and going on would
        // dereference end() below.
        qFatal("a TSettings member without a row in the settings table");
    }
    return *found;
}

std::optional<int32_t> ReadNumberSetting(const ProfileDocument &document, const QString &section,
                                         const QString &key, TNumberLimits limits) {
    const std::optional<int32_t> stored = ParseProfileInteger(document.readString(section, key, QString()));
    // The test for a missing number comes first because the others dereference it. That empty
    // result leaves by the same return as an accepted number.
    if (!stored || (*stored >= limits.Minimum && *stored <= limits.Maximum) ||
        (limits.AlsoZero && *stored == 0)) {
        return stored;
    }
    if (limits.OutOfRange == TOutOfRange::NearestLimit) {
        // With limits -40 to 0, a stored -50 gives -40 here; under TOutOfRange::Unread it gives no
        // number, and the caller's fallback applies. std::clamp needs Minimum not to exceed
        // Maximum.
        return std::clamp(*stored, limits.Minimum, limits.Maximum);
    }
    return std::nullopt;
}
