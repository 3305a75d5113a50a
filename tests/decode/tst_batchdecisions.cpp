/*
 * Pins down the choices a batch makes around its decoder runs: how the summary is worded, which
 * list entry starts next, when the batch is over, what an answer to the cancel question does, and
 * whether an output would replace one made from another input. Qt Test runs a slot such as
 * batchIsOver once for each row that batchIsOver_data adds. QFETCH reads the row's columns by name
 * and type, and QTEST compares the result with the column it names. The rows share no state, so
 * they can be run singly or in another order.
 */
#include "decode/BatchDecisions.h"
#include "decode/BatchSummaryText.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestBatchDecisions : public QObject {
    Q_OBJECT
private slots:
    // The status line and the notification name the files a user must look at without opening the log.
    void summaryWithCounts_data() {
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<int>("decoded");
        QTest::addColumn<int>("failed");
        QTest::addColumn<int>("skipped");
        QTest::addColumn<int>("clipped");
        QTest::addColumn<QString>("expected");
        // Without a stop the decoded count, here 41, is not mentioned, and with the other counts
        // at zero the brackets go too.
        QTest::newRow("all decoded, nothing to tell") << false << 41 << 0 << 0 << 0 << u"S"_s;
        QTest::newRow("clipped") << false << 41 << 0 << 0 << 13 << u"S (13 clipped)"_s;
        // The columns run failed 2, skipped 30, clipped 4, while the text names them the other way
        // round. Three different numbers make a swapped pair show up.
        QTest::newRow("clipped, skipped, failed")
            << false << 9 << 2 << 30 << 4 << u"S (4 clipped, 30 skipped, 2 failed)"_s;
        // A stopped batch states its decoded and failed counts even when failed is 0; a clipped
        // count of 0 is still left out.
        QTest::newRow("stopped") << true << 10 << 0 << 0 << 0 << u"S (10 decoded, 0 failed)"_s;
        QTest::newRow("stopped, clipped")
            << true << 10 << 1 << 0 << 3 << u"S (10 decoded, 3 clipped, 1 failed)"_s;
    }

    void summaryWithCounts() {
        QFETCH(bool, stopped);
        QFETCH(int, decoded);
        QFETCH(int, failed);
        QFETCH(int, skipped);
        QFETCH(int, clipped);
        // The braces fill the argument by position. Four of the values are ints, so swapping two
        // of them would still compile and only the rows would tell.
        QTEST(SummaryWithCounts(u"S"_s, {stopped, decoded, failed, skipped, clipped}), "expected");
    }

    // Outputs are named after their inputs ("/a" writes "/a.wav") unless the row gives their keys, separated
    // by "|".
    void nextEntryToRun_data() {
        // "outputs" is either empty or holds one item per listed row. "ran" holds input paths but
        // "being" holds output keys, so the two are not interchangeable. "next" is an index into
        // "listed", with -1 for no entry that can start.
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("outputs");
        QTest::addColumn<QStringList>("ran");
        QTest::addColumn<QStringList>("being");
        QTest::addColumn<int>("next");
        const QStringList none;
        QTest::newRow("empty list") << none << none << none << none << -1;
        QTest::newRow("fresh batch takes the first")
            << QStringList{u"/a"_s, u"/b"_s} << none << none << none << 0;
        QTest::newRow("failed entry back at the front is passed over")
            << QStringList{u"/a"_s, u"/b"_s, u"/c"_s} << none << QStringList{u"/a"_s} << none << 1;
        QTest::newRow("only entries that ran are left")
            << QStringList{u"/b"_s, u"/a"_s} << none << QStringList{u"/a"_s, u"/b"_s} << none << -1;
        QTest::newRow("removed entries that ran do not matter")
            << QStringList{u"/c"_s} << none << QStringList{u"/a"_s, u"/b"_s} << none << 0;
        QTest::newRow("paths differing in case are different files")
            << QStringList{u"/A"_s} << none << QStringList{u"/a"_s} << none << 0;
        // A running entry is in "ran" as well as in "being": /a and /b are passed over and row 2
        // is taken.
        QTest::newRow("running entries are passed over")
            << QStringList{u"/a"_s, u"/b"_s, u"/c"_s} << none << QStringList{u"/a"_s, u"/b"_s}
            << QStringList{u"/a.wav"_s, u"/b.wav"_s} << 2;
        // /y/a has not run, but its output /o/a.wav is still being written for /x/a, so row 2
        // starts ahead of it.
        QTest::newRow("an entry whose output is being written waits, the next one starts")
            << QStringList{u"/x/a"_s, u"/y/a"_s, u"/z/b"_s}
            << QStringList{u"/o/a.wav"_s, u"/o/a.wav"_s, u"/o/b.wav"_s} << QStringList{u"/x/a"_s}
            << QStringList{u"/o/a.wav"_s} << 2;
        // -1 does not mean that every entry has run: /y/a still waits for its output. The batch
        // must not end on -1 alone, which is why BatchIsOver also looks at the runs still going.
        QTest::newRow("only waiting entries left")
            << QStringList{u"/x/a"_s, u"/y/a"_s} << QStringList{u"/o/a.wav"_s, u"/o/a.wav"_s}
            << QStringList{u"/x/a"_s} << QStringList{u"/o/a.wav"_s} << -1;
        // Row 1 has the keys "/o/a.wav" and "file 1:2". Only the second is being written, and one
        // match is enough to hold the entry back.
        QTest::newRow("an output known by two keys waits while either is written")
            << QStringList{u"/x/A"_s, u"/y/a"_s, u"/z/b"_s}
            << QStringList{u"/o/a.wav"_s, u"/o/a.wav|file 1:2"_s, u"/o/b.wav"_s} << QStringList{u"/x/A"_s}
            << QStringList{u"file 1:2"_s} << 2;
        // What blocks an output is a run in progress, not a past one: /x/a wrote the same file,
        // but "being" is empty, so row 0 may start.
        QTest::newRow("the output is free again once its run has ended")
            << QStringList{u"/y/a"_s} << QStringList{u"/o/a.wav"_s} << QStringList{u"/x/a"_s} << none << 0;
    }

    void nextEntryToRun() {
        QFETCH(QStringList, listed);
        QFETCH(QStringList, outputs);
        QFETCH(QStringList, ran);
        QFETCH(QStringList, being);
        // Both lambdas capture the fetched lists by reference, so "entries" must not outlive this
        // slot.
        const TListedEntries entries{static_cast<int>(listed.size()), [&](int row) { return listed.at(row); },
                                     [&](int row) -> QStringList {
                                         return outputs.isEmpty() ? QStringList{listed.at(row) + u".wav"_s}
                                                                  : outputs.at(row).split(u'|');
                                     }};
        // The sets are built from the row's lists, so the order within "ran" and "being" cannot
        // matter.
        QTEST(NextEntryToRun(entries, QSet<QString>(ran.cbegin(), ran.cend()),
                             QSet<QString>(being.cbegin(), being.cend())),
              "next");
    }

    void batchIsOver_data() {
        QTest::addColumn<bool>("stopWhenDone");
        QTest::addColumn<int>("runsGoing");
        QTest::addColumn<bool>("entryLeft");
        QTest::addColumn<bool>("over");
        // The rows add up to one rule: the batch is over when no run is going and either a stop
        // was asked for or no entry is left.
        QTest::newRow("an entry left to run") << false << 0 << true << false;
        QTest::newRow("stop after the current file") << true << 0 << true << true;
        QTest::newRow("nothing left to run") << false << 0 << false << true;
        QTest::newRow("another run still going") << false << 1 << false << false;
        // Two runs are still going, so the request to stop does not end the batch yet; it would
        // with runsGoing at 0.
        QTest::newRow("stop when done waits for the other runs") << true << 2 << true << false;
    }

    void batchIsOver() {
        QFETCH(bool, stopWhenDone);
        QFETCH(int, runsGoing);
        QFETCH(bool, entryLeft);
        QTEST(BatchIsOver(stopWhenDone, runsGoing, entryLeft), "over");
    }

    void stateAfterCancelAnswer_data() {
        QTest::addColumn<TBatchState>("state");
        QTest::addColumn<TStopAnswer>("answer");
        QTest::addColumn<TBatchState>("after");
        QTest::newRow("running, stop now")
            << TBatchState::Running << TStopAnswer::StopNow << TBatchState::StopNow;
        QTest::newRow("running, when done")
            << TBatchState::Running << TStopAnswer::WhenDone << TBatchState::StopWhenDone;
        // GoOn keeps the batch running here, and in the next row it takes back an earlier
        // StopWhenDone.
        QTest::newRow("running, cancel") << TBatchState::Running << TStopAnswer::GoOn << TBatchState::Running;
        QTest::newRow("when done, cancel withdraws")
            << TBatchState::StopWhenDone << TStopAnswer::GoOn << TBatchState::Running;
        QTest::newRow("when done, stop now")
            << TBatchState::StopWhenDone << TStopAnswer::StopNow << TBatchState::StopNow;
        // The batch can finish while the question is open. A late answer must not turn Finished
        // back into a state that stops or runs.
        QTest::newRow("finished meanwhile, stop now")
            << TBatchState::Finished << TStopAnswer::StopNow << TBatchState::Finished;
        QTest::newRow("finished meanwhile, cancel")
            << TBatchState::Finished << TStopAnswer::GoOn << TBatchState::Finished;
        // StopNow is final: neither GoOn nor the milder WhenDone may weaken it, or a batch halted
        // by an error would carry on.
        QTest::newRow("stopped by an error, cancel")
            << TBatchState::StopNow << TStopAnswer::GoOn << TBatchState::StopNow;
        QTest::newRow("stopped by an error, when done")
            << TBatchState::StopNow << TStopAnswer::WhenDone << TBatchState::StopNow;
        QTest::newRow("no batch yet") << TBatchState::Idle << TStopAnswer::GoOn << TBatchState::Idle;
    }

    void stateAfterCancelAnswer() {
        QFETCH(TBatchState, state);
        QFETCH(TStopAnswer, answer);
        QTEST(StateAfterCancelAnswer(state, answer), "after");
    }

    void replacesOutputOfOtherInput_data() {
        QTest::addColumn<QStringList>("output");
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("refused");
        QTest::newRow("output not written yet") << QStringList{u"/out/c.wav"_s} << u"/m/c.mp3"_s << false;
        QTest::newRow("written for another input")
            << QStringList{u"/out/a.wav"_s} << u"/other/a.mp3"_s << true;
        QTest::newRow("written for the same input") << QStringList{u"/out/a.wav"_s} << u"/m/a.mp3"_s << false;
        // /out/c.wav is not in the table, but "file 1:2" is, with /m/b.mp3 as its input. That
        // differs from /m/c.mp3, so a single foreign key is enough to refuse.
        QTest::newRow("one of its keys written for another input")
            << QStringList{u"/out/c.wav"_s, u"file 1:2"_s} << u"/m/c.mp3"_s << true;
    }

    void replacesOutputOfOtherInput() {
        // Maps each output key to the input it was written for. /m/b.mp3 appears under two keys, a
        // path and "file 1:2", so its output is recognised by either.
        const QHash<QString, QString> written{{u"/out/a.wav"_s, u"/m/a.mp3"_s},
                                              {u"/out/b.wav"_s, u"/m/b.mp3"_s},
                                              {u"file 1:2"_s, u"/m/b.mp3"_s}};
        QFETCH(QStringList, output);
        QFETCH(QString, input);
        QTEST(ReplacesOutputOfOtherInput(written, output, input), "refused");
    }
};

// No window is needed, so the guiless main runs without a display. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestBatchDecisions)
#include "tst_batchdecisions.moc"
