#include "filelist/NameOrder.h"

TNameOrder::TNameOrder(const QLocale &locale)
    : collator_(locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale) {
    // Case-sensitive collation still compares the letters first and the case only after them.
    collator_.setCaseSensitivity(Qt::CaseSensitive);
    collator_.setNumericMode(true);
}

int TNameOrder::compare(const QCollatorSortKey &keyA, const QString &nameA, const QCollatorSortKey &keyB,
                        const QString &nameB) {
    const int order = keyA.compare(keyB);
    return order != 0 ? order : QString::compare(nameA, nameB);
}
