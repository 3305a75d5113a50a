#pragma once

#include <QCollator>
#include <QLocale>
#include <QString>

// The order of names that the folder scan and the list's sorting share: as file managers show them, numbers
// by their value ("Track 2" before "Track 10"), letters by the locale's collation ("Åsa" where the locale
// puts it), letter case deciding only between names otherwise equal. Names the collation cannot tell apart
// still come in one fixed order, by their code points.
class TNameOrder {
public:
    // The C locale's collation compares code points and has no numeric mode: it is replaced by English.
    explicit TNameOrder(const QLocale &locale);

    // Made once per name, so that sorting n names costs n key builds, not n log n collations.
    QCollatorSortKey key(const QString &name) const { return collator_.sortKey(name); }
    // Negative, zero or positive as the first name comes before, with or after the second.
    static int compare(const QCollatorSortKey &keyA, const QString &nameA, const QCollatorSortKey &keyB,
                       const QString &nameB);

private:
    QCollator collator_;
};
