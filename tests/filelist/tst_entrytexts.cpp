/*
 * Checks the size and date texts of file entries and the key that orders dates. Locales are passed
 * in explicitly, so the results don't depend on the machine's settings. Dates go through ToDays
 * first, so the tests cover that conversion together with the formatting or sorting.
 */
#include "filelist/EntryTexts.h"
#include "platform/DayTime.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestEntryTexts : public QObject {
    Q_OBJECT
private slots:
    void sizeText_data();
    void sizeText();
    void dateTextUsesShortFormats();
    void dateSortIsToTheMinute_data();
    void dateSortIsToTheMinute();
};

void TestEntryTexts::sizeText_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("text");

    const QLocale us(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("999") << us << qint64(999) << u"999"_s;
    // A unit starts only above its threshold: 1000 stays plain and 1001 becomes 1.00K. The same
    // holds at 10^6 and 10^9.
    QTest::newRow("exactly 1000 is not above 1K") << us << qint64(1000) << u"1000"_s;
    QTest::newRow("1001") << us << qint64(1001) << u"1.00K"_s;
    QTest::newRow("exactly 10^6 stays K") << us << qint64(1000000) << u"1,000.00K"_s;
    QTest::newRow("4567890") << us << qint64(4567890) << u"4.57M"_s;
    QTest::newRow("exactly 10^9 stays M") << us << qint64(1000000000) << u"1,000.00M"_s;
    QTest::newRow("above 10^9") << us << qint64(1234567890123) << u"1,234.57G"_s;
    // 1005 / 1000 is 1.005, which a double holds as slightly less, so formatting that quotient
    // directly could give 1.00K.
    QTest::newRow("half rounds up") << us << qint64(1005) << u"1.01K"_s;
    QTest::newRow("just below a half") << us << qint64(1004) << u"1.00K"_s;
    // The unit is chosen from the size before rounding: 999999 is below 10^6, so 999.999 rounds to
    // 1,000.00K and not to 1.00M.
    QTest::newRow("rounds up to the next thousand") << us << qint64(999999) << u"1,000.00K"_s;
    QTest::newRow("zero") << us << qint64(0) << u"0"_s;
    QTest::newRow("negative is plain") << us << qint64(-5000000) << u"-5000000"_s;
    QTest::newRow("largest size") << us << std::numeric_limits<qint64>::max() << u"9,223,372,036.85G"_s;

    const QLocale german(QLocale::German, QLocale::Germany);
    QTest::newRow("German separators") << german << qint64(1000000) << u"1.000,00K"_s;
    QTest::newRow("German plain number has no separator") << german << qint64(1000) << u"1000"_s;
}

void TestEntryTexts::sizeText() {
    QFETCH(QLocale, locale);
    QFETCH(qint64, size);
    QFETCH(QString, text);
    QCOMPARE(FileSizeText(size, locale), text);
}

void TestEntryTexts::dateTextUsesShortFormats() {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QDateTime when(QDate(2024, 3, 7), QTime(14, 5, 42));
    // Built from the locale's own short formats, as their exact text can differ between Qt
    // versions.
    const QString expected = us.toString(when.date(), QLocale::ShortFormat) + u' ' +
                             us.toString(when.time(), QLocale::ShortFormat);
    QCOMPARE(FileDateText(ToDays(when), us), expected);
}

void TestEntryTexts::dateSortIsToTheMinute_data() {
    QTest::addColumn<QDateTime>("a");
    QTest::addColumn<QDateTime>("b");
    QTest::addColumn<int>("order"); // sign of key(a) - key(b)

    const QDate day(2024, 3, 7);
    // Seconds are cut off, not rounded: rounding would move 14:05:58 to 14:06 and part it from
    // 14:05:02.
    QTest::newRow("same minute") << QDateTime(day, QTime(14, 5, 2)) << QDateTime(day, QTime(14, 5, 58)) << 0;
    QTest::newRow("next minute") << QDateTime(day, QTime(14, 5, 58)) << QDateTime(day, QTime(14, 6, 0)) << -1;
    QTest::newRow("next day") << QDateTime(day.addDays(1), QTime(0, 0)) << QDateTime(day, QTime(23, 59, 59))
                              << 1;
    // Only 40 seconds apart, but on either side of midnight, so the minutes differ and the earlier
    // time must still sort first.
    QTest::newRow("before 1899-12-30") << QDateTime(QDate(1899, 12, 29), QTime(23, 59, 30))
                                       << QDateTime(QDate(1899, 12, 30), QTime(0, 0, 10)) << -1;
}

void TestEntryTexts::dateSortIsToTheMinute() {
    QFETCH(QDateTime, a);
    QFETCH(QDateTime, b);
    QFETCH(int, order);
    const int64_t difference = DateSortMinutes(ToDays(a)) - DateSortMinutes(ToDays(b));
    // Reduces the difference to -1, 0 or 1, so a row states only the order and not the number of
    // minutes between the dates.
    QCOMPARE((difference > 0) - (difference < 0), order);
}

QTEST_GUILESS_MAIN(TestEntryTexts)
#include "tst_entrytexts.moc"
