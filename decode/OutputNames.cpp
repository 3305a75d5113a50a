/*
 * Finds the parts of a file name that an output drive refuses and builds a name it takes. A name
 * is first reduced to its doubtful parts; one without them is settled without asking the drive.
 * Other parts are tried as short probe names in the nearest existing folder, and the answers are
 * kept under that folder's identity, so that folders sharing it share them. Replacement splits a
 * name the same way as the search, which is why the refused parts can be matched against it.
 */
#include "decode/OutputNames.h"

#include "app/ResStr.h"
#include "filelist/PathParts.h"
#include "platform/FolderId.h"
#include "platform/NameProbe.h"

using namespace Qt::StringLiterals;

namespace {

// The characters of the name, a surrogate pair as one.
QStringList charactersOf(QStringView name) {
    QStringList characters;
    for (qsizetype i = 0; i < name.size();) {
        // A surrogate without its partner counts as a character of its own, so the loop always
        // moves on.
        const qsizetype length =
            name.at(i).isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate() ? 2 : 1;
        characters.append(name.mid(i, length).toString());
        i += length;
    }
    return characters;
}

bool isTakenEverywhere(const QString &character) {
    const QChar c = character.at(0);
    // The size test keeps surrogate pairs out. Control characters, and 0x7f with them, count as
    // doubtful.
    return character.size() == 1 && c.unicode() >= 0x20 && c.unicode() < 0x7f && !u"\"*:<>?\\|"_s.contains(c);
}

bool endsInDotOrSpace(const QString &name) {
    return name.endsWith(u'.') || name.endsWith(u' ');
}

// The name the drive is asked about for a part: the character between two letters, or after one.
QString probeNameOf(const TNamePart &part) {
    // The closing letter keeps a character inside the name, apart from the rule for endings: ":"
    // is asked about as "x:x", a dot at the end as "x.".
    return part.AtEnd ? QString(u"x"_s + part.Character) : QString(u"x"_s + part.Character + u'x');
}

// The most characters asked about in one name, which stays far below the 255 a name may have.
constexpr qsizetype MaxTogether = 32;

} // namespace

QList<TNamePart> DoubtfulParts(const QString &name) {
    QList<TNamePart> parts;
    const auto add = [&parts](const TNamePart &part) {
        if (!parts.contains(part)) {
            parts.append(part);
        }
    };
    QString body = name;
    // The ending is peeled off first, so that a dot inside the name stays an ordinary character.
    // "a:b. " gives the space at the end, the dot at the end, then ":".
    while (endsInDotOrSpace(body)) {
        add({body.right(1), true});
        body.chop(1);
    }
    for (const QString &character : charactersOf(body)) {
        if (!isTakenEverywhere(character)) {
            add({character, false});
        }
    }
    return parts;
}

QString ReplacedName(const QString &name, const QList<TNamePart> &refused) {
    QString body = name;
    // Stops at the first ending character that is not refused; whatever stands before it then no
    // longer ends the name and stays.
    while (endsInDotOrSpace(body) && refused.contains(TNamePart{body.right(1), true})) {
        body.chop(1);
    }
    QString replaced;
    for (const QString &character : charactersOf(body)) {
        // Only parts refused inside a name count here: with the dot at the end refused, "a.b." has
        // become "a.b" and keeps its inner dot.
        replaced += refused.contains(TNamePart{character, false}) ? u"_"_s : character;
    }
    return replaced.isEmpty() ? u"_"_s : replaced;
}

QString RefusedPartsText(const QList<TNamePart> &refused) {
    QStringList texts;
    for (const TNamePart &part : refused) {
        if (part.AtEnd) {
            texts.append(part.Character == u"."_s ? ResStr::DotAtEnd : ResStr::SpaceAtEnd);
        } else if (part.Character.at(0).isPrint() || part.Character.size() == 2) {
            // A surrogate pair is shown as it is, because isPrint above sees only its first half.
            texts.append(ResStr::RefusedCharacter.arg(part.Character));
        } else {
            // A character that cannot be shown is named by its code: a tab becomes "U+0009".
            texts.append(
                u"U+"_s +
                QString::number(part.Character.at(0).unicode(), 16).toUpper().rightJustified(4, u'0'));
        }
    }
    return texts.join(ResStr::CountSeparator);
}

TOutputNames::TOutputNames() : TOutputNames(FolderTakesName) {}

TOutputNames::TOutputNames(TProbe probe) : probe_(std::move(probe)) {}

QList<TNamePart> TOutputNames::Refused(const QString &folder, const QString &name) {
    const QList<TNamePart> doubtful = DoubtfulParts(name);
    if (doubtful.isEmpty()) {
        return {};
    }
    TFolderAnswers &answers = answersOf(folder);
    if (answers.probed.isEmpty()) {
        return {};
    }
    // The name's characters not asked about yet are asked about together first: most drives take them all.
    QStringList unknown;
    for (const TNamePart &part : doubtful) {
        if (!part.AtEnd && !answers.takes.contains(probeNameOf(part))) {
            unknown.append(part.Character);
        }
    }
    // Asks in groups of up to 32: 40 unknown characters make groups of 32 and 8. Even at four
    // UTF-8 bytes each, a group with its two letters takes 130 bytes. A group of one is left to
    // the loop below, which asks about it anyway.
    for (qsizetype first = 0; unknown.size() > 1 && first < unknown.size(); first += MaxTogether) {
        const QStringList together = unknown.mid(first, MaxTogether);
        // A refusal does not tell which character caused it, so nothing is noted for the single
        // ones and the loop below asks about each.
        if (together.size() > 1 && takes(answers, u"x"_s + together.join(QString()) + u'x')) {
            for (const QString &character : together) {
                answers.takes.insert(probeNameOf({character, false}), true);
            }
        }
    }
    QList<TNamePart> refused;
    for (const TNamePart &part : doubtful) {
        // Windows opens no name that ends in a dot or space; a drive that refuses Windows's characters is
        // one Windows reads.
        const bool taken = takes(answers, probeNameOf(part)) &&
                           (!part.AtEnd || takes(answers, probeNameOf({u":"_s, false})));
        if (!taken) {
            refused.append(part);
        }
    }
    return refused;
}

QString TOutputNames::Taken(const QString &folder, const QString &name) {
    const QList<TNamePart> refused = Refused(folder, name);
    return refused.isEmpty() ? name : ReplacedName(name, refused);
}

QString TOutputNames::TakenFolder(const QString &root, const QString &below) {
    QString folder = WithTrailingSeparator(root);
    for (const QString &name : below.split(u'/', Qt::SkipEmptyParts)) {
        // Each level is asked about below the names already replaced, since those are the folders
        // that will exist.
        folder += Taken(folder, name) + u'/';
    }
    return folder;
}

TOutputNames::TFolderAnswers &TOutputNames::answersOf(const QString &folder) {
    const auto known = identityOf_.constFind(folder);
    if (known != identityOf_.cend()) {
        // The identity found first is kept for the path, so that creating the folder later does
        // not move it to another set of answers.
        return byIdentity_[*known];
    }
    QString identity;
    QString probed;
    if (const std::optional<TNearestFolder> nearest = NearestFolderOf(folder)) {
        identity = QString::number(nearest->id.device) + u':' + QString::number(nearest->id.inode);
        probed = nearest->path;
    }
    identityOf_.insert(folder, identity);
    // Folders with no existing folder above them share the empty identity, whose probed path stays
    // empty; Refused then returns no parts.
    TFolderAnswers &answers = byIdentity_[identity];
    if (answers.probed.isEmpty()) {
        answers.probed = probed;
    }
    return answers;
}

bool TOutputNames::takes(TFolderAnswers &folder, const QString &probeName) {
    const auto known = folder.takes.constFind(probeName);
    if (known != folder.takes.cend()) {
        return *known;
    }
    // A folder that cannot tell is taken to accept the name: its outputs meet the folder checks instead.
    const bool taken = probe_(folder.probed, probeName).value_or(true);
    // The assumed yes is stored too, so a folder that cannot tell is asked once per probe name.
    folder.takes.insert(probeName, taken);
    return taken;
}
