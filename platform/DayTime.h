#pragma once

#include <QDateTime>
#include <QString>

// Date-time values as days since 1899-12-30 in a double, the fraction being the time of day (local time).
double ToDays(const QDateTime &local);
QDateTime FromDays(double days);
double NowAsDays();

// A duration in days as "h:nn:ss": rounded to whole milliseconds, all hours counted (a day and more shows
// 24 hours and more), seconds truncated.
QString FormatHms(double days);
