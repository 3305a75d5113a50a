#include "filelist/EntryTexts.h"

#include "platform/DayTime.h"

#include <cmath>

namespace {

constexpr int64_t secondsPerDay = 24 * 60 * 60;

// size / divisor rounded half up to hundredths, counted in hundredths; exact for every 64-bit size.
int64_t hundredths(int64_t size, int64_t divisor) {
    const int64_t step = divisor / 100;
    return size / step + (size % step >= (step + 1) / 2 ? 1 : 0);
}

} // namespace

QString FileSizeText(int64_t size, const QLocale &locale) {
    struct Unit {
        int64_t divisor;
        char16_t letter;
    };
    static constexpr Unit units[] = {{1000000000, u'G'}, {1000000, u'M'}, {1000, u'K'}};
    for (const Unit &unit : units) {
        if (size > unit.divisor) {
            // The double nearest to n/100 prints as exactly n/100 with two decimals.
            const double value = static_cast<double>(hundredths(size, unit.divisor)) / 100.0;
            return locale.toString(value, 'f', 2) + QChar(unit.letter);
        }
    }
    return QString::number(size);
}

QString FileDateText(double days, const QLocale &locale) {
    return locale.toString(FromDays(days), locale.dateFormat(QLocale::ShortFormat) + u' ' +
                                               locale.timeFormat(QLocale::ShortFormat));
}

QStringList FileDateTextForms(const QLocale &locale) {
    QStringList texts;
    for (int month = 1; month <= 12; ++month) {
        for (const int hour : {10, 22}) {
            const QDateTime sample(QDate(2000, month, 28), QTime(hour, 58), Qt::UTC);
            texts.append(FileDateText(ToDays(sample), locale));
        }
    }
    return texts;
}

int64_t DateSortMinutes(double days) {
    if (!std::isfinite(days)) {
        return 0;
    }
    const auto seconds = static_cast<int64_t>(std::llround(days * secondsPerDay));
    // Floor division, so dates before 1899-12-30 keep their order too.
    return seconds / 60 - (seconds % 60 < 0 ? 1 : 0);
}
