#include "app/AppPaths.h"
#include "app/globals.h"
#include "decode/IBatchView.h"
#include "decode/TBatch.h"
#include "filelist/FileQueue.h"
#include "filelist/FileTypes.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <functional>

namespace {

QString boxForm(uint32_t flags) {
    return QStringLiteral("message box, flags 0x%1").arg(flags, 0, 16);
}

QString dialogForm(TMsgDlgType type, const QStringList &captions, TMsgDlgButtons buttons) {
    return QStringLiteral("dialog of type %1, buttons 0x%2, captions [%3]")
        .arg(type)
        .arg(buttons, 0, 16)
        .arg(captions.join(u'|'));
}

// The form of each question the batch asks, by its caption: the icon and buttons the user must see.
QString expectedForm(const QString &caption) {
    static const QHash<QString, QString> forms{
        {"warning", boxForm(MB_YESNOCANCEL | MB_ICONEXCLAMATION)},
        {"Hint", boxForm(MB_OK | MB_ICONEXCLAMATION)},
        {"Question", dialogForm(mtConfirmation, {"Stop now", "When done"}, mbYes | mbNo | mbCancel)},
        {"Overwrite file?", dialogForm(mtConfirmation, {}, mbYes | mbNo | mbCancel | mbYesToAll)},
        {"Information", dialogForm(mtInformation, {}, mbOK)},
        {"Warning", dialogForm(mtWarning, {}, mbOK | mbCancel)},
    };
    return forms.value(caption, QStringLiteral("no question of this caption"));
}

// Records what the batch shows and answers its questions from a script.
class RecordingView : public IBatchView {
public:
    QStringList statusTexts;
    QStringList remainingTexts;
    QList<int> gauge;
    QStringList tooltips;
    QStringList notifications;
    QStringList questions; // captions of the questions asked, in order
    QStringList questionTexts;
    QStringList errors;
    QStringList shownLog;
    std::deque<int> answers; // answers to the questions, in order; mrCancel when none is left
    // Runs while a question is open (a modal dialog keeps serving events); may give the answer late.
    std::function<void()> whileAsking;
    bool exitWhenDone = false;
    int closeRequests = 0;
    int updates = 0;
    int beeps = 0;
    std::function<void(const QString &)> onStatus;

    void SetStatusText(const QString &text) override {
        statusTexts << text;
        // A copy runs, so that the handler may replace itself.
        if (const auto handler = onStatus) {
            handler(text);
        }
    }
    void SetRemainingText(const QString &text) override { remainingTexts << text; }
    void SetGaugePosition(int position) override { gauge << position; }
    void SetTrayTooltip(const QString &text) override { tooltips << text; }
    int AskMessageBox(const QString &text, const QString &caption, uint32_t flags) override {
        checkForm(caption, boxForm(flags));
        return ask(text, caption);
    }
    int AskMessageDialog(const QString &text, const QString &caption, TMsgDlgType type,
                         const QStringList &captions, TMsgDlgButtons buttons) override {
        checkForm(caption, dialogForm(type, captions, buttons));
        return ask(text, caption);
    }
    void NotifyBatchEnd(const QString &text) override { notifications << text; }
    void Beep() override { ++beeps; }
    void ReportError(const QString &message) override { errors << message; }
    void ShowLog(const QStringList &lines) override { shownLog = lines; }
    bool ExitWhenDoneChecked() const override { return exitWhenDone; }
    void CloseMainWindow() override { ++closeRequests; }
    void UpdateActions() override { ++updates; }

    // Questions asked in another form than their caption's, each with what was wrong.
    QStringList wrongForms;

private:
    void checkForm(const QString &caption, const QString &form) {
        const QString expected = expectedForm(caption);
        if (form != expected) {
            wrongForms << caption + ": " + form + ", expected " + expected;
        }
    }

    int ask(const QString &text, const QString &caption) {
        questions << caption;
        questionTexts << text;
        if (whileAsking) {
            auto work = std::exchange(whileAsking, nullptr);
            work();
        }
        if (answers.empty()) {
            return mrCancel;
        }
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

const QString defaultScript = QStringLiteral("progress 10\nwav 1000\nexit 0\n");

} // namespace

class TestBatch : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<TFileQueue> queue_;
    std::unique_ptr<RecordingView> view_;
    std::unique_ptr<TBatch> batch_;

    QString musicDir() const { return dir_->path() + "/music/"; }

    // A queue entry whose file holds the script the fake decoder follows.
    QString addSong(const QString &name, const QString &script = defaultScript) {
        const QString path = musicDir() + name;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            qFatal("cannot write %s", qPrintable(path));
        }
        file.write(script.toUtf8());
        file.close();
        queue_->AddFile(path);
        return path;
    }

    // Runs action once, the first time the status line starts with prefix.
    void whenStatusFirstStarts(const QString &prefix, std::function<void()> action) {
        view_->onStatus = [this, prefix, action](const QString &text) {
            if (text.startsWith(prefix)) {
                view_->onStatus = nullptr;
                action();
            }
        };
    }

    QStringList listed() const {
        QStringList names;
        for (int row = 0; row < queue_->model().count(); ++row) {
            names << queue_->model().item(row).FileName;
        }
        return names;
    }

    QStringList logFileLines() const {
        QFile file(ProgramPaths().logFile());
        if (!file.open(QIODevice::ReadOnly)) {
            return {"<no log file>"};
        }
        QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n");
        lines.removeLast();
        return lines;
    }

    // A log file left by an earlier batch.
    static void WriteStaleLog() {
        QFile file(ProgramPaths().logFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("an earlier batch\r\n");
    }

    // The log after a batch, with the duration of the summary line replaced by "T".
    static QStringList withoutDuration(QStringList lines) {
        for (QString &line : lines) {
            line.replace(QRegularExpression(" in \\d+:\\d\\d:\\d\\d$"), " in T");
        }
        return lines;
    }

private slots:
    void init() {
        ResetGlobalVars();
        dir_ = std::make_unique<QTemporaryDir>();
        // Never the trash of whoever runs the tests, and none unless a test makes a home folder: this one
        // lies below a file.
        QVERIFY(QFile(dir_->path() + "/file").open(QIODevice::WriteOnly));
        qputenv("HOME", (dir_->path() + "/file/home").toLocal8Bit());
        qunsetenv("XDG_DATA_HOME");
        QVERIFY(QDir().mkpath(musicDir()));
        SetProgramPaths(dir_->path() + "/tonewright");
        QVERIFY(QFile::copy(TW_BIN_DIR "/tw_fake_decoder", ProgramPaths().decoderFile()));
        GlobalVars.DecoderPath = ProgramPaths().decoderFile();
        InitFileTypes();
        queue_ = std::make_unique<TFileQueue>();
        view_ = std::make_unique<RecordingView>();
        batch_ = std::make_unique<TBatch>(*queue_, *view_);
    }

    void cleanup() {
        const QStringList wrongForms = view_->wrongForms;
        batch_.reset();
        queue_.reset();
        view_.reset();
        dir_.reset();
        QVERIFY2(wrongForms.isEmpty(), qPrintable(wrongForms.join(u'\n')));
    }

    void allFilesDecoded() {
        addSong("a.mp3");
        addSong("b.mp3");
        addSong("c.mp3");
        view_->exitWhenDone = true;
        batch_->ActionDecodeExecute();
        QCOMPARE(GlobalVars.BatchState, int(bsFinished));
        QCOMPARE(GlobalVars.FilesDecoded, 3);
        QCOMPARE(listed(), QStringList());
        for (const char *name : {"a.wav", "b.wav", "c.wav"}) {
            QCOMPARE(QFileInfo(musicDir() + name).size(), 1000);
        }
        const QStringList expected{"", "", "", "Decoded 3 files in T"};
        QCOMPARE(withoutDuration(LogLines), expected);
        QCOMPARE(withoutDuration(logFileLines()), expected);
        QCOMPARE(QFileInfo(ProgramPaths().listFile()).size(), 0);
        QCOMPARE(view_->closeRequests, 1);
        QVERIFY(view_->statusTexts.contains("Working on file 1 of 3: \"a.mp3\""));
        QVERIFY(view_->statusTexts.contains("Working on file 3 of 3: \"c.mp3\""));
        QCOMPARE(view_->tooltips.first(), "Starting...");
        QCOMPARE(view_->tooltips.last(), "Finished decode");
        QCOMPARE(withoutDuration(view_->notifications), QStringList{"Decoded 3 files in T"});
        QVERIFY(view_->tooltips.contains("Current file:b.mp3, Percent: 66%"));
        QCOMPARE(view_->remainingTexts.last(), "Decoding finished");
        QCOMPARE(view_->gauge.last(), 0);
        QVERIFY(view_->questions.isEmpty());
    }

    // The time left is shown on every 101st progress line that allows an estimate (at most once per block of
    // output), not on every line.
    void remainingTimeIsThrottled() {
        addSong("long.mp3", "progress 350\nwav 1000\nexit 0\n");
        batch_->ActionDecodeExecute();
        QCOMPARE(GlobalVars.FilesDecoded, 1);
        QStringList duringFile = view_->remainingTexts;
        QCOMPARE(duringFile.takeLast(), "Decoding finished");
        QVERIFY2(duringFile.size() >= 1 && duringFile.size() <= 3, qPrintable(duringFile.join(u'|')));
        for (const QString &text : duringFile) {
            QVERIFY2(QRegularExpression("^\\d+:\\d\\d:\\d\\d$").match(text).hasMatch(), qPrintable(text));
        }
    }

    void listFileHoldsTheQueueFromTheStart() {
        addSong("b.mp3", "progress 5\nhang\n");
        addSong("a.mp3");
        QFile::remove(ProgramPaths().listFile());
        QStringList saved;
        whenStatusFirstStarts("Working on file 1", [&] {
            QFile file(ProgramPaths().listFile());
            QVERIFY(file.open(QIODevice::ReadOnly));
            saved = QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
            view_->answers = {mrYes};
            QTimer::singleShot(0, batch_.get(), [this] { batch_->ActionCancelExecute(); });
        });
        batch_->ActionDecodeExecute();
        QCOMPARE(saved, (QStringList{musicDir() + "b.mp3", musicDir() + "a.mp3"}));
    }

    void listFileFollowsEachFile() {
        addSong("a.mp3");
        addSong("b.mp3", "progress 5\nwav 1000\nsleep 300\nexit 0\n");
        QStringList saved;
        whenStatusFirstStarts("Working on file 2", [&] {
            QFile file(ProgramPaths().listFile());
            QVERIFY(file.open(QIODevice::ReadOnly));
            saved = QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
        });
        batch_->ActionDecodeExecute();
        QCOMPARE(saved, QStringList{musicDir() + "b.mp3"});
    }

    void oneFrameFileIsDecoded() {
        addSong("a.mp3", "progress 1\nwav 1000\nexit 0\n");
        batch_->ActionDecodeExecute();
        QCOMPARE(GlobalVars.FilesDecoded, 1);
    }

    // A decoded source goes to the trash where its file system has one, and is deleted where not.
    void oneFileSummaryAndDeleteSource_data() {
        QTest::addColumn<bool>("trash");
        QTest::newRow("trash") << true;
        QTest::newRow("no trash") << false;
    }

    void oneFileSummaryAndDeleteSource() {
        QFETCH(bool, trash);
        // A home folder without its data folder yet, or the one below a file.
        const QString home = dir_->path() + (trash ? "/home" : "/file/home");
        if (trash) {
            QVERIFY(QDir().mkpath(home));
            qputenv("HOME", home.toLocal8Bit());
        }
        const QString source = addSong("a.mp3");
        GlobalVars.DeleteSource = true;
        batch_->ActionDecodeExecute();
        QStringList expected{"", "Decoded one file in T"};
        if (trash) {
            expected.prepend("Moved \"" + source + "\" to the trash.");
        }
        QCOMPARE(withoutDuration(LogLines), expected);
        QVERIFY(!QFile::exists(source));
        QCOMPARE(QFile::exists(home + "/.local/share/Trash/files/a.mp3"), trash);
        QVERIFY(QFile::exists(musicDir() + "a.wav"));
        QCOMPARE(withoutDuration(view_->notifications), QStringList{"Decoded one file in T"});
    }

    void failedRuns_data() {
        QTest::addColumn<QString>("script");
        QTest::newRow("non-zero exit") << "progress 10\nwav 1000\nexit 1\n";
        QTest::newRow("bitstream problem")
            << "progress 4\nerr bitstream problem: resyncing...\\n\nwav 1000\nexit 0\n";
        QTest::newRow("progress never began") << "err input:  x.mp3\\n\nwav 1000\nexit 0\n";
        QTest::newRow("stopped before the last frame")
            << "err Frame#     1/10     \\rFrame#     5/10     \\r\nwav 1000\nexit 0\n";
        QTest::newRow("header only") << "progress 10\nwav 44\nexit 0\n";
        QTest::newRow("no output") << "progress 10\nexit 0\n";
        QTest::newRow("not a decoder at all") << "exit 0\n";
    }

    void failedRuns() {
        QFETCH(QString, script);
        const QString bad = addSong("bad.mp3", script);
        addSong("good.mp3");
        GlobalVars.DeleteSource = true;
        view_->answers = {mrYes}; // view the log
        batch_->ActionDecodeExecute();
        QCOMPARE(GlobalVars.BatchState, int(bsFinished));
        QCOMPARE(GlobalVars.FilesFailed, 1);
        QCOMPARE(GlobalVars.FilesDecoded, 1);
        QCOMPARE(listed(), QStringList{"bad.mp3"});
        QVERIFY(QFile::exists(bad));
        // An output without audio is removed.
        QVERIFY(!QFile::exists(musicDir() + "bad.wav") || QFileInfo(musicDir() + "bad.wav").size() > 44);
        const QStringList expected{
            "An error occurred while trying to decode \"" + bad + "\"!", "", "", "Decoded one file in T",
            "One file couldn't be decoded,probably wrong format or using with other application."};
        QCOMPARE(withoutDuration(LogLines), expected);
        QCOMPARE(view_->questions, QStringList{"warning"});
        QCOMPARE(view_->shownLog, LogLines);
        QCOMPARE(withoutDuration(logFileLines()), expected);
        QCOMPARE(view_->closeRequests, 0);
        QCOMPARE(view_->notifications.size(), 1);
        QCOMPARE(withoutDuration(view_->notifications.first().split(u'\n')), expected.mid(3));
    }

    void logFileWrittenWhateverTheAnswer_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("shown");
        QTest::newRow("yes") << int(mrYes) << true;
        QTest::newRow("no") << int(mrNo) << false;
        QTest::newRow("closed") << int(mrCancel) << false;
    }

    // The log file describes the batch that ran last; the question only decides whether the log shows.
    void logFileWrittenWhateverTheAnswer() {
        QFETCH(int, answer);
        QFETCH(bool, shown);
        WriteStaleLog();
        addSong("bad.mp3", "exit 3\n");
        addSong("bad2.mp3", "exit 3\n");
        view_->exitWhenDone = true;
        view_->answers = {answer};
        batch_->ActionDecodeExecute();
        QCOMPARE(withoutDuration(LogLines).last(),
                 "2 files couldn't be decoded,probably wrong format or using with other application.");
        QCOMPARE(logFileLines(), LogLines);
        QCOMPARE(view_->shownLog, shown ? LogLines : QStringList());
        QCOMPARE(view_->closeRequests, 0);
        QCOMPARE(listed(), (QStringList{"bad.mp3", "bad2.mp3"}));
    }

    void whenDoneDuringSecondOfFive() {
        for (const char *name : {"1.mp3", "2.mp3", "3.mp3", "4.mp3", "5.mp3"}) {
            addSong(name, "progress 10\nwav 1000\nsleep 200\nexit 0\n");
        }
        view_->exitWhenDone = true;
        whenStatusFirstStarts("Working on file 2 of 5", [&] {
            view_->answers = {mrNo};
            QTimer::singleShot(0, batch_.get(), [this] { batch_->ActionCancelExecute(); });
        });
        batch_->ActionDecodeExecute();
        QCOMPARE(GlobalVars.BatchState, int(bsFinished));
        QCOMPARE(listed(), (QStringList{"3.mp3", "4.mp3", "5.mp3"}));
        QCOMPARE(withoutDuration(LogLines).last(), "Decoded 2 files in T");
        QCOMPARE(view_->questions, QStringList{"Question"});
        QCOMPARE(view_->closeRequests, 1);
    }

    void whenDoneWithdrawnByCancel() {
        for (const char *name : {"1.mp3", "2.mp3", "3.mp3"}) {
            addSong(name, "progress 10\nwav 1000\nsleep 200\nexit 0\n");
        }
        whenStatusFirstStarts("Working on file 1 of 3", [&] {
            view_->answers = {mrNo, mrCancel};
            QTimer::singleShot(0, batch_.get(), [this] {
                batch_->ActionCancelExecute();
                batch_->ActionCancelExecute();
            });
        });
        batch_->ActionDecodeExecute();
        QCOMPARE(GlobalVars.FilesDecoded, 3);
        QVERIFY(!GlobalVars.StopWhenDone);
    }

    void stopNowDuringFirst() {
        addSong("1.mp3", "progress 10\nhang\n");
        addSong("2.mp3");
        view_->exitWhenDone = true;
        whenStatusFirstStarts("Working on file 1", [&] {
            view_->answers = {mrYes};
            QTimer::singleShot(0, batch_.get(), [this] { batch_->ActionCancelExecute(); });
        });
        batch_->ActionDecodeExecute();
        QCOMPARE(GlobalVars.BatchState, int(bsStopNow));
        QCOMPARE(listed(), (QStringList{"1.mp3", "2.mp3"}));
        QCOMPARE(LogLines, QStringList());
        QVERIFY(QFile::exists(ProgramPaths().logFile()));
        QCOMPARE(view_->closeRequests, 0);
        QTRY_VERIFY(!batch_->DecoderActive());
    }

    void lateAnswerLeavesTheBatchFinished() {
        addSong("1.mp3", "progress 10\nwav 1000\nsleep 300\nexit 0\n");
        whenStatusFirstStarts("Working on file 1", [&] {
            view_->answers = {mrYes};
            // The question stays open until the batch has ended.
            view_->whileAsking = [] {
                QTRY_COMPARE_WITH_TIMEOUT(GlobalVars.BatchState, int(bsFinished), 10000);
            };
            QTimer::singleShot(0, batch_.get(), [this] { batch_->ActionCancelExecute(); });
        });
        batch_->ActionDecodeExecute();
        QCOMPARE(GlobalVars.BatchState, int(bsFinished));
        QCOMPARE(GlobalVars.FilesDecoded, 1);
    }

    void closeDuringDecode_data() {
        QTest::addColumn<bool>("earlierFailure");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<int>("closeRequests");
        QTest::newRow("ok") << false << int(mrOk) << QStringList{"Warning"} << 1;
        QTest::newRow("cancel") << false << int(mrCancel) << QStringList{"Warning"} << 0;
        // The log question of the end steps is asked and answered before the window closes.
        QTest::newRow("ok after a failed file")
            << true << int(mrOk) << QStringList{"Warning", "warning"} << 1;
    }

    void closeDuringDecode() {
        QFETCH(bool, earlierFailure);
        QFETCH(int, answer);
        QFETCH(int, closeRequests);
        WriteStaleLog();
        if (earlierFailure) {
            addSong("bad.mp3", "exit 3\n");
        }
        addSong("1.mp3", "progress 10\nwav 1000\nsleep 400\nexit 0\n");
        bool canClose = true;
        whenStatusFirstStarts("Working on file " + QString::number(earlierFailure ? 2 : 1), [&] {
            view_->answers = {answer, mrNo};
            QTimer::singleShot(0, batch_.get(), [&] { batch_->FormCloseQuery(canClose); });
        });
        batch_->ActionDecodeExecute();
        // The window stays until the batch's end steps have run; the batch then closes it.
        QVERIFY(!canClose);
        QTEST(view_->questions, "questions");
        QCOMPARE(view_->closeRequests, closeRequests);
        QCOMPARE(logFileLines(), LogLines);
        const bool closes = closeRequests > 0;
        QCOMPARE(GlobalVars.BatchState, int(closes ? bsStopNow : bsFinished));
        QCOMPARE(listed().size(), (closes ? 1 : 0) + (earlierFailure ? 1 : 0));
        // The close that follows needs no second question, also before the killed decoder has reported.
        canClose = true;
        batch_->FormCloseQuery(canClose);
        QVERIFY(canClose);
        QTEST(view_->questions, "questions");
    }

    // Closing with two decoders running asks once and ends both.
    void closeWithTwoRunning() {
        GlobalVars.Decoders = 2;
        addSong("a.mp3", "progress 10\nwav 1000\nhang\n");
        addSong("b.mp3", "progress 10\nwav 1000\nhang\n");
        bool canClose = true;
        whenStatusFirstStarts("Working on files 1 to 2", [&] {
            view_->answers = {mrOk};
            QTimer::singleShot(0, batch_.get(), [&] { batch_->FormCloseQuery(canClose); });
        });
        batch_->ActionDecodeExecute();
        QVERIFY(!canClose);
        QCOMPARE(view_->questions, QStringList{"Warning"});
        QCOMPARE(view_->closeRequests, 1);
        QCOMPARE(GlobalVars.BatchState, int(bsStopNow));
        QCOMPARE(listed(), (QStringList{"a.mp3", "b.mp3"}));
        QVERIFY(!batch_->DecoderActive());
        canClose = true;
        batch_->FormCloseQuery(canClose);
        QVERIFY(canClose);
        QCOMPARE(view_->questions, QStringList{"Warning"});
    }

    // A failed entry that comes round again is passed over; the batch goes on with the others.
    void failedEntryComingRoundIsSkipped_data() {
        QTest::addColumn<bool>("dragged"); // to the front; otherwise a file is added behind it
        QTest::newRow("dragged to the front") << true;
        QTest::newRow("file added behind it") << false;
    }

    void failedEntryComingRoundIsSkipped() {
        QFETCH(bool, dragged);
        addSong("a.mp3", "exit 3\n");
        addSong("b.mp3", "progress 10\nwav 1000\nsleep 300\nexit 0\n");
        if (dragged) {
            addSong("c.mp3");
        }
        whenStatusFirstStarts("Working on file 2", [&] {
            if (dragged) {
                queue_->model().moveEntry(queue_->model().count() - 1, 0);
            } else {
                addSong("c.mp3");
            }
        });
        batch_->ActionDecodeExecute();
        QCOMPARE(view_->errors, QStringList());
        QCOMPARE(GlobalVars.BatchState, int(bsFinished));
        QCOMPARE(GlobalVars.FilesDecoded, 2);
        QCOMPARE(GlobalVars.FilesFailed, 1);
        QCOMPARE(listed(), QStringList{"a.mp3"});
        QVERIFY(QFile::exists(musicDir() + "c.wav"));
    }

    // Removing an entry that has already run does not end the batch before the others.
    void removingFailedEntryKeepsTheBatchGoing() {
        addSong("a.mp3", "exit 3\n");
        addSong("b.mp3", "progress 10\nwav 1000\nsleep 300\nexit 0\n");
        addSong("c.mp3");
        whenStatusFirstStarts("Working on file 2", [&] {
            const int failed = queue_->FindFileEntry("a.mp3", musicDir());
            const TRemoveOutcome outcome = queue_->RemoveSelected({failed}, batch_->FilesBeingDecoded());
            QCOMPARE(outcome.message, QString());
        });
        batch_->ActionDecodeExecute();
        QCOMPARE(GlobalVars.BatchState, int(bsFinished));
        QCOMPARE(GlobalVars.FilesDecoded, 2);
        QCOMPARE(listed(), QStringList());
        QVERIFY(QFile::exists(musicDir() + "c.wav"));
    }

    // After a sort or a drag, Remove still protects the file being decoded, not the first entry.
    void removeProtectsTheFileBeingDecoded() {
        addSong("a.mp3", "progress 10\nwav 1000\nsleep 300\nexit 0\n");
        addSong("b.mp3");
        TRemoveOutcome outcome;
        whenStatusFirstStarts("Working on file 1", [&] {
            queue_->model().moveEntry(0, queue_->model().count());
            outcome = queue_->RemoveSelected({0, 1}, batch_->FilesBeingDecoded());
        });
        batch_->ActionDecodeExecute();
        QCOMPARE(outcome.message, "a.mp3 is decoding now!");
        QCOMPARE(GlobalVars.FilesDecoded, 1);
        QVERIFY(QFile::exists(musicDir() + "a.wav"));
        QVERIFY(!QFile::exists(musicDir() + "b.wav"));
    }

    // A file another decoder's script can create or wait for, so that runs overlap and end in a set order.
    QString gate(const QString &name) const { return dir_->path() + "/gate-" + name; }
    void openGate(const QString &name) const { QVERIFY(QFile(gate(name)).open(QIODevice::WriteOnly)); }

    // Two runs at once, ending in either order: each is judged and leaves the queue as it ends.
    void twoRunsEndInEitherOrder_data() {
        QTest::addColumn<bool>("secondEndsFirst");
        QTest::newRow("first ends first") << false;
        QTest::newRow("second ends first") << true;
    }

    void twoRunsEndInEitherOrder() {
        QFETCH(bool, secondEndsFirst);
        GlobalVars.Decoders = 2;
        // The later one waits for the earlier one's gate: each can only end while the other runs.
        const QString waits = "progress 10\nawait " + gate("other") + "\nsleep 200\nwav 1000\nexit 0\n";
        const QString opens = "progress 10\nwav 1000\ntouch " + gate("other") + "\nexit 0\n";
        addSong("a.mp3", secondEndsFirst ? waits : opens);
        addSong("b.mp3", secondEndsFirst ? opens : waits);
        addSong("c.mp3");
        QStringList listedAfterFirstEnd;
        connect(queue_.get(), &TFileQueue::saveRequested, this, [&] {
            if (listedAfterFirstEnd.isEmpty()) {
                listedAfterFirstEnd = listed();
            }
        });
        batch_->ActionDecodeExecute();
        QCOMPARE(GlobalVars.BatchState, int(bsFinished));
        QCOMPARE(GlobalVars.FilesDecoded, 3);
        QCOMPARE(listed(), QStringList());
        QCOMPARE(listedAfterFirstEnd,
                 secondEndsFirst ? (QStringList{"a.mp3", "c.mp3"}) : (QStringList{"b.mp3", "c.mp3"}));
        for (const char *name : {"a.wav", "b.wav", "c.wav"}) {
            QCOMPARE(QFileInfo(musicDir() + name).size(), 1000);
        }
        QCOMPARE(withoutDuration(LogLines), (QStringList{"", "", "", "Decoded 3 files in T"}));
        QCOMPARE(QFileInfo(ProgramPaths().listFile()).size(), 0);
        QVERIFY2(view_->statusTexts.contains("Working on files 1 to 2 of 3: \"a.mp3\" and 1 more"),
                 qPrintable(view_->statusTexts.join(u'|')));
        QVERIFY2(std::any_of(view_->tooltips.cbegin(), view_->tooltips.cend(),
                             [](const QString &tip) { return tip.startsWith("Files at once:2, Percent: "); }),
                 qPrintable(view_->tooltips.join(u'|')));
        QCOMPARE(view_->remainingTexts.last(), "Decoding finished");
        // The gauge covers the whole batch: it never goes back while the runs overlap.
        const QList<int> gauge = view_->gauge.mid(0, view_->gauge.size() - 1);
        QVERIFY2(std::is_sorted(gauge.cbegin(), gauge.cend()), qPrintable(QString::number(gauge.size())));
    }

    // A run that fails while another runs goes to the end of the queue; the next entry takes its place.
    void oneFailsWhileAnotherRuns() {
        GlobalVars.Decoders = 2;
        const QString bad = addSong("a.mp3", "progress 10\nwav 1000\ntouch " + gate("a") + "\nexit 1\n");
        addSong("b.mp3", "progress 10\nawait " + gate("a") + "\nawait " + gate("c") + "\nwav 1000\nexit 0\n");
        addSong("c.mp3", "progress 10\nwav 1000\ntouch " + gate("c") + "\nexit 0\n");
        view_->answers = {mrNo}; // do not view the log
        batch_->ActionDecodeExecute();
        QCOMPARE(GlobalVars.BatchState, int(bsFinished));
        QCOMPARE(GlobalVars.FilesDecoded, 2);
        QCOMPARE(GlobalVars.FilesFailed, 1);
        QCOMPARE(listed(), QStringList{"a.mp3"});
        QVERIFY(QFile::exists(musicDir() + "b.wav"));
        QVERIFY(QFile::exists(musicDir() + "c.wav"));
        QCOMPARE(withoutDuration(LogLines),
                 (QStringList{"An error occurred while trying to decode \"" + bad + "\"!", "", "", "",
                              "Decoded 2 files in T",
                              "One file couldn't be decoded,probably wrong format or using with other "
                              "application."}));
    }

    // "Stop now" ends every running decoder; their entries stay where they are, a partial output stays.
    // "When done" lets every running file finish and starts no more.
    void cancelWithTwoRunning_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<int>("decoded");
        QTest::addColumn<int>("state");
        QTest::newRow("stop now") << int(mrYes) << QStringList{"a.mp3", "b.mp3", "c.mp3"} << 0
                                  << int(bsStopNow);
        QTest::newRow("when done") << int(mrNo) << QStringList{"c.mp3"} << 2 << int(bsFinished);
    }

    void cancelWithTwoRunning() {
        QFETCH(int, answer);
        GlobalVars.Decoders = 2;
        const auto running = [this](const QString &name) {
            return "progress 10\nwav 100\ntouch " + gate(name) + "\nawait " + gate("answered") +
                   "\nwav 1000\nexit 0\n";
        };
        addSong("a.mp3", running("a"));
        addSong("b.mp3", running("b"));
        addSong("c.mp3");
        whenStatusFirstStarts("Working on files 1 to 2", [&] {
            view_->answers = {answer};
            QTimer::singleShot(0, batch_.get(), [this, answer] {
                // Both have written part of their outputs.
                QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(gate("a")) && QFile::exists(gate("b")), 30000);
                batch_->ActionCancelExecute();
                // Stopped decoders must not go on before they are ended; the others may finish.
                if (answer == mrNo) {
                    openGate("answered");
                }
            });
        });
        batch_->ActionDecodeExecute();
        QTEST(GlobalVars.BatchState, "state");
        QTEST(listed(), "left");
        QTEST(GlobalVars.FilesDecoded, "decoded");
        QVERIFY(!batch_->DecoderActive());
        QVERIFY(!QFile::exists(musicDir() + "c.wav"));
        // Stopped runs leave their partial outputs as they were; finished ones wrote all of theirs.
        const qint64 size = answer == mrYes ? 100 : 1000;
        QCOMPARE(QFileInfo(musicDir() + "a.wav").size(), size);
        QCOMPARE(QFileInfo(musicDir() + "b.wav").size(), size);
    }

    // Remove, sort and add while two run: the running entries stay, the others follow the user's edits.
    void queueEditedWhileTwoRun() {
        GlobalVars.Decoders = 2;
        const QString running = "progress 10\nawait " + gate("edited") + "\nwav 1000\nexit 0\n";
        addSong("b.mp3", running);
        addSong("a.mp3", running);
        addSong("c.mp3");
        addSong("d.mp3");
        TRemoveOutcome outcome;
        whenStatusFirstStarts("Working on files 1 to 2", [&] {
            outcome = queue_->RemoveSelected({0, 1, 2}, batch_->FilesBeingDecoded());
            addSong("f.mp3");
            addSong("e.mp3");
            queue_->model().sort(0);
            openGate("edited");
        });
        QStringList startOrder;
        connect(queue_.get(), &TFileQueue::saveRequested, this,
                [&] { startOrder = batch_->FilesBeingDecoded(); });
        batch_->ActionDecodeExecute();
        QCOMPARE(outcome.message, "b.mp3 is decoding now!");
        QCOMPARE(GlobalVars.BatchState, int(bsFinished));
        QCOMPARE(listed(), QStringList());
        for (const char *name : {"a.wav", "b.wav", "d.wav", "e.wav", "f.wav"}) {
            QVERIFY2(QFile::exists(musicDir() + name), name);
        }
        QVERIFY(!QFile::exists(musicDir() + "c.wav"));
        QCOMPARE(GlobalVars.FilesDecoded, 5);
    }

    // Two entries of one output name into one folder: the second waits while the first writes it, then is
    // refused as it would replace a file this batch decoded.
    void entryWaitsWhileItsOutputIsWritten() {
        GlobalVars.Decoders = 2;
        const QString out = dir_->path() + "/out/";
        GlobalVars.OutDir = out;
        addSong("a.mp3", "progress 10\nawait " + gate("added") + "\nsleep 300\nwav 1000\nexit 0\n");
        QVERIFY(QDir().mkpath(musicDir() + "other"));
        whenStatusFirstStarts("Working on file 1", [&] {
            addSong("other/a.mp3", "progress 10\nwav 2000\nexit 0\n");
            openGate("added");
        });
        batch_->ActionDecodeExecute();
        QCOMPARE(GlobalVars.BatchState, int(bsStopNow));
        QCOMPARE(QFileInfo(out + "a.wav").size(), 1000);
        QCOMPARE(view_->errors.size(), 1);
        QVERIFY2(view_->errors.first().contains(out + "a.wav"), qPrintable(view_->errors.first()));
        QCOMPARE(listed(), QStringList{"a.mp3"});
    }

    // An answer to the Cancel question given after an error has stopped the batch leaves it stopped.
    void lateCancelAnswerLeavesTheBatchStopped() {
        addSong("1.mp3", "progress 10\nwav 1000\nsleep 300\nexit 0\n");
        addSong("2.mp3");
        int stateAfterAnswer = bsIdle;
        whenStatusFirstStarts("Working on file 1", [&] {
            view_->answers = {mrCancel, mrNo};
            // While the question is open the next file cannot start and the batch stops.
            view_->whileAsking = [] {
                QFile::remove(GlobalVars.DecoderPath);
                QTRY_COMPARE_WITH_TIMEOUT(GlobalVars.BatchState, int(bsStopNow), 10000);
            };
            QTimer::singleShot(0, batch_.get(), [&] {
                batch_->ActionCancelExecute();
                stateAfterAnswer = GlobalVars.BatchState;
                // A revived batch would wait for a decoder that never runs.
                GlobalVars.BatchState = bsStopNow;
            });
        });
        batch_->ActionDecodeExecute();
        QCOMPARE(stateAfterAnswer, int(bsStopNow));
        QCOMPARE(view_->errors, QStringList{"Error creating process : 2"});
    }

    void fileAddedDuringBatchIsDecoded() {
        addSong("1.mp3", "progress 10\nwav 1000\nsleep 200\nexit 0\n");
        whenStatusFirstStarts("Working on file 1 of 1", [&] { addSong("2.mp3"); });
        batch_->ActionDecodeExecute();
        QCOMPARE(GlobalVars.TotalFiles, 2);
        QCOMPARE(GlobalVars.FilesDecoded, 2);
        QVERIFY(QFile::exists(musicDir() + "2.wav"));
    }

    void decodeDuringBatchDoesNotNest() {
        addSong("1.mp3", "progress 10\nwav 1000\nsleep 200\nexit 0\n");
        addSong("2.mp3");
        whenStatusFirstStarts("Working on file 1", [&] {
            QTimer::singleShot(0, batch_.get(), [this] { batch_->ActionDecodeExecute(); });
        });
        batch_->ActionDecodeExecute();
        QCOMPARE(GlobalVars.FilesDecoded, 2);
        QCOMPARE(GlobalVars.TotalFiles, 2);
        QVERIFY(!batch_->Running());
    }

    void nextFileThatCannotStartEndsTheBatch() {
        addSong("1.mp3", "progress 10\nwav 1000\nexit 0\n");
        const QString second = addSong("2.mp3");
        whenStatusFirstStarts("Working on file 1", [&] { QFile::remove(GlobalVars.DecoderPath); });
        view_->answers = {mrNo};
        batch_->ActionDecodeExecute();
        QCOMPARE(GlobalVars.BatchState, int(bsStopNow));
        QCOMPARE(view_->errors, QStringList{"Error creating process : 2"});
        QCOMPARE(listed(), QStringList{"2.mp3"});
        QCOMPARE(LogLines.last(),
                 "The decoder could not be started for \"" + second + "\": Error creating process : 2");
        QVERIFY(!batch_->DecoderActive());
    }

    void listThatCannotBeSavedStopsTheBatch() {
        addSong("1.mp3", "progress 10\nwav 1000\nsleep 200\nexit 0\n");
        addSong("2.mp3");
        whenStatusFirstStarts("Working on file 1", [&] {
            QFile::remove(ProgramPaths().listFile());
            QVERIFY(QDir().mkdir(ProgramPaths().listFile()));
        });
        view_->answers = {mrNo};
        batch_->ActionDecodeExecute();
        QCOMPARE(GlobalVars.BatchState, int(bsStopNow));
        QCOMPARE(view_->errors.size(), 1);
        QVERIFY(view_->errors.first().startsWith("Unable to write to "));
        QVERIFY(LogLines.last().startsWith("The batch stopped: Unable to write to "));
        QCOMPARE(view_->questions, QStringList{"warning"});
    }

    void startChecksRefuse_data() {
        QTest::addColumn<QString>("outDir");
        QTest::addColumn<QStringList>("existing"); // below the test's folder
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<bool>("starts");
        QTest::newRow("yes then yes to all")
            << QString() << QStringList{"music/a.wav", "music/b.wav", "music/c.wav"}
            << QList<int>{mrYes, mrYesToAll} << QStringList{"Overwrite file?", "Overwrite file?"} << true;
        QTest::newRow("no at the second refuses all")
            << QString() << QStringList{"music/a.wav", "music/b.wav"} << QList<int>{mrYes, mrNo}
            << QStringList{"Overwrite file?", "Overwrite file?"} << false;
        QTest::newRow("closing the question refuses")
            << QString() << QStringList{"music/a.wav"} << QList<int>{mrCancel}
            << QStringList{"Overwrite file?"} << false;
        // Only the files that the batch would replace are asked about.
        QTest::newRow("missing output folder: files beside the inputs stay untouched")
            << "out/" << QStringList{"music/a.wav"} << QList<int>{} << QStringList{} << true;
        QTest::newRow("existing output folder: its files are asked about")
            << "out/" << QStringList{"music/a.wav", "out/b.wav"} << QList<int>{mrNo}
            << QStringList{"Overwrite file?"} << false;
    }

    void startChecksRefuse() {
        QFETCH(QString, outDir);
        QFETCH(QStringList, existing);
        QFETCH(QList<int>, answers);
        addSong("a.mp3");
        addSong("b.mp3");
        addSong("c.mp3");
        for (const QString &name : existing) {
            QVERIFY(QDir(dir_->path()).mkpath(QFileInfo(name).path()));
            QFile file(dir_->path() + "/" + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        if (!outDir.isEmpty()) {
            GlobalVars.OutDir = dir_->path() + "/" + outDir;
        }
        view_->answers.assign(answers.begin(), answers.end());
        batch_->ActionDecodeExecute();
        QTEST(view_->questions, "questions");
        QFETCH(bool, starts);
        QCOMPARE(GlobalVars.BatchState, int(starts ? bsFinished : bsIdle));
        if (!outDir.isEmpty() && starts) {
            QVERIFY(QFile::exists(GlobalVars.OutDir + "a.wav"));
        }
        if (!outDir.isEmpty()) {
            QCOMPARE(view_->questionTexts.join(u'|').contains(musicDir()), false);
        }
    }

    void missingDecoderAndSameOutputsRefuse() {
        addSong("a.mp3");
        QVERIFY(QDir().mkpath(dir_->path() + "/other"));
        QVERIFY(QFile::copy(musicDir() + "a.mp3", dir_->path() + "/other/a.mp3"));
        queue_->AddFile(dir_->path() + "/other/a.mp3");
        GlobalVars.OutDir = dir_->path() + "/out/";
        batch_->ActionDecodeExecute();
        QCOMPARE(view_->questions, QStringList{"Information"});
        QVERIFY(view_->questionTexts.first().contains(GlobalVars.OutDir + "a.wav"));
        QCOMPARE(GlobalVars.BatchState, int(bsIdle));

        QFile::remove(GlobalVars.DecoderPath);
        batch_->ActionDecodeExecute();
        QCOMPARE(view_->questions.last(), "Hint");
        QCOMPARE(view_->questionTexts.last(),
                 "The file \"" + GlobalVars.DecoderPath + "\" couldn't be found.");
    }

    void namesReachTheDecoderUnchanged() {
        const QString name = "a \"quoted\" $(touch pwned) `x`; \\ name.mp3";
        addSong(name);
        QDir::setCurrent(dir_->path());
        batch_->ActionDecodeExecute();
        QCOMPARE(GlobalVars.FilesDecoded, 1);
        QVERIFY(QFile::exists(musicDir() + "a \"quoted\" $(touch pwned) `x`; \\ name.wav"));
        QVERIFY(!QFile::exists(dir_->path() + "/pwned"));
    }

    void endSoundFallsBackToBeep() {
        addSong("a.mp3");
        GlobalVars.PlaySound = true;
        QFile::remove(ProgramPaths().soundFile());
        batch_->ActionDecodeExecute();
        QCOMPARE(view_->beeps, 1);
    }
};

QTEST_GUILESS_MAIN(TestBatch)
#include "tst_batch.moc"
