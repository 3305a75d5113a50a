/*
 * Tables for the two ends of a hand-over. On the running program's side, NextHandOverStep turns
 * four flags into the step to take. On the side of the start that handed over, HandOverExitStatus
 * and HandOverReport turn the outcome into an exit status and a text. The functions are called
 * directly with plain values, so no socket, window or batch is needed.
 */
#include "app/HandOverOutcome.h"
#include "app/ResStr.h"

#include <QTest>

Q_DECLARE_METATYPE(THandOverStep)
Q_DECLARE_METATYPE(THandOverOutcome)

// What the running program does with a hand-over, and how the start that handed it over ends.
class TestHandOverOutcome : public QObject {
    Q_OBJECT
private slots:
    // In these rows a request without decoding is just queued. One with decoding joins a batch
    // that still takes files, starts a batch when no loop runs and no dialog is open, and is
    // otherwise queued.
    void nextStep_data() {
        QTest::addColumn<bool>("decodeAsked");
        QTest::addColumn<bool>("batchLoopRunning");
        QTest::addColumn<bool>("batchTakesFiles");
        QTest::addColumn<bool>("dialogOpen");
        QTest::addColumn<THandOverStep>("step");
        QTest::newRow("-c, idle") << false << false << false << false << THandOverStep::AnswerQueued;
        QTest::newRow("-c, batch running") << false << true << true << false << THandOverStep::AnswerQueued;
        QTest::newRow("-C, idle") << true << false << false << false << THandOverStep::StartBatch;
        QTest::newRow("-C, after a batch") << true << false << false << false << THandOverStep::StartBatch;
        // A batch whose first start failed leaves the state as it was set for the start.
        QTest::newRow("-C, after a failed start")
            << true << false << true << false << THandOverStep::StartBatch;
        // Differs from "-C, idle" only in the open dialog, which is enough to keep a batch from
        // starting.
        QTest::newRow("-C, dialog open") << true << false << false << true << THandOverStep::AnswerQueued;
        QTest::newRow("-C, batch running") << true << true << true << false << THandOverStep::AnswerStarted;
        // An open dialog doesn't matter here: the running batch takes the files itself, so nothing
        // has to be started.
        QTest::newRow("-C, batch running, Cancel question open")
            << true << true << true << true << THandOverStep::AnswerStarted;
        // The loop still runs but takes no more files, so the request can neither join it nor
        // start another.
        QTest::newRow("-C, batch ending when done")
            << true << true << false << false << THandOverStep::AnswerQueued;
        QTest::newRow("-C, batch stopping now")
            << true << true << false << false << THandOverStep::AnswerQueued;
        // The loop has ended, but its question is still on screen and holds back a new batch as
        // any open dialog does.
        QTest::newRow("-C, batch over, log question open")
            << true << false << false << true << THandOverStep::AnswerQueued;
    }

    void nextStep() {
        QFETCH(bool, decodeAsked);
        QFETCH(bool, batchLoopRunning);
        QFETCH(bool, batchTakesFiles);
        QFETCH(bool, dialogOpen);
        QFETCH(THandOverStep, step);
        // Four bools in a row compile in any order, so they must stay in the order of the columns.
        QCOMPARE(NextHandOverStep(decodeAsked, batchLoopRunning, batchTakesFiles, dialogOpen), step);
    }

    void exitStatus_data() {
        QTest::addColumn<THandOverOutcome>("outcome");
        QTest::addColumn<bool>("decodeAsked");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("report");
        QTest::addColumn<bool>("filesGiven");
        QTest::newRow("-C started") << THandOverOutcome::Started << true << 0
                                    << ResStr::HandOverStarted.text() << true;
        // Queued is a success only if decoding wasn't asked for: status 3 here, 0 in "files
        // queued" below.
        QTest::newRow("-C queued only")
            << THandOverOutcome::Queued << true << 3 << ResStr::HandOverNotStarted.text() << true;
        QTest::newRow("-C refused") << THandOverOutcome::Refused << true << 1
                                    << ResStr::InstanceDidNotAnswer.text() << true;
        QTest::newRow("files queued")
            << THandOverOutcome::Queued << false << 0 << ResStr::HandOverQueued.text() << true;
        // Started counts as success even though this start didn't ask for decoding, because its
        // files joined a batch already running.
        QTest::newRow("files join a running batch")
            << THandOverOutcome::Started << false << 0 << ResStr::HandOverStarted.text() << true;
        QTest::newRow("files refused")
            << THandOverOutcome::Refused << false << 1 << ResStr::InstanceDidNotAnswer.text() << true;
        // A start without files only brings the window back: the report says no more.
        QTest::newRow("no files") << THandOverOutcome::Queued << false << 0 << ResStr::HandOverShown.text()
                                  << false;
        QTest::newRow("-C without files, queue decoding")
            << THandOverOutcome::Started << true << 0 << ResStr::HandOverShownDecoding.text() << false;
        QTest::newRow("-C without files, no batch")
            << THandOverOutcome::Queued << true << 3 << ResStr::HandOverShownNotStarted.text() << false;
        // A refusal gives the same status and text with or without files.
        QTest::newRow("no files, refused")
            << THandOverOutcome::Refused << false << 1 << ResStr::InstanceDidNotAnswer.text() << false;
    }

    // The statuses are documented: 0 queued (and started when asked), 3 queued only, 1 refused.
    void exitStatus() {
        QFETCH(THandOverOutcome, outcome);
        QFETCH(bool, decodeAsked);
        QFETCH(int, status);
        QFETCH(QString, report);
        QFETCH(bool, filesGiven);
        // The status doesn't depend on whether files were given; only the report's wording does.
        QCOMPARE(HandOverExitStatus(outcome, decodeAsked), status);
        QCOMPARE(HandOverReport(outcome, decodeAsked, filesGiven), report);
    }
};

QTEST_GUILESS_MAIN(TestHandOverOutcome)
#include "tst_handoveroutcome.moc"
