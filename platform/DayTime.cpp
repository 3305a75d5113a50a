#include "platform/DayTime.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 msPerDay = 24LL * 60 * 60 * 1000;
constexpr double maxDays = 1e11;

} // namespace

double ToDays(const QDateTime &local) {
    const QDateTime wall(local.date(), local.time(), Qt::UTC);
    const QDateTime base(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
    return static_cast<double>(base.msecsTo(wall)) / msPerDay;
}

QDateTime FromDays(double days) {
    const auto ms = static_cast<qint64>(std::llround(days * msPerDay));
    const QDateTime wall = QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC).addMSecs(ms);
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
