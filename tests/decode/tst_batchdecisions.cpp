#include "app/DialogCodes.h"
#include "app/globals.h"
#include "decode/BatchDecisions.h"

#include <QTest>

class TestBatchDecisions : public QObject {
    Q_OBJECT
private slots:
    void nextEntryToRun_data() {
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("ran");
        QTest::addColumn<int>("next");
        QTest::newRow("empty list") << QStringList{} << QStringList{} << -1;
        QTest::newRow("fresh batch takes the first") << QStringList{"/a", "/b"} << QStringList{} << 0;
        QTest::newRow("failed entry back at the front is passed over")
            << QStringList{"/a", "/b", "/c"} << QStringList{"/a"} << 1;
        QTest::newRow("only entries that ran are left")
            << QStringList{"/b", "/a"} << QStringList{"/a", "/b"} << -1;
        QTest::newRow("removed entries that ran do not matter")
            << QStringList{"/c"} << QStringList{"/a", "/b"} << 0;
        QTest::newRow("paths differing in case are different files")
            << QStringList{"/A"} << QStringList{"/a"} << 0;
    }

    void nextEntryToRun() {
        QFETCH(QStringList, listed);
        QFETCH(QStringList, ran);
        QTEST(NextEntryToRun(listed, QSet<QString>(ran.cbegin(), ran.cend())), "next");
    }

    void batchIsOver_data() {
        QTest::addColumn<bool>("stopWhenDone");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("ran");
        QTest::addColumn<bool>("over");
        QTest::newRow("an entry left to run")
            << false << QStringList{"/a", "/c"} << QStringList{"/a", "/b"} << false;
        QTest::newRow("stop after the current file")
            << true << QStringList{"/c"} << QStringList{"/a"} << true;
        QTest::newRow("list ran empty") << false << QStringList{} << QStringList{"/a"} << true;
        QTest::newRow("only a failed entry is listed")
            << false << QStringList{"/a"} << QStringList{"/a"} << true;
    }

    void batchIsOver() {
        QFETCH(bool, stopWhenDone);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, ran);
        QTEST(BatchIsOver(stopWhenDone, listed, QSet<QString>(ran.cbegin(), ran.cend())), "over");
    }

    void stateAfterCancelAnswer_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("after");
        QTest::newRow("running, stop now") << int(bsRunning) << int(mrYes) << int(bsStopNow);
        QTest::newRow("running, when done") << int(bsRunning) << int(mrNo) << int(bsStopWhenDone);
        QTest::newRow("running, cancel") << int(bsRunning) << int(mrCancel) << int(bsRunning);
        QTest::newRow("when done, cancel withdraws")
            << int(bsStopWhenDone) << int(mrCancel) << int(bsRunning);
        QTest::newRow("when done, stop now") << int(bsStopWhenDone) << int(mrYes) << int(bsStopNow);
        QTest::newRow("finished meanwhile, stop now") << int(bsFinished) << int(mrYes) << int(bsFinished);
        QTest::newRow("finished meanwhile, cancel") << int(bsFinished) << int(mrCancel) << int(bsFinished);
        QTest::newRow("stopped by an error, cancel") << int(bsStopNow) << int(mrCancel) << int(bsStopNow);
        QTest::newRow("stopped by an error, when done") << int(bsStopNow) << int(mrNo) << int(bsStopNow);
        QTest::newRow("no batch yet") << int(bsIdle) << int(mrCancel) << int(bsIdle);
    }

    void stateAfterCancelAnswer() {
        QFETCH(int, state);
        QFETCH(int, answer);
        QTEST(StateAfterCancelAnswer(state, answer), "after");
    }

    void replacesOutputOfOtherInput_data() {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("refused");
        QTest::newRow("output not written yet") << "/out/c.wav"
                                                << "/m/c.mp3" << false;
        QTest::newRow("written for another input") << "/out/a.wav"
                                                   << "/other/a.mp3" << true;
        QTest::newRow("written for the same input") << "/out/a.wav"
                                                    << "/m/a.mp3" << false;
    }

    void replacesOutputOfOtherInput() {
        const QHash<QString, QString> written{{"/out/a.wav", "/m/a.mp3"}, {"/out/b.wav", "/m/b.mp3"}};
        QFETCH(QString, output);
        QFETCH(QString, input);
        QTEST(ReplacesOutputOfOtherInput(written, output, input), "refused");
    }
};

QTEST_GUILESS_MAIN(TestBatchDecisions)
#include "tst_batchdecisions.moc"
