/*
 * Converts between dates and day counts in a double, and formats durations. Conversions treat the
 * wall clock as if it were UTC, so daylight-saving changes never stretch or shrink a day.
 */
#include "platform/DayTime.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace {

constexpr qint64 msPerDay = 24LL * 60 * 60 * 1000;
// Times msPerDay this is 8.64e18, still below the 64-bit limit of about 9.22e18.
constexpr double maxDays = 1e11;

} // namespace

double ToDays(const QDateTime &local) {
    // Takes the clock reading, not the instant: 1899-12-31 06:00 gives 1.25 in every zone.
    const QDateTime wall(local.date(), local.time(), Qt::UTC);
    const QDateTime base(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
    return static_cast<double>(base.msecsTo(wall)) / msPerDay;
}

double LocalDaysOfEpochSeconds(qint64 seconds) {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    // localtime_r, unlike QDateTime::toLocalTime, keeps the zone it has read instead of reading it anew.
    if (::localtime_r(&time, &local) == nullptr) {
        return ToDays(QDateTime::fromSecsSinceEpoch(seconds).toLocalTime());
    }
    const QDate date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    // A leap second may be reported as 60, which QTime would reject as invalid.
    const QTime clock(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59));
    return ToDays(QDateTime(date, clock, Qt::UTC));
}

void RefreshLocalZone() {
    ::tzset();
}

QDateTime FromDays(double days) {
    const auto ms = static_cast<qint64>(std::llround(days * msPerDay));
    const QDateTime wall = QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC).addMSecs(ms);
    // The same reading is now labelled local time, without conversion.
    return QDateTime(wall.date(), wall.time(), Qt::LocalTime);
}

double NowAsDays() {
    return ToDays(QDateTime::currentDateTime());
}

QString FormatHms(double days) {
    if (!std::isfinite(days)) {
        days = 0;
    }
    // Kept within the range of the millisecond count; an estimate may be absurdly long.
    qint64 ms = std::llround(std::min(std::fabs(days), maxDays) * msPerDay);
    const qint64 hours = ms / 3600000;
    ms %= 3600000;
    const qint64 minutes = ms / 60000;
    ms %= 60000;
    const qint64 seconds = ms / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(hours)
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'));
}
