#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstdint>

// The texts of an entry's "Size" and "Date" columns.

// Decimal units with strict "> 1" tests: above 10^9 bytes "G", above 10^6 "M", above 10^3 "K", each with two
// decimals and the locale's separators (1001 -> "1.00K", 1000000 -> "1,000.00K"); otherwise the plain
// number without separators (also for negative sizes). The decimals are rounded half up from the exact
// quotient, as for the decimal number written out (1005 -> "1.01K").
QString FileSizeText(int64_t size, const QLocale &locale);

// The locale's short date format, a blank and its short time format.
QString FileDateText(double days, const QLocale &locale);

// Date texts in every form the locale can give them width: each month (names differ in length), two-digit
// days and hours, morning and afternoon. The widest of them is the widest date text the list can show.
QStringList FileDateTextForms(const QLocale &locale);

// The date-time cut to whole minutes: the order of the "Date" texts, which show no seconds.
int64_t DateSortMinutes(double days);
