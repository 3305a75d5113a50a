/*
 * Feeds raw log lines and a focus index to LogForDisplay and compares the lines and index that
 * come back. Together the rows fix its rules: blank lines at either end go, a run of blanks
 * between texts shrinks to one, and the focus index moves with its line.
 */
#include "decode/LogDisplay.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The log as its window shows it: the blank lines each decoded file leaves do not push the errors and the
// summary out of sight, and the line to show first keeps its place.
class TestLogDisplay : public QObject {
    Q_OBJECT
private slots:
    void shown_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("focus");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("shownFocus");
        QTest::newRow("three decoded")
            << QStringList{u""_s, u""_s, u""_s, u""_s, u"Decoded 3 files in 0:00:03"_s} << 4
            << QStringList{u"Decoded 3 files in 0:00:03"_s} << 0;
        // Both blanks above the error go, so its index falls from 2 to 0; the three blanks below
        // it become one.
        QTest::newRow("an error after decoded files")
            << QStringList{u""_s, u""_s, u"An error occurred"_s, u""_s,
                           u""_s, u""_s, u"Decoded 4 files"_s,   u"One file couldn't be decoded"_s}
            << 2
            << QStringList{u"An error occurred"_s, u""_s, u"Decoded 4 files"_s,
                           u"One file couldn't be decoded"_s}
            << 0;
        // Only the second blank after the error goes. Nothing above index 4 is removed, so the
        // focus stays 4.
        QTest::newRow("trash lines before the error")
            << QStringList{u"Moved a"_s,           u""_s, u"Moved b"_s, u""_s,
                           u"An error occurred"_s, u""_s, u""_s,        u"Decoded 2 files"_s}
            << 4 << QStringList{u"Moved a"_s,           u""_s, u"Moved b"_s,        u""_s,
                                u"An error occurred"_s, u""_s, u"Decoded 2 files"_s}
            << 4;
        // A line of only spaces or tabs counts as blank, and -1, for no focus, comes back
        // unchanged.
        QTest::newRow("blank lines of spaces and no focus")
            << QStringList{u" "_s, u"Stopped"_s, u"\t"_s, u""_s} << -1 << QStringList{u"Stopped"_s} << -1;
        QTest::newRow("empty") << QStringList{} << -1 << QStringList{} << -1;
    }

    void shown() {
        QFETCH(QStringList, lines);
        QFETCH(int, focus);
        const TLogDisplay display = LogForDisplay(lines, focus);
        QTEST(display.lines, "shown");
        QTEST(display.focusLine, "shownFocus");
    }
};

QTEST_GUILESS_MAIN(TestLogDisplay)
#include "tst_logdisplay.moc"
