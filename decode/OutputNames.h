#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Names that the output drive does not accept, and their replacements ("a:b.wav" → "a_b.wav").

// A part of a name that some drives refuse: a character, or a dot or space that ends the name.
struct TNamePart {
    QString Character; // one character (one or two UTF-16 units)
    bool AtEnd = false;

    bool operator==(const TNamePart &) const = default;
};

// The parts of the name that some drive may refuse, each once: every character but printable ASCII other
// than " * : < > ? \ | (FAT and exFAT refuse those, a FAT driver may refuse every non-ASCII name), and the
// dots and spaces that end it.
QList<TNamePart> DoubtfulParts(const QString &name);

// The name with the refused trailing dots and spaces dropped and each other refused character replaced by
// "_"; "_" for a name left empty.
QString ReplacedName(const QString &name, const QList<TNamePart> &refused);

// The refused parts in the user's words, for a message: ":", "?", "a dot at the end".
QString RefusedPartsText(const QList<TNamePart> &refused);

// What the drives of output folders refuse. Each folder is asked through its identity (a folder not made
// yet through the nearest one above it): about each doubtful part once, about a name's doubtful characters
// together first. Drives that refuse the characters Windows refuses (FAT, exFAT) count trailing dots and
// spaces as refused too, also where their Linux driver writes such a name: Windows cannot open it. One per
// batch.
class TOutputNames {
public:
    // Whether the folder takes a file of the name; nothing when it cannot tell. Tests put their own in place.
    using TProbe = std::function<std::optional<bool>(const QString &folder, const QString &name)>;
    TOutputNames();
    explicit TOutputNames(TProbe probe);

    // The parts of the name that the folder's drive refuses; a folder that cannot be asked refuses none.
    QList<TNamePart> Refused(const QString &folder, const QString &name);
    // The name as the folder's drive takes it.
    QString Taken(const QString &folder, const QString &name);
    // root followed by the folders of below ("A/Album/"), each as the drive takes it, with a closing "/".
    QString TakenFolder(const QString &root, const QString &below);

private:
    struct TFolderAnswers {
        QString probed; // the folder itself or the nearest above it that exists; empty: cannot be asked
        QHash<QString, bool> takes; // per probe name
    };
    TFolderAnswers &answersOf(const QString &folder);
    bool takes(TFolderAnswers &folder, const QString &probeName);

    TProbe probe_;
    // Each folder's identity ("device:inode"; empty when none), and the answers per identity.
    QHash<QString, QString> identityOf_;
    QHash<QString, TFolderAnswers> byIdentity_;
};
