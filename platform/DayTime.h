#pragma once

#include <QDateTime>
#include <QString>

// Date-time values as days since 1899-12-30 in a double, the fraction being the time of day (local time).
double ToDays(const QDateTime &local);
QDateTime FromDays(double days);
double NowAsDays();

// Seconds since the Unix epoch as local days. The zone is the one read at the last RefreshLocalZone (or
// at the first call): reading it again for every file date would cost a look at the zone file each time.
double LocalDaysOfEpochSeconds(qint64 seconds);
// Reads the user's time zone again, so that the next dates follow a zone changed since the last read.
void RefreshLocalZone();

// A duration in days as "h:nn:ss": rounded to whole milliseconds, all hours counted (a day and more shows
// 24 hours and more), seconds truncated.
QString FormatHms(double days);
