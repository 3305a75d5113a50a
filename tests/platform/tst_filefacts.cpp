/*
 * Checks the platform helpers for file sizes, file dates, durations and the wait cursor. The file
 * tests build what they need in a temporary folder, set modification times by hand and compare the
 * helpers' answers with them. Dates travel as a count of days in a double, so FromDays turns them
 * back into a QDateTime before they are compared. The wait cursor test creates its own
 * QGuiApplication, since the cursor belongs to that class.
 */
#include "platform/AppError.h"
#include "platform/DayTime.h"
#include "platform/FileFacts.h"
#include "platform/WaitCursor.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/time.h>

using namespace Qt::StringLiterals;

namespace {

// Opening for writing alone already creates an empty file; resize() then sets the length without
// writing any data.
void writeFile(const QString &path, qint64 size) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    if (size > 0) {
        QVERIFY(file.resize(size));
    }
}

// utimes takes the access time first and the modification time second; both get the same whole
// second, with no microseconds.
void setModificationTime(const QString &path, const QDateTime &stamp) {
    struct timeval times[2] = {{stamp.toSecsSinceEpoch(), 0}, {stamp.toSecsSinceEpoch(), 0}};
    QCOMPARE(::utimes(QFile::encodeName(path).constData(), times), 0);
}

} // namespace

class TestFileFacts : public QObject {
    Q_OBJECT
private slots:
    void fileSize_data() {
        QTest::addColumn<qint64>("size");
        QTest::newRow("empty") << qint64(0);
        QTest::newRow("one byte") << qint64(1);
        // Sparse files: sizes of 2 GiB and more must not wrap into negative numbers.
        QTest::newRow("2 GiB") << qint64(2147483648LL);
        QTest::newRow("5 GiB") << qint64(5368709120LL);
    }

    void fileSize() {
        QFETCH(qint64, size);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"a.mp3"_s);
        writeFile(path, size);
        QCOMPARE(GetFileSize(path), size);
    }

    void fileSizeTakesNamesLiterally() {
        QTemporaryDir dir;
        writeFile(dir.filePath(u"a1.mp3"_s), 10);
        // As a pattern "a?.mp3" would match a1.mp3 and give 10; as a plain name it does not exist,
        // hence -1.
        QCOMPARE(GetFileSize(dir.filePath(u"a?.mp3"_s)), -1);
        QCOMPARE(GetFileSize(dir.filePath(u"*.mp3"_s)), -1);
        writeFile(dir.filePath(u"*.mp3"_s), 3);
        QCOMPARE(GetFileSize(dir.filePath(u"*.mp3"_s)), 3);
        QCOMPARE(GetFileSize(dir.filePath(u"missing"_s)), -1);
        QCOMPARE(GetFileSize(QString()), -1);
        // A folder counts as size 0, not as missing.
        QCOMPARE(GetFileSize(dir.path()), 0);
    }

    void deleteEmptyFile() {
        QTemporaryDir dir;
        const QString empty = dir.filePath(u"empty.wav"_s);
        const QString full = dir.filePath(u"full.wav"_s);
        writeFile(empty, 0);
        writeFile(full, 1);
        QVERIFY(DeleteEmptyFile(empty));
        QVERIFY(!QFile::exists(empty));
        QVERIFY(!DeleteEmptyFile(full));
        QVERIFY(QFile::exists(full));
        QVERIFY(!DeleteEmptyFile(dir.filePath(u"missing.wav"_s)));
        // A folder is refused although GetFileSize() gives 0 for it, so the size alone cannot
        // decide.
        QVERIFY(!DeleteEmptyFile(dir.path()));
    }

    void fileDateIsLocalTimeRoundedToEvenSeconds() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"a.mp3"_s);
        writeFile(path, 1);
        setModificationTime(path, QDateTime(QDate(2024, 3, 5), QTime(14, 30, 7), Qt::LocalTime));
        // An odd second goes down to the even one before it: 14:30:07 becomes 14:30:06.
        QCOMPARE(FromDays(GetFileDate(path)), QDateTime(QDate(2024, 3, 5), QTime(14, 30, 6), Qt::LocalTime));
    }

    void regularFileFacts_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("listed");
        QTest::newRow("regular file") << u"file"_s << true;
        QTest::newRow("link to a regular file") << u"link"_s << true;
        QTest::newRow("folder") << u"folder"_s << false;
        QTest::newRow("pipe") << u"fifo"_s << false;
        QTest::newRow("missing") << u"missing"_s << false;
    }

    // Each kind is put at a path named after it; "missing" matches no branch, so nothing is there.
    // For the link, size and date must be those of the file it points to.
    void regularFileFacts() {
        QFETCH(QString, kind);
        QFETCH(bool, listed);
        QTemporaryDir dir;
        const QString file = dir.filePath(u"a b$'.mp3"_s);
        writeFile(file, 1234);
        setModificationTime(file, QDateTime(QDate(2023, 7, 1), QTime(23, 59, 59), Qt::LocalTime));
        const QString path = dir.filePath(kind);
        if (kind == u"file"_s) {
            QVERIFY(QFile::rename(file, path));
        } else if (kind == u"link"_s) {
            QVERIFY(QFile::link(file, path));
        } else if (kind == u"folder"_s) {
            QVERIFY(QDir(dir.path()).mkdir(kind));
        } else if (kind == u"fifo"_s) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
        const std::optional<TRegularFileFacts> facts = RegularFileFacts(path);
        QCOMPARE(facts.has_value(), listed);
        if (listed) {
            QCOMPARE(facts->size, 1234);
            QCOMPARE(facts->date, GetFileDate(path));
            // 23:59:59 goes down to 23:59:58; rounding up would move the file into the next day.
            QCOMPARE(FromDays(facts->date), QDateTime(QDate(2023, 7, 1), QTime(23, 59, 58), Qt::LocalTime));
        }
    }

    void fileDateOfMissingFileRaises() {
        QTemporaryDir dir;
        QVERIFY_THROWS_EXCEPTION(AppError, GetFileDate(dir.filePath(u"missing"_s)));
        QVERIFY_THROWS_EXCEPTION(AppError, GetFileDate(dir.path()));
    }

    void formatHms_data() {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << u"0:00:00"_s;
        QTest::newRow("3 min 7.6 s") << 187.6 << u"0:03:07"_s;
        QTest::newRow("42 s") << 42.0 << u"0:00:42"_s;
        QTest::newRow("25 hours keep the day") << 25 * 3600.0 << u"25:00:00"_s;
        QTest::newRow("26 hours 2 min 3 s") << 26 * 3600.0 + 123 << u"26:02:03"_s;
        QTest::newRow("three days") << 72 * 3600.0 << u"72:00:00"_s;
        // The expected text is 2.4e12 hours, which is 1e11 days, far below the 1e30 seconds put
        // in: huge values end at a fixed limit.
        QTest::newRow("beyond any batch stays finite") << 1e30 << u"2400000000000:00:00"_s;
        // Together with the 187.6 s row this rules out both simple ways: rounding would turn 7.6
        // into 8, and cutting off would turn 0.9995 into 0.
        QTest::newRow("just below a second") << 0.9995 << u"0:00:01"_s;
    }

    void formatHms() {
        QFETCH(double, seconds);
        // FormatHms takes days, so the seconds are divided by the 86400 of a day.
        QTEST(FormatHms(seconds / 86400.0), "text");
    }

    void daysRoundTrip() {
        const QDateTime when(QDate(2026, 12, 15), QTime(18, 20, 30, 250), Qt::LocalTime);
        QCOMPARE(FromDays(ToDays(when)), when);
        // Day 0 is midnight on 30 December 1899, so noon of the next day is 1.5.
        QCOMPARE(ToDays(QDateTime(QDate(1899, 12, 31), QTime(12, 0), Qt::LocalTime)), 1.5);
    }

    void waitCursorNests() {
        int argc = 0;
        QGuiApplication app(argc, nullptr);
        BeginWaitCursor();
        BeginWaitCursor();
        EndWaitCursor();
        // Two begins and one end leave one level open, so the cursor must still be set.
        QVERIFY(QGuiApplication::overrideCursor() != nullptr);
        EndWaitCursor();
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        EndWaitCursor(); // unbalanced: ignored
        QCOMPARE(WaitCursorDepth(), 0);
        // Had the surplus end pushed the depth to -1, this begin would only bring it back to 0 and
        // show no cursor.
        BeginWaitCursor();
        QVERIFY(QGuiApplication::overrideCursor() != nullptr);
        EndWaitCursor();
    }
};

QTEST_GUILESS_MAIN(TestFileFacts)
#include "tst_filefacts.moc"
