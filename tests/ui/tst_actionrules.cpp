/*
 * Checks the rules that turn the number of entries, the number selected and whether a batch runs
 * into enabled actions, and the text shown while idle. Both tests take their input and expected
 * results from tables, so a new case is a new row.
 */
#include "ui/ActionRules.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestActionRules : public QObject {
    Q_OBJECT
private slots:
    // The rows follow simple rules: clearing and decoding need an entry and no running batch,
    // removing needs a selection, and cancelling needs a running batch.
    void enablingRules_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("clear");
        QTest::addColumn<bool>("decode");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("idleStatus");

        QTest::newRow("empty, idle") << 0 << 0 << false << false << false << false << false << true;
        QTest::newRow("one, none selected, idle")
            << 1 << 0 << false << true << true << false << false << true;
        QTest::newRow("one, selected, idle") << 1 << 1 << false << true << true << true << false << true;
        QTest::newRow("many, some selected, idle")
            << 25 << 3 << false << true << true << true << false << true;
        QTest::newRow("empty, decoding") << 0 << 0 << true << false << false << false << true << false;
        QTest::newRow("one, none selected, decoding")
            << 1 << 0 << true << false << false << false << true << false;
        // Removing stays possible during a batch: 1 entry, 1 selected and active gives remove and
        // cancel, but neither clear nor decode.
        QTest::newRow("one, selected, decoding") << 1 << 1 << true << false << false << true << true << false;
        QTest::newRow("many, all selected, decoding")
            << 25 << 25 << true << false << false << true << true << false;
    }

    void enablingRules() {
        QFETCH(int, count);
        QFETCH(int, selected);
        QFETCH(bool, active);
        const TActionStates states = ComputeActionStates(count, selected, active);
        // QTEST compares with the current row's column of that name, so the names here must match
        // those added in enablingRules_data().
        QTEST(states.ClearList, "clear");
        QTEST(states.Decode, "decode");
        QTEST(states.Remove, "remove");
        QTEST(states.Cancel, "cancel");
        QTEST(states.ShowIdleStatus, "idleStatus");
    }

    void idleStatusText_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << u"No files to decode..."_s;
        // One is spelled as a word with a singular noun; from 2 on the number is in digits.
        QTest::newRow("one") << 1 << u"One file to decode..."_s;
        QTest::newRow("two") << 2 << u"2 files to decode..."_s;
        QTest::newRow("25") << 25 << u"25 files to decode..."_s;
    }

    void idleStatusText() {
        QFETCH(int, count);
        QTEST(IdleStatusText(count), "text");
    }
};

// The rules are plain functions, so no widget application is needed.
QTEST_GUILESS_MAIN(TestActionRules)
#include "tst_actionrules.moc"
