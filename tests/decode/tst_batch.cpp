#include "app/AppPaths.h"
#include "app/ResStr.h"
#include "app/Settings.h"
#include "decode/BatchRun.h"
#include "decode/IBatchView.h"
#include "decode/TBatch.h"
#include "filelist/FileQueue.h"
#include "process/HandOver.h"
#include "tests/TestProgramFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <functional>
#include <unistd.h>
#include <variant>

using namespace Qt::StringLiterals;

char *toString(TBatchState state) {
    static const char *const names[] = {"Idle", "Running", "StopNow", "StopWhenDone", "Finished"};
    return qstrdup(names[static_cast<int>(state)]);
}

namespace {

// An answer a test scripts for the next question, whichever question it is.
using TAnswer = std::variant<TOverwriteAnswer, TStopAnswer, TCloseAnswer, TViewLogAnswer>;

// Records what the batch shows and answers its questions from a script.
class RecordingView : public IBatchView {
public:
    QStringList statusTexts;
    QStringList remainingTexts;
    QList<int> gauge;
    QStringList tooltips;
    QStringList notifications;
    QStringList questions;     // the questions and notices, in order, by name ("overwrite", "stop", ...)
    QStringList questionTexts; // the path each one named, or empty
    QStringList errors;
    QStringList shownLog;
    int shownFocus = -2;
    QStringList summaries; // the status line's summaries
    // BatchEnded calls, and those that came while a question was open, by the question's name.
    int batchEnds = 0;
    QStringList endedWhileAsking;
    QStringList sameOutputInputs; // the two inputs the last "same output twice" named
    // Answers to the questions, in order; when none is left, a question is closed without a choice.
    std::deque<TAnswer> answers;
    // Runs while a question is open (a modal dialog keeps serving events); may give the answer late.
    std::function<void()> whileAsking;
    bool exitWhenDone = false;
    int closeRequests = 0;
    int updates = 0;
    int beeps = 0;
    // Runs in place of the end sound, which serves the window's events while it plays.
    std::function<void()> onBeep;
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
    TOverwriteAnswer AskOverwrite(const QString &output) override {
        return ask(u"overwrite"_s, output, TOverwriteAnswer::Cancel);
    }
    TStopAnswer AskHowToStop() override { return ask(u"stop"_s, {}, TStopAnswer::GoOn); }
    TCloseAnswer AskCloseDuringBatch() override { return ask(u"close"_s, {}, TCloseAnswer::KeepRunning); }
    TViewLogAnswer AskViewLog() override { return ask(u"view log"_s, {}, TViewLogAnswer::DontView); }
    void NoticeDecoderMissing(const QString &decoderPath) override {
        notice(u"decoder missing"_s, decoderPath);
    }
    void NoticeInputOutputSame() override { notice(u"input is output"_s, {}); }
    void NoticeSameOutputTwice(const QString &output, const QString &firstInput,
                               const QString &secondInput) override {
        notice(u"same output twice"_s, output);
        sameOutputInputs = {firstInput, secondInput};
    }
    void NoticeDecoderLacks(const QString &, const QStringList &lacking) override {
        notice(u"decoder lacks"_s, lacking.join(u"; "_s));
    }
    void NoticeOutputFolderProblem(const QString &problem, const QString &fix, bool batchStarted) override {
        notice(batchStarted ? u"output folder, stopped"_s : u"output folder"_s, problem);
        fixes << fix;
    }
    void NotifyBatchEnd(const QString &text) override { notifications << text; }
    void Beep() override {
        ++beeps;
        if (onBeep) {
            onBeep();
        }
    }
    void ReportError(const QString &message) override { errors << message; }
    void ShowLog(const QStringList &lines, int focusLine) override {
        shownLog = lines;
        shownFocus = focusLine;
    }
    void BatchEnded() override {
        ++batchEnds;
        if (!asking_.isEmpty()) {
            endedWhileAsking << asking_;
        }
    }
    void ShowBatchSummary(const QString &text) override { summaries << text; }
    bool ExitWhenDoneChecked() const override { return exitWhenDone; }
    void CloseMainWindow() override { ++closeRequests; }
    void UpdateActions() override { ++updates; }

    // Scripted answers that were of another question's kind, by the question that met them.
    QStringList wrongAnswers;
    // What the output folder notices advised.
    QStringList fixes;

private:
    QString asking_;

    void notice(const QString &name, const QString &text) {
        questions << name;
        questionTexts << text;
    }

    template <typename TAnswerOf> TAnswerOf ask(const QString &name, const QString &text, TAnswerOf closed) {
        notice(name, text);
        if (whileAsking) {
            auto work = std::exchange(whileAsking, nullptr);
            asking_ = name;
            work();
            asking_.clear();
        }
        if (answers.empty()) {
            return closed;
        }
        const TAnswer answer = answers.front();
        answers.pop_front();
        if (const auto *given = std::get_if<TAnswerOf>(&answer)) {
            return *given;
        }
        wrongAnswers << name;
        return closed;
    }
};

const QString defaultScript = QStringLiteral("progress 10\nwav 1000\nexit 0\n");

} // namespace

class TestBatch : public QObject {
    Q_OBJECT

    std::unique_ptr<TestProgramFolder> dir_;
    std::unique_ptr<TFileQueue> queue_;
    std::unique_ptr<RecordingView> view_;
    TSettings settings_;
    std::unique_ptr<TBatch> batch_;

    QString musicDir() const { return dir_->path() + u"/music/"_s; }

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

    // Existing output files holding "mine", below the test's folder.
    void writeExisting(const QStringList &names) const {
        for (const QString &name : names) {
            QVERIFY(dir_->writeFile(name, "mine"));
        }
    }

    qint64 sizeOf(const QString &name) const { return QFileInfo(dir_->filePath(name)).size(); }

    // The decoder answers "--capabilities" with these names; without a call, it refuses the option.
    void offerCapabilities(const QByteArray &names) const {
        QFile file(ProgramPaths().decoderFile() + u".capabilities"_s);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(names);
    }

    // From now on the decoder records the arguments of each start.
    void recordDecoderCalls() const {
        QVERIFY(QFile(ProgramPaths().decoderFile() + u".calls"_s).open(QIODevice::WriteOnly));
    }

    QStringList decoderCalls() const {
        QFile file(ProgramPaths().decoderFile() + u".calls"_s);
        if (!file.open(QIODevice::ReadOnly)) {
            return {u"<no calls file>"_s};
        }
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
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
            return {u"<no log file>"_s};
        }
        QStringList lines = QString::fromUtf8(file.readAll()).split(u"\r\n"_s);
        lines.removeLast();
        return lines;
    }

    // A log file left by an earlier batch.
    static void WriteStaleLog() {
        QFile file(ProgramPaths().logFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("an earlier batch\r\n");
    }

    // The log or the status lines after a batch, with the duration of the summary replaced by "T".
    static QStringList withoutDuration(QStringList lines) {
        for (QString &line : lines) {
            line.replace(QRegularExpression(u" in \\d+:\\d\\d:\\d\\d( \\(|$)"_s), u" in T\\1"_s);
        }
        return lines;
    }

private slots:
    void init() {
        dir_ = std::make_unique<TestProgramFolder>();
        QVERIFY(dir_->isValid());
        // Never the trash of whoever runs the tests, and none unless a test makes a home folder: this one
        // lies below a file.
        QVERIFY(QFile(dir_->path() + u"/file"_s).open(QIODevice::WriteOnly));
        qputenv("HOME", (dir_->path() + u"/file/home"_s).toLocal8Bit());
        qunsetenv("XDG_DATA_HOME");
        QVERIFY(QDir().mkpath(musicDir()));
        QVERIFY(dir_->putDecoder(QStringLiteral(TW_BIN_DIR "/tw_fake_decoder")));
        queue_ = std::make_unique<TFileQueue>();
        view_ = std::make_unique<RecordingView>();
        settings_ = TSettings();
        batch_ = std::make_unique<TBatch>(*queue_, settings_, *view_);
    }

    void cleanup() {
        const QStringList wrongAnswers = view_->wrongAnswers;
        batch_.reset();
        queue_.reset();
        view_.reset();
        dir_.reset();
        QVERIFY2(wrongAnswers.isEmpty(), qPrintable(wrongAnswers.join(u'\n')));
    }

    void allFilesDecoded() {
        addSong(u"a.mp3"_s);
        // The progress is shown at most four times a second: b's comes after a pause.
        addSong(u"b.mp3"_s, u"sleep 300\n"_s + defaultScript);
        addSong(u"c.mp3"_s);
        view_->exitWhenDone = true;
        batch_->ActionDecodeExecute();
        QCOMPARE(batch_->Run().State, TBatchState::Finished);
        QCOMPARE(batch_->Run().FilesDecoded, 3);
        QCOMPARE(listed(), QStringList());
        for (const QString &name : {u"a.wav"_s, u"b.wav"_s, u"c.wav"_s}) {
            QCOMPARE(QFileInfo(musicDir() + name).size(), 1000);
        }
        const QStringList expected{u""_s, u""_s, u""_s, u"Decoded 3 files in T"_s};
        QCOMPARE(withoutDuration(batch_->Run().LogLines), expected);
        QCOMPARE(withoutDuration(logFileLines()), expected);
        QCOMPARE(QFileInfo(ProgramPaths().listFile()).size(), 0);
        QCOMPARE(view_->closeRequests, 1);
        QVERIFY(view_->statusTexts.contains(u"Working on file 1 of 3: \"a.mp3\""_s));
        QVERIFY(view_->statusTexts.contains(u"Working on file 3 of 3: \"c.mp3\""_s));
        QCOMPARE(view_->tooltips.first(), u"Starting..."_s);
        QCOMPARE(view_->tooltips.last(), u"Finished decode"_s);
        QCOMPARE(withoutDuration(view_->notifications), QStringList{u"Decoded 3 files in T"_s});
        QCOMPARE(withoutDuration(view_->summaries), QStringList{u"Decoded 3 files in T"_s});
        QVERIFY2(std::any_of(
                     view_->tooltips.cbegin(), view_->tooltips.cend(),
                     [](const QString &tip) { return tip.startsWith(u"Current file:b.mp3, Percent: "_s); }),
                 qPrintable(view_->tooltips.join(u'|')));
        QCOMPARE(view_->remainingTexts.last(), u"Decoding finished"_s);
        QCOMPARE(view_->gauge.last(), 0);
        QVERIFY(view_->questions.isEmpty());
    }

    // A decoder's progress is shown at most four times a second, however often its output comes.
    void progressIsShownAFewTimesASecond() {
        QString script;
        for (int block = 0; block < 40; ++block) {
            script += u"progress 3\nsleep 30\n"_s;
        }
        addSong(u"a.mp3"_s, script + u"wav 1000\nexit 0\n"_s);
        QElapsedTimer elapsed;
        elapsed.start();
        batch_->ActionDecodeExecute();
        QCOMPARE(batch_->Run().FilesDecoded, 1);
        // Besides the showings of the running file: the end of the file and the end of the batch.
        const qsizetype allowed = elapsed.elapsed() / 250 + 1 + 2;
        QVERIFY2(view_->gauge.size() >= 3 && view_->gauge.size() <= allowed,
                 qPrintable(QString::number(view_->gauge.size())));
    }

    // The time left is shown on every 101st progress line that allows an estimate (at most once per block of
    // output), not on every line.
    void remainingTimeIsThrottled() {
        // A pause after the first due line lets the display, shown at most four times a second, come due
        // again.
        addSong(u"long.mp3"_s, u"progress 120\nsleep 300\nprogress 230\nwav 1000\nexit 0\n"_s);
        batch_->ActionDecodeExecute();
        QCOMPARE(batch_->Run().FilesDecoded, 1);
        QStringList duringFile = view_->remainingTexts;
        QCOMPARE(duringFile.takeLast(), u"Decoding finished"_s);
        QVERIFY2(duringFile.size() >= 1 && duringFile.size() <= 3, qPrintable(duringFile.join(u'|')));
        for (const QString &text : duringFile) {
            QVERIFY2(QRegularExpression(u"^\\d+:\\d\\d:\\d\\d$"_s).match(text).hasMatch(), qPrintable(text));
        }
    }

    void listFileHoldsTheQueueFromTheStart() {
        addSong(u"b.mp3"_s, u"progress 5\nhang\n"_s);
        addSong(u"a.mp3"_s);
        QFile::remove(ProgramPaths().listFile());
        QStringList saved;
        whenStatusFirstStarts(u"Working on file 1"_s, [&] {
            QFile file(ProgramPaths().listFile());
            QVERIFY(file.open(QIODevice::ReadOnly));
            saved = QString::fromUtf8(file.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts);
            view_->answers = {TStopAnswer::StopNow};
            QTimer::singleShot(0, batch_.get(), [this] { batch_->ActionCancelExecute(); });
        });
        batch_->ActionDecodeExecute();
        QCOMPARE(saved, (QStringList{musicDir() + u"b.mp3"_s, musicDir() + u"a.mp3"_s}));
    }

    void listFileFollowsEachFile() {
        addSong(u"a.mp3"_s);
        addSong(u"b.mp3"_s, u"progress 5\nwav 1000\nsleep 300\nexit 0\n"_s);
        QStringList saved;
        whenStatusFirstStarts(u"Working on file 2"_s, [&] {
            QFile file(ProgramPaths().listFile());
            QVERIFY(file.open(QIODevice::ReadOnly));
            saved = QString::fromUtf8(file.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts);
        });
        batch_->ActionDecodeExecute();
        QCOMPARE(saved, QStringList{musicDir() + u"b.mp3"_s});
    }

    void oneFrameFileIsDecoded() {
        addSong(u"a.mp3"_s, u"progress 1\nwav 1000\nexit 0\n"_s);
        batch_->ActionDecodeExecute();
        QCOMPARE(batch_->Run().FilesDecoded, 1);
    }

    // A decoded source goes to the trash where its file system has one, and is deleted where not; the log
    // says which.
    void oneFileSummaryAndDeleteSource_data() {
        QTest::addColumn<bool>("trash");
        QTest::newRow("trash") << true;
        QTest::newRow("no trash") << false;
    }

    void oneFileSummaryAndDeleteSource() {
        QFETCH(bool, trash);
        // A home folder without its data folder yet, or the one below a file.
        const QString home = dir_->path() + (trash ? u"/home"_s : u"/file/home"_s);
        if (trash) {
            QVERIFY(QDir().mkpath(home));
            qputenv("HOME", home.toLocal8Bit());
        }
        const QString source = addSong(u"a.mp3"_s);
        settings_.DeleteSource = true;
        batch_->ActionDecodeExecute();
        QStringList expected{u""_s, u"Decoded one file in T"_s};
        expected.prepend(trash ? u"Moved \""_s + source + u"\" to the trash."_s
                               : u"Deleted \""_s + source +
                                     u"\" for good: its drive has no trash that could take it."_s);
        QCOMPARE(withoutDuration(batch_->Run().LogLines), expected);
        QVERIFY(!QFile::exists(source));
        QCOMPARE(QFile::exists(home + u"/.local/share/Trash/files/a.mp3"_s), trash);
        QVERIFY(QFile::exists(musicDir() + u"a.wav"_s));
        QCOMPARE(withoutDuration(view_->notifications), QStringList{u"Decoded one file in T"_s});
    }

    void failedRuns_data() {
        QTest::addColumn<QString>("script");
        // What the log line says after the error, about the output left.
        QTest::addColumn<QString>("kept");
        const QString unreadable = u" A partial WAV file with the audio that could be decoded was kept: "
                                   u"\"BAD\" (its length cannot be "
                                   "read)."_s;
        const QString unknownCause =
            u" It is partial because the decoder did not decode the whole MP3 file."_s;
        QTest::newRow("non-zero exit") << u"progress 10\nwav 1000\nexit 1\n"_s << unreadable + unknownCause;
        // The WAV file is written before the bitstream line, at which the batch ends the decoder at once.
        QTest::newRow("bitstream problem")
            << u"progress 4\nwav 1000\nerr bitstream problem: resyncing...\\n\nexit 0\n"_s
            << unreadable +
                   u" It is partial because the MP3 file is damaged: decoding stopped at the first damaged part."_s;
        QTest::newRow("progress never began")
            << u"err input:  x.mp3\\n\nwav 1000\nexit 0\n"_s << unreadable + unknownCause;
        QTest::newRow("stopped before the last frame")
            << u"err Frame#     1/10     \\rFrame#     5/10     \\r\nwav 1000\nexit 0\n"_s
            << unreadable + unknownCause;
        QTest::newRow("header only") << u"progress 10\nwav 44\nexit 0\n"_s << QString();
        QTest::newRow("no output") << u"progress 10\nexit 0\n"_s << QString();
        QTest::newRow("not a decoder at all") << u"exit 0\n"_s << QString();
    }

    void failedRuns() {
        QFETCH(QString, script);
        QFETCH(QString, kept);
        const QString bad = addSong(u"bad.mp3"_s, script);
        addSong(u"good.mp3"_s);
        settings_.DeleteSource = true;
        view_->answers = {TViewLogAnswer::View}; // view the log
        batch_->ActionDecodeExecute();
        QCOMPARE(batch_->Run().State, TBatchState::Finished);
        QCOMPARE(batch_->Run().FilesFailed, 1);
        QCOMPARE(batch_->Run().FilesDecoded, 1);
        QCOMPARE(listed(), QStringList{u"bad.mp3"_s});
        QVERIFY(QFile::exists(bad));
        // An output without audio is removed.
        QVERIFY(!QFile::exists(musicDir() + u"bad.wav"_s) ||
                QFileInfo(musicDir() + u"bad.wav"_s).size() > 44);
        const QStringList expected{
            u"An error occurred while trying to decode \""_s + bad + u"\"!"_s +
                QString(kept).replace(u"BAD"_s, musicDir() + u"bad.wav"_s),
            u""_s,
            u"Deleted \""_s + musicDir() +
                u"good.mp3\" for good: its drive has no trash that could take it."_s,
            u""_s,
            u"Decoded one file in T"_s,
            u"One file couldn't be decoded,probably wrong format or using with other application."_s};
        QCOMPARE(withoutDuration(batch_->Run().LogLines), expected);
        QCOMPARE(view_->questions, QStringList{u"view log"_s});
        QCOMPARE(view_->shownLog, batch_->Run().LogLines);
        QCOMPARE(view_->shownFocus, 0);
        QCOMPARE(withoutDuration(logFileLines()), expected);
        QCOMPARE(withoutDuration(view_->summaries), QStringList{u"Decoded one file in T (1 failed)"_s});
        QCOMPARE(view_->closeRequests, 0);
        QCOMPARE(view_->notifications.size(), 1);
        // The notification tells what the status line tells, and why files fail.
        QCOMPARE(withoutDuration(view_->notifications.first().split(u'\n')),
                 QStringList({u"Decoded one file in T (1 failed)"_s, expected.last()}));
    }

    // A run whose output the drive did not take is logged with the decoder's words and a sentence about the
    // drive, and counted apart from the files that could not be decoded.
    void outputFailuresAreCountedApart_data() {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("name refused") << u"Cannot write output file 'a:b.wav': Operation not permitted"_s
                                      << u"The drive does not accept the name of the WAV file"_s;
        QTest::newRow("i/o error")
            << u"Error writing output file 'a.wav': Input/output error; the incomplete output file was deleted"_s
            << u"Writing to the drive failed"_s;
    }

    void outputFailuresAreCountedApart() {
        QFETCH(QString, reason);
        QFETCH(QString, sentence);
        const QString notWritten = addSong(u"a.mp3"_s, u"progress 3\nerr "_s + reason + u"\\n\nexit 1\n"_s);
        const QString broken = addSong(u"b.mp3"_s, u"progress 10\nexit 1\n"_s);
        addSong(u"c.mp3"_s);
        batch_->ActionDecodeExecute();
        QCOMPARE(batch_->Run().FilesFailed, 2);
        QCOMPARE(batch_->Run().FilesNotWritten, 1);
        QCOMPARE(listed(), (QStringList{u"a.mp3"_s, u"b.mp3"_s}));
        const QStringList log = withoutDuration(batch_->Run().LogLines);
        QVERIFY2(
            log.first().startsWith(u"\""_s + notWritten +
                                   u"\" was not decoded: its WAV file could not be written to the output "
                                   u"drive. "_s +
                                   sentence),
            qPrintable(log.first()));
        QVERIFY(log.first().endsWith(u"The decoder said: "_s + reason));
        QCOMPARE(log.mid(log.size() - 3),
                 (QStringList{
                     u"Decoded one file in T"_s,
                     u"One file couldn't be decoded,probably wrong format or using with other application."_s,
                     u"One file could not be written to the output drive: see its line above."_s}));
        QVERIFY(log.contains(u"An error occurred while trying to decode \""_s + broken + u"\"!"_s));
        QCOMPARE(withoutDuration(view_->notifications.first().split(u'\n')),
                 QStringList({u"Decoded one file in T (2 failed)"_s, log.at(log.size() - 2), log.last()}));
    }

    // A full output drive stops the batch after the running files; its file and the ones after it stay
    // queued without failing, and the notice names the drive and the room the files left need.
    void fullDriveStopsTheBatch() {
        addSong(u"a.mp3"_s);
        const QString full =
            addSong(u"b.mp3"_s,
                    u"progress 3\nerr Error writing output file 'b.wav': No space left on device; the whole "
                    u"file needs 7000 bytes; the incomplete output file was deleted\\n\nexit 1\n"_s);
        addSong(u"c.mp3"_s);
        view_->answers = {TViewLogAnswer::DontView};
        batch_->ActionDecodeExecute();
        QCOMPARE(batch_->Run().FilesDecoded, 1);
        QCOMPARE(batch_->Run().FilesFailed, 0);
        QCOMPARE(listed(), (QStringList{u"b.mp3"_s, u"c.mp3"_s}));
        QCOMPARE(view_->questions, (QStringList{u"output folder, stopped"_s, u"view log"_s}));
        const QString notice = view_->questionTexts.first();
        QVERIFY2(notice.startsWith(u"The output drive \""_s), qPrintable(notice));
        QVERIFY2(notice.contains(u"is full: the WAV file of \""_s + full +
                                 u"\" did not fit. The files left in "
                                 u"the list need about "_s),
                 qPrintable(notice));
        QCOMPARE(view_->fixes, QStringList{ResStr::DriveFullFix.text()});
        QCOMPARE(withoutDuration(batch_->Run().LogLines).last(), u"Stopped after 1 of 3 files in T"_s);
        QVERIFY(!QFile::exists(musicDir() + u"b.wav"_s));
    }

    void logFileWrittenWhateverTheAnswer_data() {
        QTest::addColumn<TViewLogAnswer>("answer");
        QTest::addColumn<bool>("shown");
        QTest::newRow("yes") << TViewLogAnswer::View << true;
        QTest::newRow("no") << TViewLogAnswer::DontView << false;
        QTest::newRow("closed") << TViewLogAnswer::DontView << false;
    }

    // The log file describes the batch that ran last; the question only decides whether the log shows.
    void logFileWrittenWhateverTheAnswer() {
        QFETCH(TViewLogAnswer, answer);
        QFETCH(bool, shown);
        WriteStaleLog();
        addSong(u"bad.mp3"_s, u"exit 3\n"_s);
        addSong(u"bad2.mp3"_s, u"exit 3\n"_s);
        view_->exitWhenDone = true;
        view_->answers = {answer};
        batch_->ActionDecodeExecute();
        QCOMPARE(withoutDuration(batch_->Run().LogLines).last(),
                 u"2 files couldn't be decoded,probably wrong format or using with other application."_s);
        QCOMPARE(logFileLines(), batch_->Run().LogLines);
        QCOMPARE(view_->shownLog, shown ? batch_->Run().LogLines : QStringList());
        QCOMPARE(view_->closeRequests, 0);
        QCOMPARE(listed(), (QStringList{u"bad.mp3"_s, u"bad2.mp3"_s}));
    }

    void whenDoneDuringSecondOfFive() {
        for (const QString &name : {u"1.mp3"_s, u"2.mp3"_s, u"3.mp3"_s, u"4.mp3"_s, u"5.mp3"_s}) {
            addSong(name, u"progress 10\nwav 1000\nsleep 200\nexit 0\n"_s);
        }
        view_->exitWhenDone = true;
        whenStatusFirstStarts(u"Working on file 2 of 5"_s, [&] {
            view_->answers = {TStopAnswer::WhenDone};
            QTimer::singleShot(0, batch_.get(), [this] { batch_->ActionCancelExecute(); });
        });
        batch_->ActionDecodeExecute();
        QCOMPARE(batch_->Run().State, TBatchState::Finished);
        QCOMPARE(listed(), (QStringList{u"3.mp3"_s, u"4.mp3"_s, u"5.mp3"_s}));
        QCOMPARE(withoutDuration(batch_->Run().LogLines).last(), u"Decoded 2 files in T"_s);
        QCOMPARE(view_->questions, QStringList{u"stop"_s});
        QCOMPARE(view_->closeRequests, 1);
    }

    void whenDoneWithdrawnByCancel() {
        for (const QString &name : {u"1.mp3"_s, u"2.mp3"_s, u"3.mp3"_s}) {
            addSong(name, u"progress 10\nwav 1000\nsleep 200\nexit 0\n"_s);
        }
        whenStatusFirstStarts(u"Working on file 1 of 3"_s, [&] {
            view_->answers = {TStopAnswer::WhenDone, TStopAnswer::GoOn};
            QTimer::singleShot(0, batch_.get(), [this] {
                batch_->ActionCancelExecute();
                batch_->ActionCancelExecute();
            });
        });
        batch_->ActionDecodeExecute();
        QCOMPARE(batch_->Run().FilesDecoded, 3);
        QVERIFY(!batch_->Run().StopWhenDone);
    }

    // A stopped batch says in its log and the status line how far it came.
    void stopNowDuringFirst() {
        addSong(u"1.mp3"_s, u"progress 10\nhang\n"_s);
        addSong(u"2.mp3"_s);
        view_->exitWhenDone = true;
        whenStatusFirstStarts(u"Working on file 1"_s, [&] {
            view_->answers = {TStopAnswer::StopNow};
            QTimer::singleShot(0, batch_.get(), [this] { batch_->ActionCancelExecute(); });
        });
        batch_->ActionDecodeExecute();
        QCOMPARE(batch_->Run().State, TBatchState::StopNow);
        QCOMPARE(listed(), (QStringList{u"1.mp3"_s, u"2.mp3"_s}));
        const QStringList expected{u""_s, u"Stopped after 0 of 2 files in T"_s};
        QCOMPARE(withoutDuration(batch_->Run().LogLines), expected);
        QCOMPARE(withoutDuration(logFileLines()), expected);
        QCOMPARE(view_->summaries.size(), 1);
        QVERIFY(QRegularExpression(
                    u"^Stopped after 0 of 2 files in \\d+:\\d\\d:\\d\\d \\(0 decoded, 0 failed\\)$"_s)
                    .match(view_->summaries.first())
                    .hasMatch());
        QCOMPARE(view_->closeRequests, 0);
        QTRY_VERIFY(!batch_->DecoderActive());
    }

    // The list marks the entry being decoded, and a failed one with its log line until it runs again.
    void entriesAreMarkedWhileRunningAndAfterFailing() {
        const QString bad = addSong(u"bad.mp3"_s, u"progress 10\nexit 1\n"_s);
        addSong(u"good.mp3"_s);
        const auto markOf = [this](const QString &name) {
            const int row = queue_->FindFileEntry(name, musicDir());
            return row < 0 ? TEntryMark{} : queue_->model().mark(row);
        };
        TEntryMark whileRunning;
        whenStatusFirstStarts(u"Working on file 1"_s, [&] { whileRunning = markOf(u"bad.mp3"_s); });
        view_->answers = {TViewLogAnswer::DontView};
        batch_->ActionDecodeExecute();
        QCOMPARE(whileRunning.Kind, TEntryMark::State::Running);
        QCOMPARE(batch_->Run().FilesFailed, 1);
        QCOMPARE(markOf(u"bad.mp3"_s).Kind, TEntryMark::State::Failed);
        QCOMPARE(markOf(u"bad.mp3"_s).Reason, batch_->Run().LogLines.first());
        QCOMPARE(markOf(u"bad.mp3"_s).Reason,
                 u"An error occurred while trying to decode \""_s + bad + u"\"!"_s);

        // The next batch runs it again: marked as running, and after "Stop now" not marked at all.
        QFile script(bad);
        QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        script.write("progress 10\nhang\n");
        script.close();
        whenStatusFirstStarts(u"Working on file 1"_s, [&] {
            whileRunning = markOf(u"bad.mp3"_s);
            view_->answers = {TStopAnswer::StopNow};
            QTimer::singleShot(0, batch_.get(), [this] { batch_->ActionCancelExecute(); });
        });
        batch_->ActionDecodeExecute();
        QCOMPARE(batch_->Run().State, TBatchState::StopNow);
        QCOMPARE(whileRunning.Kind, TEntryMark::State::Running);
        QCOMPARE(markOf(u"bad.mp3"_s).Kind, TEntryMark::State::None);
        QTRY_VERIFY(!batch_->DecoderActive());
    }

    // A failed run's partial WAV file stays; its log line, and so the entry's tooltip, says so, how long it
    // is and why it is partial, in the decoder's report's terms.
    void partialOutputIsTold_data() {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("cause");
        const QString kept = u"; the output file holds the audio that could be decoded"_s;
        QTest::newRow("truncated")
            << u"Input file 'x.mp3' is truncated: it holds 460 of the 1150 frames its LAME tag announces"_s +
                   kept
            << u"It is partial because the MP3 file is cut short: it holds 460 of the 1150 frames it announces."_s;
        QTest::newRow("damaged, parts skipped")
            << u"Input file 'x.mp3' is damaged: 3 damaged parts skipped"_s + kept
            << u"It is partial because the MP3 file is damaged: the parts that could not be read are missing."_s;
        QTest::newRow("format changed") << u"Input file 'x.mp3' changes to 22050 Hz mono after frame 77, "
                                           u"which cannot go into the same WAV "
                                           "file; decoding stopped there"_s
                                        << u"It is partial because the MP3 file changes its sample rate or "
                                           u"channels after frame 77, and the "
                                           "rest cannot go into the same WAV file."_s;
        QTest::newRow("a name that poses as a report")
            << u"Input file 'is truncated: it holds 1 of the 9 frames its LAME tag announces"_s + kept +
                   u"' changes to 22050 Hz mono after frame 5, which cannot go into the same WAV file; "
                   u"decoding "
                   "stopped there"_s
            << u"It is partial because the MP3 file changes its sample rate or channels after frame 5, and "
               u"the "
               "rest cannot go into the same WAV file."_s;
        QTest::newRow("no report")
            << u"Cannot decode 'x.mp3': something else"_s
            << u"It is partial because the decoder did not decode the whole MP3 file."_s;
    }

    void partialOutputIsTold() {
        QFETCH(QString, report);
        QFETCH(QString, cause);
        const QString cut =
            addSong(u"cut.mp3"_s, u"progress 10\nerr "_s + report + u"\\n\nwavpcm 12345\nexit 1\n"_s);
        view_->answers = {TViewLogAnswer::DontView};
        batch_->ActionDecodeExecute();
        QCOMPARE(batch_->Run().FilesFailed, 1);
        const QString output = musicDir() + u"cut.wav"_s;
        QVERIFY(QFile::exists(output));
        const QString line = u"An error occurred while trying to decode \""_s + cut +
                             u"\"! A partial WAV file with the audio that could be decoded was kept: \""_s +
                             output + u"\", 0:00:12 long. "_s + cause;
        QCOMPARE(batch_->Run().LogLines.first(), line);
        QCOMPARE(queue_->model().mark(queue_->FindFileEntry(u"cut.mp3"_s, musicDir())).Reason, line);
    }

    void lateAnswerLeavesTheBatchFinished() {
        addSong(u"1.mp3"_s, u"progress 10\nwav 1000\nsleep 300\nexit 0\n"_s);
        whenStatusFirstStarts(u"Working on file 1"_s, [&] {
            view_->answers = {TStopAnswer::StopNow};
            // The question stays open until the batch has ended.
            view_->whileAsking = [this] {
                QTRY_COMPARE_WITH_TIMEOUT(batch_->Run().State, TBatchState::Finished, 10000);
            };
            QTimer::singleShot(0, batch_.get(), [this] { batch_->ActionCancelExecute(); });
        });
        batch_->ActionDecodeExecute();
        QCOMPARE(batch_->Run().State, TBatchState::Finished);
        QCOMPARE(batch_->Run().FilesDecoded, 1);
        // The window closes the open question when told that the batch has ended.
        QCOMPARE(view_->endedWhileAsking, QStringList{u"stop"_s});
    }

    void closeDuringDecode_data() {
        QTest::addColumn<bool>("earlierFailure");
        QTest::addColumn<TCloseAnswer>("answer");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<int>("closeRequests");
        QTest::newRow("ok") << false << TCloseAnswer::StopAndClose << QStringList{u"close"_s} << 1;
        QTest::newRow("cancel") << false << TCloseAnswer::KeepRunning << QStringList{u"close"_s} << 0;
        // The log question of the end steps is asked and answered before the window closes.
        QTest::newRow("ok after a failed file")
            << true << TCloseAnswer::StopAndClose << QStringList{u"close"_s, u"view log"_s} << 1;
    }

    void closeDuringDecode() {
        QFETCH(bool, earlierFailure);
        QFETCH(TCloseAnswer, answer);
        QFETCH(int, closeRequests);
        WriteStaleLog();
        if (earlierFailure) {
            addSong(u"bad.mp3"_s, u"exit 3\n"_s);
        }
        addSong(u"1.mp3"_s, u"progress 10\nwav 1000\nsleep 400\nexit 0\n"_s);
        bool canClose = true;
        whenStatusFirstStarts(u"Working on file "_s + QString::number(earlierFailure ? 2 : 1), [&] {
            view_->answers = {answer, TViewLogAnswer::DontView};
            QTimer::singleShot(0, batch_.get(), [&] { batch_->FormCloseQuery(canClose); });
        });
        batch_->ActionDecodeExecute();
        // The window stays until the batch's end steps have run; the batch then closes it.
        QVERIFY(!canClose);
        QTEST(view_->questions, "questions");
        QCOMPARE(view_->closeRequests, closeRequests);
        QCOMPARE(logFileLines(), batch_->Run().LogLines);
        const bool closes = closeRequests > 0;
        QCOMPARE(batch_->Run().State, closes ? TBatchState::StopNow : TBatchState::Finished);
        QCOMPARE(listed().size(), (closes ? 1 : 0) + (earlierFailure ? 1 : 0));
        // The close that follows needs no second question, also before the killed decoder has reported.
        canClose = true;
        batch_->FormCloseQuery(canClose);
        QVERIFY(canClose);
        QTEST(view_->questions, "questions");
    }

    // Closing with two decoders running asks once and ends both.
    void closeWithTwoRunning() {
        settings_.Decoders = 2;
        addSong(u"a.mp3"_s, u"progress 10\nwav 1000\nhang\n"_s);
        addSong(u"b.mp3"_s, u"progress 10\nwav 1000\nhang\n"_s);
        bool canClose = true;
        whenStatusFirstStarts(u"Working on files 1 to 2"_s, [&] {
            view_->answers = {TCloseAnswer::StopAndClose};
            QTimer::singleShot(0, batch_.get(), [&] { batch_->FormCloseQuery(canClose); });
        });
        batch_->ActionDecodeExecute();
        QVERIFY(!canClose);
        QCOMPARE(view_->questions, QStringList{u"close"_s});
        QCOMPARE(view_->closeRequests, 1);
        QCOMPARE(batch_->Run().State, TBatchState::StopNow);
        QCOMPARE(listed(), (QStringList{u"a.mp3"_s, u"b.mp3"_s}));
        QVERIFY(!batch_->DecoderActive());
        QVERIFY(!QFile::exists(musicDir() + u"a.wav"_s));
        QVERIFY(!QFile::exists(musicDir() + u"b.wav"_s));
        canClose = true;
        batch_->FormCloseQuery(canClose);
        QVERIFY(canClose);
        QCOMPARE(view_->questions, QStringList{u"close"_s});
    }

    // A failed entry that comes round again is passed over; the batch goes on with the others.
    void failedEntryComingRoundIsSkipped_data() {
        QTest::addColumn<bool>("dragged"); // to the front; otherwise a file is added behind it
        QTest::newRow("dragged to the front") << true;
        QTest::newRow("file added behind it") << false;
    }

    void failedEntryComingRoundIsSkipped() {
        QFETCH(bool, dragged);
        addSong(u"a.mp3"_s, u"exit 3\n"_s);
        addSong(u"b.mp3"_s, u"progress 10\nwav 1000\nsleep 300\nexit 0\n"_s);
        if (dragged) {
            addSong(u"c.mp3"_s);
        }
        whenStatusFirstStarts(u"Working on file 2"_s, [&] {
            if (dragged) {
                queue_->model().moveEntry(queue_->model().count() - 1, 0);
            } else {
                addSong(u"c.mp3"_s);
            }
        });
        batch_->ActionDecodeExecute();
        QCOMPARE(view_->errors, QStringList());
        QCOMPARE(batch_->Run().State, TBatchState::Finished);
        QCOMPARE(batch_->Run().FilesDecoded, 2);
        QCOMPARE(batch_->Run().FilesFailed, 1);
        QCOMPARE(listed(), QStringList{u"a.mp3"_s});
        QVERIFY(QFile::exists(musicDir() + u"c.wav"_s));
    }

    // Removing an entry that has already run does not end the batch before the others.
    void removingFailedEntryKeepsTheBatchGoing() {
        addSong(u"a.mp3"_s, u"exit 3\n"_s);
        addSong(u"b.mp3"_s, u"progress 10\nwav 1000\nsleep 300\nexit 0\n"_s);
        addSong(u"c.mp3"_s);
        whenStatusFirstStarts(u"Working on file 2"_s, [&] {
            const int failed = queue_->FindFileEntry(u"a.mp3"_s, musicDir());
            const TRemoveOutcome outcome = queue_->RemoveSelected({failed}, batch_->FilesBeingDecoded());
            QCOMPARE(outcome.message, QString());
        });
        batch_->ActionDecodeExecute();
        QCOMPARE(batch_->Run().State, TBatchState::Finished);
        QCOMPARE(batch_->Run().FilesDecoded, 2);
        QCOMPARE(listed(), QStringList());
        QVERIFY(QFile::exists(musicDir() + u"c.wav"_s));
    }

    // After a sort or a drag, Remove still protects the file being decoded, not the first entry.
    void removeProtectsTheFileBeingDecoded() {
        addSong(u"a.mp3"_s, u"progress 10\nwav 1000\nsleep 300\nexit 0\n"_s);
        addSong(u"b.mp3"_s);
        TRemoveOutcome outcome;
        whenStatusFirstStarts(u"Working on file 1"_s, [&] {
            queue_->model().moveEntry(0, queue_->model().count());
            outcome = queue_->RemoveSelected({0, 1}, batch_->FilesBeingDecoded());
        });
        batch_->ActionDecodeExecute();
        QCOMPARE(outcome.message, u"a.mp3 is decoding now!"_s);
        QCOMPARE(batch_->Run().FilesDecoded, 1);
        QVERIFY(QFile::exists(musicDir() + u"a.wav"_s));
        QVERIFY(!QFile::exists(musicDir() + u"b.wav"_s));
    }

    // A file another decoder's script can create or wait for, so that runs overlap and end in a set order.
    QString gate(const QString &name) const { return dir_->path() + u"/gate-"_s + name; }
    void openGate(const QString &name) const { QVERIFY(QFile(gate(name)).open(QIODevice::WriteOnly)); }

    // Two runs at once, ending in either order: each is judged and leaves the queue as it ends.
    void twoRunsEndInEitherOrder_data() {
        QTest::addColumn<bool>("secondEndsFirst");
        QTest::newRow("first ends first") << false;
        QTest::newRow("second ends first") << true;
    }

    void twoRunsEndInEitherOrder() {
        QFETCH(bool, secondEndsFirst);
        settings_.Decoders = 2;
        // The later one waits for the earlier one's gate: each can only end while the other runs.
        const QString waits =
            u"progress 10\nawait "_s + gate(u"other"_s) + u"\nsleep 200\nwav 1000\nexit 0\n"_s;
        const QString opens = u"progress 10\nwav 1000\ntouch "_s + gate(u"other"_s) + u"\nexit 0\n"_s;
        addSong(u"a.mp3"_s, secondEndsFirst ? waits : opens);
        addSong(u"b.mp3"_s, secondEndsFirst ? opens : waits);
        addSong(u"c.mp3"_s);
        QStringList listedAfterFirstEnd;
        connect(&queue_->model(), &QAbstractItemModel::rowsRemoved, this, [&] {
            if (listedAfterFirstEnd.isEmpty()) {
                listedAfterFirstEnd = listed();
            }
        });
        batch_->ActionDecodeExecute();
        QCOMPARE(batch_->Run().State, TBatchState::Finished);
        QCOMPARE(batch_->Run().FilesDecoded, 3);
        QCOMPARE(listed(), QStringList());
        QCOMPARE(listedAfterFirstEnd, secondEndsFirst ? (QStringList{u"a.mp3"_s, u"c.mp3"_s})
                                                      : (QStringList{u"b.mp3"_s, u"c.mp3"_s}));
        for (const QString &name : {u"a.wav"_s, u"b.wav"_s, u"c.wav"_s}) {
            QCOMPARE(QFileInfo(musicDir() + name).size(), 1000);
        }
        QCOMPARE(withoutDuration(batch_->Run().LogLines),
                 (QStringList{u""_s, u""_s, u""_s, u"Decoded 3 files in T"_s}));
        QCOMPARE(QFileInfo(ProgramPaths().listFile()).size(), 0);
        QVERIFY2(view_->statusTexts.contains(u"Working on files 1 to 2 of 3: \"a.mp3\" and 1 more"_s),
                 qPrintable(view_->statusTexts.join(u'|')));
        QVERIFY2(
            std::any_of(view_->tooltips.cbegin(), view_->tooltips.cend(),
                        [](const QString &tip) { return tip.startsWith(u"Files at once:2, Percent: "_s); }),
            qPrintable(view_->tooltips.join(u'|')));
        QCOMPARE(view_->remainingTexts.last(), u"Decoding finished"_s);
        // The gauge covers the whole batch: it never goes back while the runs overlap.
        const QList<int> gauge = view_->gauge.mid(0, view_->gauge.size() - 1);
        QVERIFY2(std::is_sorted(gauge.cbegin(), gauge.cend()), qPrintable(QString::number(gauge.size())));
    }

    // A run that fails while another runs goes to the end of the queue; the next entry takes its place.
    void oneFailsWhileAnotherRuns() {
        settings_.Decoders = 2;
        const QString bad = addSong(u"a.mp3"_s, u"progress 10\ntouch "_s + gate(u"a"_s) + u"\nexit 1\n"_s);
        addSong(u"b.mp3"_s, u"progress 10\nawait "_s + gate(u"a"_s) + u"\nawait "_s + gate(u"c"_s) +
                                u"\nwav 1000\nexit 0\n"_s);
        addSong(u"c.mp3"_s, u"progress 10\nwav 1000\ntouch "_s + gate(u"c"_s) + u"\nexit 0\n"_s);
        view_->answers = {TViewLogAnswer::DontView}; // do not view the log
        batch_->ActionDecodeExecute();
        QCOMPARE(batch_->Run().State, TBatchState::Finished);
        QCOMPARE(batch_->Run().FilesDecoded, 2);
        QCOMPARE(batch_->Run().FilesFailed, 1);
        QCOMPARE(listed(), QStringList{u"a.mp3"_s});
        QVERIFY(QFile::exists(musicDir() + u"b.wav"_s));
        QVERIFY(QFile::exists(musicDir() + u"c.wav"_s));
        QCOMPARE(withoutDuration(batch_->Run().LogLines),
                 (QStringList{u"An error occurred while trying to decode \""_s + bad + u"\"!"_s, u""_s, u""_s,
                              u""_s, u"Decoded 2 files in T"_s,
                              u"One file couldn't be decoded,probably wrong format or using with other "
                              u"application."_s}));
    }

    // "Stop now" ends every running decoder; their entries stay where they are, a partial output stays.
    // "When done" lets every running file finish and starts no more.
    void cancelWithTwoRunning_data() {
        QTest::addColumn<TStopAnswer>("answer");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<int>("decoded");
        QTest::addColumn<TBatchState>("state");
        QTest::newRow("stop now") << TStopAnswer::StopNow << QStringList{u"a.mp3"_s, u"b.mp3"_s, u"c.mp3"_s}
                                  << 0 << TBatchState::StopNow;
        QTest::newRow("when done") << TStopAnswer::WhenDone << QStringList{u"c.mp3"_s} << 2
                                   << TBatchState::Finished;
    }

    void cancelWithTwoRunning() {
        QFETCH(TStopAnswer, answer);
        settings_.Decoders = 2;
        const auto running = [this](const QString &name) -> QString {
            return u"progress 10\nwav 100\ntouch "_s + gate(name) + u"\nawait "_s + gate(u"answered"_s) +
                   u"\nwav 1000\nexit 0\n"_s;
        };
        addSong(u"a.mp3"_s, running(u"a"_s));
        addSong(u"b.mp3"_s, running(u"b"_s));
        addSong(u"c.mp3"_s);
        whenStatusFirstStarts(u"Working on files 1 to 2"_s, [&] {
            view_->answers = {answer};
            QTimer::singleShot(0, batch_.get(), [this, answer] {
                // Both have written part of their outputs.
                QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(gate(u"a"_s)) && QFile::exists(gate(u"b"_s)), 30000);
                batch_->ActionCancelExecute();
                // Stopped decoders must not go on before they are ended; the others may finish.
                if (answer == TStopAnswer::WhenDone) {
                    openGate(u"answered"_s);
                }
            });
        });
        batch_->ActionDecodeExecute();
        QTEST(batch_->Run().State, "state");
        QTEST(listed(), "left");
        QTEST(batch_->Run().FilesDecoded, "decoded");
        QVERIFY(!batch_->DecoderActive());
        QVERIFY(!QFile::exists(musicDir() + u"c.wav"_s));
        // Stopped runs leave no partial outputs; finished ones wrote all of theirs.
        if (answer == TStopAnswer::StopNow) {
            QVERIFY(!QFile::exists(musicDir() + u"a.wav"_s));
            QVERIFY(!QFile::exists(musicDir() + u"b.wav"_s));
        } else {
            QCOMPARE(QFileInfo(musicDir() + u"a.wav"_s).size(), 1000);
            QCOMPARE(QFileInfo(musicDir() + u"b.wav"_s).size(), 1000);
        }
    }

    // Remove, sort and add while two run: the running entries stay, the others follow the user's edits.
    void queueEditedWhileTwoRun() {
        settings_.Decoders = 2;
        const QString running = u"progress 10\nawait "_s + gate(u"edited"_s) + u"\nwav 1000\nexit 0\n"_s;
        addSong(u"b.mp3"_s, running);
        addSong(u"a.mp3"_s, running);
        addSong(u"c.mp3"_s);
        addSong(u"d.mp3"_s);
        TRemoveOutcome outcome;
        whenStatusFirstStarts(u"Working on files 1 to 2"_s, [&] {
            outcome = queue_->RemoveSelected({0, 1, 2}, batch_->FilesBeingDecoded());
            addSong(u"f.mp3"_s);
            addSong(u"e.mp3"_s);
            queue_->model().sort(0);
            openGate(u"edited"_s);
        });
        QStringList startOrder;
        connect(queue_.get(), &TFileQueue::saveRequested, this,
                [&] { startOrder = batch_->FilesBeingDecoded(); });
        batch_->ActionDecodeExecute();
        QCOMPARE(outcome.message, u"b.mp3 is decoding now!"_s);
        QCOMPARE(batch_->Run().State, TBatchState::Finished);
        QCOMPARE(listed(), QStringList());
        for (const QString &name : {u"a.wav"_s, u"b.wav"_s, u"d.wav"_s, u"e.wav"_s, u"f.wav"_s}) {
            QVERIFY2(QFile::exists(musicDir() + name), qPrintable(name));
        }
        QVERIFY(!QFile::exists(musicDir() + u"c.wav"_s));
        QCOMPARE(batch_->Run().FilesDecoded, 5);
    }

    // Two entries of one output name into one folder: the second waits while the first writes it, then fails
    // alone, as it would replace a file this batch decoded; the batch goes on.
    void entryWaitsWhileItsOutputIsWritten() {
        settings_.Decoders = 2;
        const QString out = dir_->path() + u"/out/"_s;
        settings_.OutDir = out;
        addSong(u"a.mp3"_s,
                u"progress 10\nawait "_s + gate(u"added"_s) + u"\nsleep 300\nwav 1000\nexit 0\n"_s);
        QVERIFY(QDir().mkpath(musicDir() + u"other"_s));
        whenStatusFirstStarts(u"Working on file 1"_s, [&] {
            addSong(u"other/a.mp3"_s, u"progress 10\nwav 2000\nexit 0\n"_s);
            addSong(u"c.mp3"_s);
            openGate(u"added"_s);
        });
        view_->answers = {TViewLogAnswer::DontView}; // do not view the log
        batch_->ActionDecodeExecute();
        QCOMPARE(batch_->Run().State, TBatchState::Finished);
        QCOMPARE(QFileInfo(out + u"a.wav"_s).size(), 1000);
        QVERIFY(QFile::exists(out + u"c.wav"_s));
        QCOMPARE(view_->errors, QStringList());
        QCOMPARE(batch_->Run().FilesDecoded, 2);
        QCOMPARE(batch_->Run().FilesFailed, 1);
        QCOMPARE(queue_->model().count(), 1);
        QCOMPARE(queue_->model().item(0).FullPath(), musicDir() + u"other/a.mp3"_s);
        QVERIFY2(batch_->Run().LogLines.contains(
                     u"The output file \""_s + out +
                     u"a.wav\" was already written by this batch for another file; it is not "
                     u"replaced."_s),
                 qPrintable(batch_->Run().LogLines.join(u'|')));
    }

    // Outputs that are one file under two names are refused before the batch starts: a link in the output
    // folder to another input's output.
    void outputsThatAreOneFileRefuse_data() {
        QTest::addColumn<bool>("symbolic");
        QTest::newRow("symbolic link") << true;
        QTest::newRow("hard link") << false;
    }

    void outputsThatAreOneFileRefuse() {
        QFETCH(bool, symbolic);
        const QString out = dir_->path() + u"/out/"_s;
        QVERIFY(QDir().mkpath(out));
        QFile target(out + u"b.wav"_s);
        QVERIFY(target.open(QIODevice::WriteOnly));
        target.write("mine");
        target.close();
        const QByteArray link = QFile::encodeName(out + u"a.wav"_s);
        QCOMPARE(symbolic ? ::symlink("b.wav", link.constData())
                          : ::link(QFile::encodeName(target.fileName()).constData(), link.constData()),
                 0);
        settings_.OutDir = out;
        addSong(u"a.mp3"_s);
        addSong(u"b.mp3"_s);
        batch_->ActionDecodeExecute();
        QCOMPARE(view_->questions, QStringList{u"same output twice"_s});
        QCOMPARE(batch_->Run().State, TBatchState::Idle);
        QCOMPARE(QFileInfo(target.fileName()).size(), 4);
    }

    // A file queued during a batch whose output exists is asked about like the files queued at its start.
    void fileAddedDuringBatchAsksBeforeOverwrite_data() {
        QTest::addColumn<QList<TOverwriteAnswer>>("answers");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QList<qint64>>("sizes"); // of b.wav and c.wav
        QTest::newRow("no keeps both") << QList<TOverwriteAnswer>{TOverwriteAnswer::No, TOverwriteAnswer::No}
                                       << 2 << QStringList{u"b.mp3"_s, u"c.mp3"_s} << QList<qint64>{4, 4};
        QTest::newRow("closing the question keeps the file")
            << QList<TOverwriteAnswer>{TOverwriteAnswer::Cancel, TOverwriteAnswer::Yes} << 2
            << QStringList{u"b.mp3"_s} << QList<qint64>{4, 1000};
        QTest::newRow("yes replaces that one")
            << QList<TOverwriteAnswer>{TOverwriteAnswer::Yes, TOverwriteAnswer::No} << 2
            << QStringList{u"c.mp3"_s} << QList<qint64>{1000, 4};
        QTest::newRow("yes to all asks once") << QList<TOverwriteAnswer>{TOverwriteAnswer::YesToAll} << 1
                                              << QStringList{} << QList<qint64>{1000, 1000};
        QTest::newRow("no to all asks once and keeps both")
            << QList<TOverwriteAnswer>{TOverwriteAnswer::NoToAll} << 1 << QStringList{u"b.mp3"_s, u"c.mp3"_s}
            << QList<qint64>{4, 4};
    }

    void fileAddedDuringBatchAsksBeforeOverwrite() {
        QFETCH(QList<TOverwriteAnswer>, answers);
        addSong(u"a.mp3"_s, u"progress 10\nawait "_s + gate(u"added"_s) + u"\nwav 1000\nexit 0\n"_s);
        for (const QString &name : {u"b.wav"_s, u"c.wav"_s}) {
            QFile existing(musicDir() + name);
            QVERIFY(existing.open(QIODevice::WriteOnly));
            existing.write("mine");
        }
        whenStatusFirstStarts(u"Working on file 1"_s, [&] {
            addSong(u"b.mp3"_s);
            addSong(u"c.mp3"_s);
            openGate(u"added"_s);
        });
        view_->answers.assign(answers.begin(), answers.end());
        batch_->ActionDecodeExecute();
        QCOMPARE(batch_->Run().State, TBatchState::Finished);
        QTEST(int(view_->questions.count(u"overwrite"_s)), "questions");
        QTEST(listed(), "left");
        QTEST((QList<qint64>{QFileInfo(musicDir() + u"b.wav"_s).size(),
                             QFileInfo(musicDir() + u"c.wav"_s).size()}),
              "sizes");
    }

    // While an overwrite question is open, the other files keep being decoded.
    void otherFilesRunWhileOverwriteIsAsked() {
        settings_.Decoders = 2;
        addSong(u"a.mp3"_s, u"progress 10\nawait "_s + gate(u"asked"_s) + u"\nwav 1000\nexit 0\n"_s);
        QFile existing(musicDir() + u"b.wav"_s);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        whenStatusFirstStarts(u"Working on file 1"_s, [&] {
            addSong(u"b.mp3"_s);
            addSong(u"d.mp3"_s);
        });
        view_->answers = {TOverwriteAnswer::Yes};
        view_->whileAsking = [&] {
            QTRY_VERIFY_WITH_TIMEOUT(!listed().contains(u"d.mp3"_s), 10000);
            openGate(u"asked"_s);
        };
        batch_->ActionDecodeExecute();
        QCOMPARE(view_->questions, QStringList{u"overwrite"_s});
        QCOMPARE(batch_->Run().State, TBatchState::Finished);
        QCOMPARE(batch_->Run().FilesDecoded, 3);
        QCOMPARE(QFileInfo(musicDir() + u"b.wav"_s).size(), 1000);
    }

    // An answer to the Cancel question given after an error has stopped the batch leaves it stopped.
    void lateCancelAnswerLeavesTheBatchStopped() {
        addSong(u"1.mp3"_s, u"progress 10\nwav 1000\nsleep 300\nexit 0\n"_s);
        addSong(u"2.mp3"_s);
        TBatchState stateAfterAnswer = TBatchState::Idle;
        whenStatusFirstStarts(u"Working on file 1"_s, [&] {
            view_->answers = {TStopAnswer::GoOn, TViewLogAnswer::DontView};
            // While the question is open the next file cannot start and the batch stops.
            view_->whileAsking = [this] {
                QFile::remove(ProgramPaths().decoderFile());
                QTRY_COMPARE_WITH_TIMEOUT(batch_->Run().State, TBatchState::StopNow, 10000);
            };
            QTimer::singleShot(0, batch_.get(), [&] {
                batch_->ActionCancelExecute();
                stateAfterAnswer = batch_->Run().State;
            });
        });
        batch_->ActionDecodeExecute();
        QCOMPARE(stateAfterAnswer, TBatchState::StopNow);
        QCOMPARE(view_->errors, QStringList{u"Error creating process : 2"_s});
    }

    void fileAddedDuringBatchIsDecoded() {
        addSong(u"1.mp3"_s, u"progress 10\nwav 1000\nsleep 200\nexit 0\n"_s);
        whenStatusFirstStarts(u"Working on file 1 of 1"_s, [&] { addSong(u"2.mp3"_s); });
        batch_->ActionDecodeExecute();
        QCOMPARE(batch_->Run().TotalFiles, 2);
        QCOMPARE(batch_->Run().FilesDecoded, 2);
        QVERIFY(QFile::exists(musicDir() + u"2.wav"_s));
    }

    void decodeDuringBatchDoesNotNest() {
        addSong(u"1.mp3"_s, u"progress 10\nwav 1000\nsleep 200\nexit 0\n"_s);
        addSong(u"2.mp3"_s);
        whenStatusFirstStarts(u"Working on file 1"_s, [&] {
            QTimer::singleShot(0, batch_.get(), [this] { batch_->ActionDecodeExecute(); });
        });
        batch_->ActionDecodeExecute();
        QCOMPARE(batch_->Run().FilesDecoded, 2);
        QCOMPARE(batch_->Run().TotalFiles, 2);
        QVERIFY(!batch_->Running());
    }

    void nextFileThatCannotStartEndsTheBatch() {
        addSong(u"1.mp3"_s, u"progress 10\nwav 1000\nexit 0\n"_s);
        const QString second = addSong(u"2.mp3"_s);
        whenStatusFirstStarts(u"Working on file 1"_s, [&] { QFile::remove(ProgramPaths().decoderFile()); });
        view_->answers = {TViewLogAnswer::DontView};
        batch_->ActionDecodeExecute();
        QCOMPARE(batch_->Run().State, TBatchState::StopNow);
        QCOMPARE(view_->errors, QStringList{u"Error creating process : 2"_s});
        QCOMPARE(listed(), QStringList{u"2.mp3"_s});
        QCOMPARE(withoutDuration(batch_->Run().LogLines.mid(batch_->Run().LogLines.size() - 3)),
                 (QStringList{u"The decoder could not be started for \""_s + second +
                                  u"\": Error creating process : 2"_s,
                              u""_s, u"Stopped after 1 of 2 files in T"_s}));
        QVERIFY(!batch_->DecoderActive());
    }

    void listThatCannotBeSavedStopsTheBatch() {
        addSong(u"1.mp3"_s, u"progress 10\nwav 1000\nsleep 200\nexit 0\n"_s);
        addSong(u"2.mp3"_s);
        whenStatusFirstStarts(u"Working on file 1"_s, [&] {
            QFile::remove(ProgramPaths().listFile());
            QVERIFY(QDir().mkdir(ProgramPaths().listFile()));
        });
        view_->answers = {TViewLogAnswer::DontView};
        batch_->ActionDecodeExecute();
        QCOMPARE(batch_->Run().State, TBatchState::StopNow);
        QCOMPARE(view_->errors.size(), 1);
        QVERIFY(view_->errors.first().startsWith(u"Unable to write to "_s));
        QVERIFY(batch_->Run()
                    .LogLines.at(batch_->Run().FirstErrorLine)
                    .startsWith(u"The batch stopped: Unable to write to "_s));
        QVERIFY(batch_->Run().LogLines.last().startsWith(u"Stopped after "_s));
        QCOMPARE(view_->questions, QStringList{u"view log"_s});
    }

    // An output folder that cannot take the WAV files keeps the batch from starting, with a notice that
    // names the folder; no file fails for it.
    void outputFolderRefusedBeforeStart_data() {
        QTest::addColumn<QString>("outDir"); // below the test's folder; empty: beside the inputs
        QTest::addColumn<QString>("readOnly");
        QTest::addColumn<QString>("named");
        QTest::newRow("a file in its place") << u"file/"_s << QString() << u"/file\""_s;
        QTest::newRow("below a file") << u"file/out/"_s << QString() << u"/file/out\" for "_s;
        QTest::newRow("read-only folder") << u"locked/"_s << u"locked"_s << u"/locked\""_s;
        QTest::newRow("read-only folder to be made in") << u"locked/out/"_s << u"locked"_s << u"/locked\""_s;
        QTest::newRow("read-only input folder") << QString() << u"music"_s << u"/music\""_s;
    }

    void outputFolderRefusedBeforeStart() {
        QFETCH(QString, outDir);
        QFETCH(QString, readOnly);
        QFETCH(QString, named);
        if (!readOnly.isEmpty() && geteuid() == 0) {
            QSKIP("permissions do not bind root; e2e_output_faults runs this as an ordinary user");
        }
        addSong(u"a.mp3"_s);
        addSong(u"b.mp3"_s);
        if (!readOnly.isEmpty()) {
            QVERIFY(QDir().mkpath(dir_->path() + u"/"_s + readOnly));
            QVERIFY(QFile::setPermissions(dir_->path() + u"/"_s + readOnly,
                                          QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
        if (!outDir.isEmpty()) {
            settings_.OutDir = dir_->path() + u"/"_s + outDir;
        }
        batch_->ActionDecodeExecute();
        if (!readOnly.isEmpty()) {
            QFile::setPermissions(dir_->path() + u"/"_s + readOnly,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        QCOMPARE(view_->questions, QStringList{u"output folder"_s});
        QVERIFY2(view_->questionTexts.first().contains(named), qPrintable(view_->questionTexts.first()));
        QCOMPARE(batch_->Run().State, TBatchState::Idle);
        QCOMPARE(batch_->Run().FilesFailed, 0);
        QCOMPARE(listed(), (QStringList{u"a.mp3"_s, u"b.mp3"_s}));
        QVERIFY(view_->errors.isEmpty());
    }

    // An output folder that turns out unusable during the batch stops it with a notice, not an error report:
    // the entry stays queued without failing, and the log tells why and how far the batch came.
    void outputFolderFailsDuringBatch_data() {
        QTest::addColumn<QString>("outDir"); // below the test's folder, chosen while the first file runs
        QTest::addColumn<QString>("stopLine");
        QTest::newRow("a file in its place")
            << u"file/"_s
            << u"The batch stopped: The WAV files should go into the folder \"%1/file\", but a file "
               u"of that name is there."_s;
        QTest::newRow("below a file")
            << u"file/out/"_s
            << u"The batch stopped: The folder \"%1/file/out\" for the WAV files cannot "
               u"be created: \"%1/file\" is a file."_s;
        QTest::newRow("two levels missing")
            << u"new/out/"_s
            << u"The batch stopped: Unable to create the folder \"%1/new/out/\": No such file "
               u"or directory"_s;
    }

    void outputFolderFailsDuringBatch() {
        QFETCH(QString, outDir);
        QFETCH(QString, stopLine);
        addSong(u"a.mp3"_s, u"progress 10\nwav 1000\nsleep 100\nexit 0\n"_s);
        addSong(u"b.mp3"_s);
        whenStatusFirstStarts(u"Working on file 1"_s,
                              [&] { settings_.OutDir = dir_->path() + u"/"_s + outDir; });
        view_->answers = {TViewLogAnswer::View};
        batch_->ActionDecodeExecute();
        QVERIFY(view_->errors.isEmpty());
        QCOMPARE(view_->questions, (QStringList{u"output folder, stopped"_s, u"view log"_s}));
        QCOMPARE(view_->questionTexts.first(), stopLine.arg(dir_->path()).mid(19));
        QCOMPARE(batch_->Run().FilesDecoded, 1);
        QCOMPARE(batch_->Run().FilesFailed, 0);
        QCOMPARE(listed(), QStringList{u"b.mp3"_s});
        const QStringList expected{u""_s, stopLine.arg(dir_->path()), u""_s,
                                   u"Stopped after 1 of 2 files in T"_s};
        QCOMPARE(withoutDuration(batch_->Run().LogLines), expected);
        QCOMPARE(withoutDuration(logFileLines()), expected);
        QCOMPARE(view_->shownFocus, 1);
        QCOMPARE(withoutDuration(view_->summaries),
                 QStringList{u"Stopped after 1 of 2 files in T (1 decoded, 0 failed)"_s});
    }

    // A run the batch ends before its decoder has finished leaves no output; its entry stays queued.
    void stoppedRunLeavesNoOutput_data() {
        QTest::addColumn<bool>("close"); // else "Stop now"
        QTest::newRow("stop now") << false;
        QTest::newRow("close") << true;
    }

    void stoppedRunLeavesNoOutput() {
        QFETCH(bool, close);
        addSong(u"a.mp3"_s);
        // The partial output is there before the status line names the file.
        addSong(u"b.mp3"_s, u"wav 100000\nprogress 5\nhang\n"_s);
        bool canClose = true;
        whenStatusFirstStarts(u"Working on file 2"_s, [&] {
            QCOMPARE(QFileInfo(musicDir() + u"b.wav"_s).size(), 100000);
            if (close) {
                view_->answers = {TCloseAnswer::StopAndClose};
                QTimer::singleShot(0, batch_.get(), [&] { batch_->FormCloseQuery(canClose); });
            } else {
                view_->answers = {TStopAnswer::StopNow};
                QTimer::singleShot(0, batch_.get(), [this] { batch_->ActionCancelExecute(); });
            }
        });
        batch_->ActionDecodeExecute();
        QCOMPARE(batch_->Run().State, TBatchState::StopNow);
        QVERIFY(!batch_->DecoderActive());
        QVERIFY(QFile::exists(musicDir() + u"a.wav"_s));
        QVERIFY(!QFile::exists(musicDir() + u"b.wav"_s));
        QCOMPARE(listed(), QStringList{u"b.mp3"_s});
        QCOMPARE(withoutDuration(batch_->Run().LogLines).last(), u"Stopped after 1 of 2 files in T"_s);
    }

    void startChecksRefuse_data() {
        QTest::addColumn<QString>("outDir");
        QTest::addColumn<QStringList>("existing"); // below the test's folder
        QTest::addColumn<QList<TOverwriteAnswer>>("answers");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<bool>("starts");
        QTest::newRow("yes then yes to all")
            << QString() << QStringList{u"music/a.wav"_s, u"music/b.wav"_s, u"music/c.wav"_s}
            << QList<TOverwriteAnswer>{TOverwriteAnswer::Yes, TOverwriteAnswer::YesToAll}
            << QStringList{u"overwrite"_s, u"overwrite"_s} << true;
        QTest::newRow("no at the second keeps that file, the batch runs")
            << QString() << QStringList{u"music/a.wav"_s, u"music/b.wav"_s}
            << QList<TOverwriteAnswer>{TOverwriteAnswer::Yes, TOverwriteAnswer::No}
            << QStringList{u"overwrite"_s, u"overwrite"_s} << true;
        QTest::newRow("closing the question refuses")
            << QString() << QStringList{u"music/a.wav"_s} << QList<TOverwriteAnswer>{TOverwriteAnswer::Cancel}
            << QStringList{u"overwrite"_s} << false;
        // Only the files that the batch would replace are asked about.
        QTest::newRow("missing output folder: files beside the inputs stay untouched")
            << u"out/"_s << QStringList{u"music/a.wav"_s} << QList<TOverwriteAnswer>{} << QStringList{}
            << true;
        QTest::newRow("existing output folder: its files are asked about")
            << u"out/"_s << QStringList{u"music/a.wav"_s, u"out/b.wav"_s}
            << QList<TOverwriteAnswer>{TOverwriteAnswer::Cancel} << QStringList{u"overwrite"_s} << false;
    }

    void startChecksRefuse() {
        QFETCH(QString, outDir);
        QFETCH(QStringList, existing);
        QFETCH(QList<TOverwriteAnswer>, answers);
        addSong(u"a.mp3"_s);
        addSong(u"b.mp3"_s);
        addSong(u"c.mp3"_s);
        for (const QString &name : existing) {
            QVERIFY(QDir(dir_->path()).mkpath(QFileInfo(name).path()));
            QFile file(dir_->path() + u"/"_s + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        if (!outDir.isEmpty()) {
            settings_.OutDir = dir_->path() + u"/"_s + outDir;
        }
        view_->answers.assign(answers.begin(), answers.end());
        batch_->ActionDecodeExecute();
        QTEST(view_->questions, "questions");
        QFETCH(bool, starts);
        QCOMPARE(batch_->Run().State, starts ? TBatchState::Finished : TBatchState::Idle);
        if (!outDir.isEmpty() && starts) {
            QVERIFY(QFile::exists(settings_.OutDir + u"a.wav"_s));
        }
        if (!outDir.isEmpty()) {
            QCOMPARE(view_->questionTexts.join(u'|').contains(musicDir()), false);
        }
    }

    // The answers at the start: No keeps that file (its entry stays and does not run), No to All keeps every
    // existing one without asking again, Cancel gives up the batch.
    void overwriteAnswersAtStart_data() {
        QTest::addColumn<QList<TOverwriteAnswer>>("answers");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QList<qint64>>("sizes"); // of a.wav, b.wav, c.wav
        using A = TOverwriteAnswer;
        QTest::newRow("no keeps that file") << QList<A>{A::No, A::Yes, A::Yes} << 3 << true
                                            << QStringList{u"a.mp3"_s} << QList<qint64>{4, 1000, 1000};
        QTest::newRow("no to all keeps the rest")
            << QList<A>{A::Yes, A::NoToAll} << 2 << true << QStringList{u"b.mp3"_s, u"c.mp3"_s}
            << QList<qint64>{1000, 4, 4};
        QTest::newRow("cancel after no gives up the batch")
            << QList<A>{A::No, A::Cancel} << 2 << false << QStringList{u"a.mp3"_s, u"b.mp3"_s, u"c.mp3"_s}
            << QList<qint64>{4, 4, 4};
        QTest::newRow("all kept: the batch ends at once")
            << QList<A>{A::NoToAll} << 1 << true << QStringList{u"a.mp3"_s, u"b.mp3"_s, u"c.mp3"_s}
            << QList<qint64>{4, 4, 4};
    }

    void overwriteAnswersAtStart() {
        QFETCH(QList<TOverwriteAnswer>, answers);
        QFETCH(bool, starts);
        for (const QString &name : {u"a.mp3"_s, u"b.mp3"_s, u"c.mp3"_s}) {
            addSong(name);
        }
        writeExisting({u"music/a.wav"_s, u"music/b.wav"_s, u"music/c.wav"_s});
        view_->answers.assign(answers.begin(), answers.end());
        batch_->ActionDecodeExecute();
        QTEST(int(view_->questions.count(u"overwrite"_s)), "questions");
        QCOMPARE(batch_->Run().State, starts ? TBatchState::Finished : TBatchState::Idle);
        QVERIFY(!batch_->Running());
        QTEST(listed(), "left");
        QTEST((QList<qint64>{sizeOf(u"music/a.wav"_s), sizeOf(u"music/b.wav"_s), sizeOf(u"music/c.wav"_s)}),
              "sizes");
    }

    // "Replace" and "Skip" ask nothing, at the start or for files added since.
    void noQuestionWithoutAsk() {
        settings_.IfWavExists = TIfWavExists::Replace;
        addSong(u"a.mp3"_s, u"progress 10\nawait "_s + gate(u"added"_s) + u"\nwav 1000\nexit 0\n"_s);
        writeExisting({u"music/a.wav"_s, u"music/b.wav"_s});
        whenStatusFirstStarts(u"Working on file 1"_s, [&] {
            addSong(u"b.mp3"_s);
            openGate(u"added"_s);
        });
        batch_->ActionDecodeExecute();
        QCOMPARE(view_->questions, QStringList{});
        QCOMPARE(batch_->Run().FilesDecoded, 2);
        QCOMPARE(sizeOf(u"music/a.wav"_s), 1000);
        QCOMPARE(sizeOf(u"music/b.wav"_s), 1000);
    }

    // "Skip it if it is complete": an existing output is checked by the decoder in a decoder slot; a complete
    // one skips its entry (which leaves the queue, its source kept), any other answer has it decoded again. A
    // decoder that offers "check-list" gets the pairs on the standard input of one child, another one child
    // per check.
    void skipWhatIsComplete_data() {
        QTest::addColumn<QByteArray>("capabilities");
        QTest::addColumn<QStringList>("calls");
        // The check is told the rate, channels and tags wanted, as a WAV file without them is not complete.
        const QString check = u"--float --rate 44100 --stereo --tags --check IN OUT"_s;
        const QString decode = u"--float --rate 44100 --stereo --tags --decode IN OUT"_s;
        const QString pair = u"pair IN OUT"_s;
        QTest::newRow("one child a check")
            << QByteArray("pcm24\nfloat\nrate\nstereo\ntags\ncheck\n")
            << QStringList{u"--capabilities"_s, check, check, decode, check, decode, decode};
        QTest::newRow("pairs to one child")
            << QByteArray("pcm24\nfloat\nrate\nstereo\ntags\ncheck\ncheck-list\n")
            << QStringList{u"--capabilities"_s,
                           u"--float --rate 44100 --stereo --tags --check-list"_s,
                           pair,
                           pair,
                           decode,
                           pair,
                           decode,
                           decode};
    }

    void skipWhatIsComplete() {
        QFETCH(QByteArray, capabilities);
        QFETCH(QStringList, calls);
        settings_.IfWavExists = TIfWavExists::Skip;
        settings_.WavFormat = TWavFormat::Float;
        settings_.CopyTags = true;
        settings_.SampleRate = 44100;
        settings_.Channels = TChannels::Stereo;
        settings_.DeleteSource = true;
        offerCapabilities(capabilities);
        recordDecoderCalls();
        const QString complete = addSong(u"a.mp3"_s, u"check 0\n"_s + defaultScript);
        const QString incomplete = addSong(u"b.mp3"_s, u"check 1\n"_s + defaultScript);
        const QString problem = addSong(u"c.mp3"_s, u"check 2\n"_s + defaultScript);
        addSong(u"d.mp3"_s, u"check 0\n"_s + defaultScript);
        writeExisting({u"music/a.wav"_s, u"music/b.wav"_s, u"music/c.wav"_s});
        batch_->ActionDecodeExecute();
        QCOMPARE(view_->questions, QStringList{});
        QCOMPARE(batch_->Run().State, TBatchState::Finished);
        QCOMPARE(listed(), QStringList{});
        QCOMPARE(batch_->Run().FilesSkipped, 1);
        QCOMPARE(batch_->Run().FilesDecoded, 3);
        QCOMPARE(sizeOf(u"music/a.wav"_s), 4);
        QCOMPARE(sizeOf(u"music/b.wav"_s), 1000);
        QCOMPARE(sizeOf(u"music/c.wav"_s), 1000);
        QCOMPARE(sizeOf(u"music/d.wav"_s), 1000);
        QVERIFY(QFile::exists(complete));
        QVERIFY(!QFile::exists(incomplete));
        QVERIFY(!QFile::exists(problem));
        QCOMPARE(decoderCalls(), calls);
        // The decoded sources are deleted for good (the test has no trash), each with its line: not this
        // test's concern.
        QStringList log = withoutDuration(batch_->Run().LogLines);
        QCOMPARE(log.removeIf([](const QString &line) { return line.startsWith(u"Deleted \""_s); }), 3);
        QCOMPARE(log,
                 (QStringList{u"\""_s + complete + u"\": skipped (already complete)"_s, u""_s, u""_s, u""_s,
                              u""_s, u"Decoded 3 files in T"_s, u"One file skipped (already complete)."_s}));
    }

    // A check-list child that dies on a check, or ends before its answer line does, never makes a file
    // complete: that entry is decoded again, and the next check goes to a new child. Several decoders check
    // at once, each pair in a child of its own.
    void checkListChildThatFailsDecodesAgain_data() {
        QTest::addColumn<QString>("failingCheck");
        QTest::addColumn<int>("decoders");
        QTest::newRow("dies") << u"check exit 3\n"_s << 1;
        QTest::newRow("crashes") << u"check abort\n"_s << 1;
        QTest::newRow("no end of line") << u"check out 0 \ncheck exit 0\n"_s << 1;
        QTest::newRow("dies, two at once") << u"check exit 3\n"_s << 2;
    }

    void checkListChildThatFailsDecodesAgain() {
        QFETCH(QString, failingCheck);
        QFETCH(int, decoders);
        settings_.IfWavExists = TIfWavExists::Skip;
        settings_.Decoders = decoders;
        offerCapabilities("check\ncheck-list\n");
        const QString first = addSong(u"a.mp3"_s, u"check 0\n"_s);
        addSong(u"b.mp3"_s, failingCheck + defaultScript);
        const QString last = addSong(u"c.mp3"_s, u"check 0\n"_s);
        writeExisting({u"music/a.wav"_s, u"music/b.wav"_s, u"music/c.wav"_s});
        batch_->ActionDecodeExecute();
        QCOMPARE(batch_->Run().State, TBatchState::Finished);
        QCOMPARE(listed(), QStringList{});
        QCOMPARE(batch_->Run().FilesSkipped, 2);
        QCOMPARE(batch_->Run().FilesDecoded, 1);
        QCOMPARE(sizeOf(u"music/b.wav"_s), 1000);
        QCOMPARE(sizeOf(u"music/a.wav"_s), 4);
        QCOMPARE(sizeOf(u"music/c.wav"_s), 4);
        QVERIFY(QFile::exists(first));
        QVERIFY(QFile::exists(last));
    }

    // "Stop now" while a check runs gives the check up: the WAV file it looked at is the user's and stays.
    void stopNowDuringCheckKeepsOutput_data() {
        QTest::addColumn<QByteArray>("capabilities");
        QTest::newRow("one child a check") << QByteArray("check\n");
        QTest::newRow("pairs to one child") << QByteArray("check\ncheck-list\n");
    }

    void stopNowDuringCheckKeepsOutput() {
        QFETCH(QByteArray, capabilities);
        settings_.IfWavExists = TIfWavExists::Skip;
        offerCapabilities(capabilities);
        addSong(u"a.mp3"_s, u"check hang\n"_s);
        writeExisting({u"music/a.wav"_s});
        whenStatusFirstStarts(u"Working on file 1"_s, [&] {
            view_->answers = {TStopAnswer::StopNow};
            QTimer::singleShot(0, batch_.get(), [this] { batch_->ActionCancelExecute(); });
        });
        batch_->ActionDecodeExecute();
        QCOMPARE(batch_->Run().State, TBatchState::StopNow);
        QCOMPARE(listed(), QStringList{u"a.mp3"_s});
        QCOMPARE(sizeOf(u"music/a.wav"_s), 4);
        QVERIFY(!batch_->DecoderActive());
    }

    // A second run over a library done already skips every file, the window's status following.
    void skipCountsEverySkippedFile() {
        settings_.IfWavExists = TIfWavExists::Skip;
        offerCapabilities("check\n");
        for (const QString &name : {u"a"_s, u"b"_s, u"c"_s}) {
            addSong(name + u".mp3"_s, u"check 0\n"_s);
            writeExisting({u"music/"_s + name + u".wav"_s});
        }
        view_->exitWhenDone = true;
        batch_->ActionDecodeExecute();
        QCOMPARE(batch_->Run().FilesSkipped, 3);
        QCOMPARE(batch_->Run().FilesDecoded, 0);
        QCOMPARE(listed(), QStringList{});
        QCOMPARE(withoutDuration(batch_->Run().LogLines).mid(6),
                 (QStringList{u"Decoded 0 files in T"_s, u"3 files skipped (already complete)."_s}));
        QCOMPARE(view_->closeRequests, 1);
        QCOMPARE(view_->statusTexts,
                 (QStringList{u"Working on file 1 of 3: \"a.mp3\""_s, u"Working on file 2 of 3: \"b.mp3\""_s,
                              u"Working on file 3 of 3: \"c.mp3\""_s}));
        QCOMPARE(view_->remainingTexts.last(), u"Decoding finished"_s);
        QCOMPARE(view_->gauge.last(), 0);
    }

    // The decoder's report of clipped samples goes into the log under the file; the summary counts the files.
    void clippedSamplesAreLogged() {
        const QString clipped =
            addSong(u"a.mp3"_s, u"progress 10\nout clipped 1234 samples, peak +1.2 dBFS\\n\n"
                                u"wav 1000\nexit 0\n"_s);
        addSong(u"b.mp3"_s, u"progress 10\nerr clipped 0 samples, peak -3.0 dBFS\\n\nwav 1000\nexit 0\n"_s);
        const QString alsoClipped = addSong(
            u"c.mp3"_s, u"progress 10\nerr clipped 5 samples, peak +0.4 dBFS\\n\nwav 1000\nexit 0\n"_s);
        // A file that fails is judged as ever, whatever it reported.
        addSong(u"d.mp3"_s, u"progress 10\nout clipped 9 samples, peak +3.0 dBFS\\n\nwav 1000\nexit 1\n"_s);
        view_->answers = {TViewLogAnswer::DontView};
        batch_->ActionDecodeExecute();
        QCOMPARE(batch_->Run().FilesClipped, 2);
        const QStringList log = withoutDuration(batch_->Run().LogLines);
        QCOMPARE(log.first(), u"\""_s + clipped + u"\": "_s + QLocale().toString(1234) +
                                  u" samples clipped (peak +1.2 dBFS)"_s);
        QVERIFY(log.contains(u"\""_s + alsoClipped + u"\": 5 samples clipped (peak +0.4 dBFS)"_s));
        QCOMPARE(log.count(u"\""_s + clipped + u"\": "_s), 0);
        QCOMPARE(log.filter(u"samples clipped"_s).size(), 2);
        QCOMPARE(log.last(), u"2 files clipped: see their lines above."_s);
    }

    // A floating-point WAV file's header is 58 bytes: an output of no more holds no audio and is removed.
    void floatingPointHeaderHoldsNoAudio() {
        settings_.WavFormat = TWavFormat::Float;
        offerCapabilities("float\n");
        addSong(u"a.mp3"_s, u"progress 10\nwav 58\nexit 0\n"_s);
        addSong(u"b.mp3"_s, u"progress 10\nwav 59\nexit 0\n"_s);
        view_->answers = {TViewLogAnswer::DontView};
        batch_->ActionDecodeExecute();
        QCOMPARE(batch_->Run().FilesFailed, 1);
        QCOMPARE(batch_->Run().FilesDecoded, 1);
        QCOMPARE(listed(), QStringList{u"a.mp3"_s});
        QVERIFY(!QFile::exists(musicDir() + u"a.wav"_s));
        QCOMPARE(sizeOf(u"music/b.wav"_s), 59);
    }

    // The default options run the decoder exactly as ever, without asking it anything.
    void defaultCommandLineUnchanged() {
        recordDecoderCalls();
        addSong(u"a.mp3"_s);
        batch_->ActionDecodeExecute();
        QCOMPARE(decoderCalls(), QStringList{u"--decode IN OUT"_s});
    }

    // Options the decoder in place cannot do stop the batch before any file runs, with what it lacks.
    void decoderLackingOptionsRefuses_data() {
        QTest::addColumn<QByteArray>("capabilities"); // empty: refuses "--capabilities" as LAME does
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("tags");
        QTest::addColumn<int>("ifExists");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<bool>("dither");
        QTest::addColumn<QString>("lacking");
        constexpr int asIs = int(TChannels::AsIs);
        QTest::newRow("LAME in place, 24-bit")
            << QByteArray() << int(TWavFormat::Pcm24) << false << int(TIfWavExists::Ask) << 0 << asIs << true
            << u"write 24-bit WAV files; the decoder did not say what it can do (it does not know "
               u"\"--capabilities\")"_s;
        QTest::newRow("LAME in place, skip")
            << QByteArray() << int(TWavFormat::Pcm16) << false << int(TIfWavExists::Skip) << 0 << asIs << true
            << u"check whether a WAV file is complete (to skip it); the decoder did not say what it can do "
               u"(it "
               u"does not know \"--capabilities\")"_s;
        QTest::newRow("LAME in place, audio CD")
            << QByteArray() << int(TWavFormat::Pcm16) << false << int(TIfWavExists::Ask) << 44100
            << int(TChannels::Stereo) << true
            << u"write WAV files at another sample rate; write stereo WAV files of mono MP3 files; the "
               u"decoder "
               u"did not say what it can do (it does not know \"--capabilities\")"_s;
        QTest::newRow("no mono, no dither switch")
            << QByteArray("pcm24\nfloat\nrate\nstereo\n") << int(TWavFormat::Pcm24) << false
            << int(TIfWavExists::Ask) << 0 << int(TChannels::Mono) << false
            << u"mix stereo into mono WAV files; leave out the dither"_s;
        QTest::newRow("no tags") << QByteArray("pcm24\nfloat\ncheck\n") << int(TWavFormat::Float) << true
                                 << int(TIfWavExists::Skip) << 0 << asIs << true
                                 << u"copy tags into the WAV files"_s;
        QTest::newRow("no float") << QByteArray("pcm24\ntags\n") << int(TWavFormat::Float) << false
                                  << int(TIfWavExists::Replace) << 0 << asIs << true
                                  << u"write 32-bit floating point WAV files"_s;
        QTest::newRow("all offered") << QByteArray("pcm24\nfloat\nrate\nmono\nno-dither\ntags\ncheck\n")
                                     << int(TWavFormat::Pcm24) << true << int(TIfWavExists::Skip) << 16000
                                     << int(TChannels::Mono) << false << QString();
    }

    void decoderLackingOptionsRefuses() {
        QFETCH(QByteArray, capabilities);
        QFETCH(QString, lacking);
        if (!capabilities.isEmpty()) {
            offerCapabilities(capabilities);
        }
        recordDecoderCalls();
        QFETCH(int, format);
        QFETCH(bool, tags);
        QFETCH(int, ifExists);
        settings_.WavFormat = static_cast<TWavFormat>(format);
        settings_.CopyTags = tags;
        settings_.IfWavExists = static_cast<TIfWavExists>(ifExists);
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(bool, dither);
        settings_.SampleRate = rate;
        settings_.Channels = static_cast<TChannels>(channels);
        settings_.Dither = dither;
        addSong(u"a.mp3"_s);
        batch_->ActionDecodeExecute();
        if (lacking.isEmpty()) {
            QCOMPARE(view_->questions, QStringList{});
            QCOMPARE(batch_->Run().FilesDecoded, 1);
            return;
        }
        QCOMPARE(view_->questions, QStringList{u"decoder lacks"_s});
        QCOMPARE(view_->questionTexts.first(), lacking);
        QCOMPARE(batch_->Run().State, TBatchState::Idle);
        QCOMPARE(decoderCalls(), QStringList{u"--capabilities"_s});
        QCOMPARE(listed(), QStringList{u"a.mp3"_s});
    }

    // The loudness and broadcast WAV options: a decoder without them refuses the batch, naming both; one with
    // them gets them, with the ceiling, before "--decode".
    void loudnessOptionsReachTheDecoder_data() {
        QTest::addColumn<QByteArray>("capabilities");
        QTest::addColumn<QString>("lacking");
        QTest::newRow("an older decoder") << QByteArray("pcm24\nfloat\ntags\ncheck\nmeasure\ngain\n")
                                          << u"apply the gain of ReplayGain tags (Loudness option); write "
                                             u"broadcast WAV information (bext)"_s;
        QTest::newRow("all offered") << QByteArray("pcm24\nfloat\ntags\ncheck\nreplaygain\nbext\n")
                                     << QString();
    }

    void loudnessOptionsReachTheDecoder() {
        QFETCH(QByteArray, capabilities);
        QFETCH(QString, lacking);
        offerCapabilities(capabilities);
        recordDecoderCalls();
        settings_.Loudness = TLoudness::ReplayGainAlbum;
        settings_.PeakCeiling = -2;
        settings_.Bext = true;
        addSong(u"a.mp3"_s);
        batch_->ActionDecodeExecute();
        if (lacking.isEmpty()) {
            QCOMPARE(decoderCalls(),
                     (QStringList{u"--capabilities"_s,
                                  u"--replaygain album --ceiling -2 --bext --decode IN OUT"_s}));
            return;
        }
        QCOMPARE(view_->questions, QStringList{u"decoder lacks"_s});
        QCOMPARE(view_->questionTexts.first(), lacking);
        QCOMPARE(decoderCalls(), QStringList{u"--capabilities"_s});
        QCOMPARE(listed(), QStringList{u"a.mp3"_s});
    }

    // Two "01 Intro.mp3" of two albums: one output folder takes them only with their folders kept; without,
    // the refusal names both inputs.
    void keptFoldersSeparateTwoAlbums_data() {
        QTest::addColumn<bool>("keepFolders");
        QTest::newRow("folders kept") << true;
        QTest::newRow("one folder") << false;
    }

    void keptFoldersSeparateTwoAlbums() {
        QFETCH(bool, keepFolders);
        QVERIFY(QDir().mkpath(musicDir() + u"Artist/Album One"_s));
        QVERIFY(QDir().mkpath(musicDir() + u"Artist/Album Two"_s));
        const QString first =
            addSong(u"Artist/Album One/01 Intro.mp3"_s, u"progress 10\nwav 1000\nexit 0\n"_s);
        const QString second =
            addSong(u"Artist/Album Two/01 Intro.mp3"_s, u"progress 10\nwav 2000\nexit 0\n"_s);
        const QString outside = dir_->path() + u"/elsewhere/02 Other.mp3"_s;
        QVERIFY(dir_->writeFile(u"elsewhere/02 Other.mp3"_s, defaultScript.toUtf8()));
        queue_->AddFile(outside);
        settings_.OutDir = dir_->path() + u"/wav/"_s;
        // The tree is kept only while the box is ticked.
        settings_.KeepFolders = keepFolders;
        settings_.KeepFoldersBelow = musicDir();
        batch_->ActionDecodeExecute();
        if (keepFolders) {
            QCOMPARE(view_->questions, QStringList{});
            QCOMPARE(batch_->Run().FilesDecoded, 3);
            QCOMPARE(sizeOf(u"wav/Artist/Album One/01 Intro.wav"_s), 1000);
            QCOMPARE(sizeOf(u"wav/Artist/Album Two/01 Intro.wav"_s), 2000);
            QCOMPARE(sizeOf(u"wav/02 Other.wav"_s), 1000);
            return;
        }
        QCOMPARE(view_->questions, QStringList{u"same output twice"_s});
        QCOMPARE(view_->questionTexts.first(), settings_.OutDir + u"01 Intro.wav"_s);
        QCOMPARE(view_->sameOutputInputs, (QStringList{first, second}));
        QCOMPARE(batch_->Run().State, TBatchState::Idle);
    }

    // With the tree kept, the overwrite question names the file in its kept folder.
    void keptFoldersAskAboutTheirOwnOutputs() {
        QVERIFY(QDir().mkpath(musicDir() + u"A"_s));
        addSong(u"A/01.mp3"_s);
        writeExisting({u"wav/A/01.wav"_s, u"wav/01.wav"_s});
        settings_.OutDir = dir_->path() + u"/wav/"_s;
        settings_.KeepFolders = true;
        settings_.KeepFoldersBelow = musicDir();
        view_->answers = {TOverwriteAnswer::Yes};
        batch_->ActionDecodeExecute();
        QCOMPARE(view_->questionTexts, QStringList{dir_->path() + u"/wav/A/01.wav"_s});
        QCOMPARE(sizeOf(u"wav/A/01.wav"_s), 1000);
        QCOMPARE(sizeOf(u"wav/01.wav"_s), 4);
    }

    void missingDecoderAndSameOutputsRefuse() {
        addSong(u"a.mp3"_s);
        QVERIFY(QDir().mkpath(dir_->path() + u"/other"_s));
        QVERIFY(QFile::copy(musicDir() + u"a.mp3"_s, dir_->path() + u"/other/a.mp3"_s));
        queue_->AddFile(dir_->path() + u"/other/a.mp3"_s);
        settings_.OutDir = dir_->path() + u"/out/"_s;
        batch_->ActionDecodeExecute();
        QCOMPARE(view_->questions, QStringList{u"same output twice"_s});
        QVERIFY(view_->questionTexts.first().contains(settings_.OutDir + u"a.wav"_s));
        QCOMPARE(batch_->Run().State, TBatchState::Idle);

        QFile::remove(ProgramPaths().decoderFile());
        batch_->ActionDecodeExecute();
        QCOMPARE(view_->questions.last(), u"decoder missing"_s);
        QCOMPARE(view_->questionTexts.last(), ProgramPaths().decoderFile());
    }

    void namesReachTheDecoderUnchanged() {
        const QString name = u"a \"quoted\" $(touch pwned) `x`; \\ name.mp3"_s;
        addSong(name);
        QDir::setCurrent(dir_->path());
        batch_->ActionDecodeExecute();
        QCOMPARE(batch_->Run().FilesDecoded, 1);
        QVERIFY(QFile::exists(musicDir() + u"a \"quoted\" $(touch pwned) `x`; \\ name.wav"_s));
        QVERIFY(!QFile::exists(dir_->path() + u"/pwned"_s));
    }

    // A folder on a drive that takes names differing only in case for one name (TW_CASEFOLDING_DIR: a FAT
    // file system that tests/e2e/e2e_casefolding_drive.sh mounts); none when the test runs without one.
    static std::unique_ptr<QTemporaryDir> caseFoldingFolder() {
        const QString drive = qEnvironmentVariable("TW_CASEFOLDING_DIR");
        return drive.isEmpty() ? nullptr : std::make_unique<QTemporaryDir>(drive + u"/out-XXXXXX"_s);
    }

    // Song.mp3 and song.mp3 decode into one file there: refused before the batch starts.
    void caseFoldingDriveRefusesAtStart() {
        const auto out = caseFoldingFolder();
        if (!out) {
            QSKIP("needs TW_CASEFOLDING_DIR");
        }
        QVERIFY(out->isValid());
        settings_.OutDir = out->path() + u"/"_s;
        addSong(u"Song.mp3"_s);
        addSong(u"song.mp3"_s);
        batch_->ActionDecodeExecute();
        QCOMPARE(view_->questions, QStringList{u"same output twice"_s});
        QCOMPARE(batch_->Run().State, TBatchState::Idle);
    }

    // One of them queued during the batch never runs at the same time as the other, nor replaces its output.
    void caseFoldingDriveDuringBatch() {
        const auto out = caseFoldingFolder();
        if (!out) {
            QSKIP("needs TW_CASEFOLDING_DIR");
        }
        QVERIFY(out->isValid());
        settings_.OutDir = out->path() + u"/"_s;
        settings_.Decoders = 2;
        addSong(u"Song.mp3"_s,
                u"progress 10\nawait "_s + gate(u"added"_s) + u"\nsleep 300\nwav 1000\nexit 0\n"_s);
        whenStatusFirstStarts(u"Working on file 1"_s, [&] {
            addSong(u"song.mp3"_s, u"progress 10\nwav 2000\nexit 0\n"_s);
            openGate(u"added"_s);
        });
        view_->answers = {TViewLogAnswer::DontView}; // do not view the log
        batch_->ActionDecodeExecute();
        QCOMPARE(batch_->Run().State, TBatchState::Finished);
        QCOMPARE(batch_->Run().FilesDecoded, 1);
        QCOMPARE(batch_->Run().FilesFailed, 1);
        QCOMPARE(listed(), QStringList{u"song.mp3"_s});
        QCOMPARE(QFileInfo(out->path() + u"/Song.wav"_s).size(), 1000);
    }

    // An output path longer than the system takes (a deep output folder and the library's folders kept below
    // it) keeps the batch from starting, with advice that fits: a shorter folder or shorter names.
    void outputPathTooLongRefusesTheBatch() {
        QString out = dir_->path() + u"/"_s;
        for (int level = 0; level < 16; ++level) {
            out += QString(240, QChar(u'a' + level)) + u'/';
        }
        QVERIFY(QDir().mkpath(out));
        const QString album = QString(240, u'z');
        QVERIFY(QDir().mkpath(musicDir() + album));
        settings_.OutDir = out;
        settings_.KeepFolders = true;
        settings_.KeepFoldersBelow = musicDir();
        addSong(album + u"/song.mp3"_s);
        batch_->ActionDecodeExecute();
        QCOMPARE(view_->questions, QStringList{u"output folder"_s});
        QCOMPARE(view_->questionTexts.first(), ResStr::OutputPathTooLong.arg(out + album + u"/song.wav"_s));
        QCOMPARE(view_->fixes, QStringList{ResStr::PathTooLongFix});
        QCOMPARE(batch_->Run().State, TBatchState::Idle);
        QCOMPARE(batch_->Run().FilesFailed, 0);
    }

    // Names the drive refuses (FAT through its FUSE driver refuses Windows's characters and every non-ASCII
    // name): without SafeNames the batch does not start, and one notice names every such file.
    void refusedNamesOnDriveRefuseTheBatch() {
        const auto out = caseFoldingFolder();
        if (!out) {
            QSKIP("needs TW_CASEFOLDING_DIR");
        }
        QVERIFY(out->isValid());
        settings_.OutDir = out->path() + u"/"_s;
        const QStringList refused{u"a:b.mp3"_s, u"what?.mp3"_s, u"q\"<>|*.mp3"_s, u"Caf\u00e9.mp3"_s};
        addSong(u"plain.mp3"_s);
        for (const QString &name : refused) {
            addSong(name);
        }
        batch_->ActionDecodeExecute();
        QCOMPARE(view_->questions, QStringList{u"output folder"_s});
        for (const QString &name : refused) {
            QVERIFY2(view_->questionTexts.first().contains(musicDir() + name), qPrintable(name));
        }
        QVERIFY(!view_->questionTexts.first().contains(u"plain.mp3"_s));
        QCOMPARE(view_->fixes, QStringList{ResStr::NamesRefusedFix});
        QCOMPARE(batch_->Run().State, TBatchState::Idle);
        QCOMPARE(batch_->Run().FilesFailed, 0);
        QVERIFY(QDir(out->path()).isEmpty());
    }

    // A file with such a name queued during the batch fails alone, as one not written to the output drive.
    void refusedNameQueuedDuringBatchFailsAlone() {
        const auto out = caseFoldingFolder();
        if (!out) {
            QSKIP("needs TW_CASEFOLDING_DIR");
        }
        QVERIFY(out->isValid());
        settings_.OutDir = out->path() + u"/"_s;
        addSong(u"plain.mp3"_s, u"progress 10\nawait "_s + gate(u"added"_s) + u"\nwav 1000\nexit 0\n"_s);
        whenStatusFirstStarts(u"Working on file 1"_s, [&] {
            addSong(u"a:b.mp3"_s);
            openGate(u"added"_s);
        });
        view_->answers = {TViewLogAnswer::DontView};
        batch_->ActionDecodeExecute();
        QCOMPARE(batch_->Run().FilesDecoded, 1);
        QCOMPARE(batch_->Run().FilesFailed, 1);
        QCOMPARE(listed(), QStringList{u"a:b.mp3"_s});
        const QStringList log = batch_->Run().LogLines;
        QVERIFY(log.contains(ResStr::NameRefusedLine.arg(musicDir() + u"a:b.mp3"_s, u"\":\""_s)));
        QVERIFY(log.contains(ResStr::OneNotWritten));
        QVERIFY(!log.contains(ResStr::OneFailed));
    }

    // With SafeNames the refused characters are replaced, in kept folders' names too (a trailing dot is
    // dropped), and two names that become one are refused as a clash.
    void safeNamesOnDrive() {
        const auto out = caseFoldingFolder();
        if (!out) {
            QSKIP("needs TW_CASEFOLDING_DIR");
        }
        QVERIFY(out->isValid());
        settings_.OutDir = out->path() + u"/"_s;
        settings_.SafeNames = true;
        settings_.KeepFolders = true;
        settings_.KeepFoldersBelow = musicDir();
        QVERIFY(QDir().mkpath(musicDir() + u"Live. "_s));
        addSong(u"Live. /a:b.mp3"_s);
        addSong(u"Caf\u00e9?.mp3"_s);
        view_->answers = {TViewLogAnswer::DontView};
        batch_->ActionDecodeExecute();
        QCOMPARE(view_->questions, QStringList());
        QCOMPARE(batch_->Run().FilesDecoded, 2);
        QCOMPARE(QFileInfo(out->path() + u"/Live/a_b.wav"_s).size(), 1000);
        QCOMPARE(QFileInfo(out->path() + u"/Caf__.wav"_s).size(), 1000);

        addSong(u"Live. /a:b.mp3"_s);
        addSong(u"Live. /a_b.mp3"_s);
        batch_->ActionDecodeExecute();
        QCOMPARE(view_->questions, QStringList{u"same output twice"_s});
        QCOMPARE(view_->questionTexts.last(), out->path() + u"/Live/a_b.wav"_s);
    }

    // Files queued while the batch's end steps run wait for the next batch.
    void fileAddedWhileTheBatchEndsWaits() {
        addSong(u"a.mp3"_s);
        settings_.PlaySound = true;
        QFile::remove(ProgramPaths().soundFile());
        view_->onBeep = [this] {
            addSong(u"late.mp3"_s);
            QTest::qWait(300);
        };
        batch_->ActionDecodeExecute();
        QCOMPARE(batch_->Run().State, TBatchState::Finished);
        QCOMPARE(batch_->Run().FilesDecoded, 1);
        QCOMPARE(listed(), QStringList{u"late.mp3"_s});
        QVERIFY(!QFile::exists(musicDir() + u"late.wav"_s));
        QVERIFY(!batch_->DecoderActive());
    }

    // The totals follow the queue: entries added raise them, entries the user removes lower them.
    void totalsFollowTheQueue() {
        addSong(u"a.mp3"_s);
        addSong(u"b.mp3"_s);
        addSong(u"c.mp3"_s);
        const int64_t size = queue_->model().item(0).FileSize;
        QCOMPARE(batch_->Run().TotalFiles, 3);
        QCOMPARE(batch_->Run().TotalBytes, 3 * size);
        queue_->RemoveSelected({1}, {});
        QCOMPARE(batch_->Run().TotalFiles, 2);
        QCOMPARE(batch_->Run().TotalBytes, 2 * size);
        queue_->ClearList();
        QCOMPARE(batch_->Run().TotalFiles, 0);
        QCOMPARE(batch_->Run().TotalBytes, 0);
    }

    void endSoundFallsBackToBeep() {
        addSong(u"a.mp3"_s);
        settings_.PlaySound = true;
        QFile::remove(ProgramPaths().soundFile());
        batch_->ActionDecodeExecute();
        QCOMPARE(view_->beeps, 1);
    }

    // Whatever became of a decoded source, the log says so (or nothing, when it was deleted as asked) and its
    // entry leaves the queue, as its output is complete. The disposal runs off the main thread.
    void sourceDisposalOutcomes_data() {
        QTest::addColumn<TDisposal>("outcome");
        QTest::addColumn<QString>("logLine"); // SOURCE and OUTPUT stand for the paths; empty for no line
        QTest::newRow("moved to the trash") << TDisposal::MovedToTrash << u"Moved \"SOURCE\" to the trash."_s;
        QTest::newRow("deleted")
            << TDisposal::Deleted
            << u"Deleted \"SOURCE\" for good: its drive has no trash that could take it."_s;
        QTest::newRow("neither")
            << TDisposal::Failed
            << u"\"SOURCE\" could neither be moved to the trash nor deleted; it stays where it is."_s;
        QTest::newRow("output not on the disk")
            << TDisposal::OutputNotOnDisk
            << u"\"SOURCE\" stays where it is: its WAV file \"OUTPUT\" could not be written to the disk."_s;
    }

    void sourceDisposalOutcomes() {
        QFETCH(TDisposal, outcome);
        QFETCH(QString, logLine);
        const QString source = addSong(u"a.mp3"_s);
        const QString output = musicDir() + u"a.wav"_s;
        settings_.DeleteSource = true;
        view_->exitWhenDone = true;
        QStringList disposed;
        bool offMainThread = false;
        QThread *const mainThread = QThread::currentThread();
        batch_->SetSourceDisposer([&](const QString &input, const QString &decoded) {
            disposed = {input, decoded};
            offMainThread = QThread::currentThread() != mainThread;
            return outcome;
        });
        batch_->ActionDecodeExecute();
        QCOMPARE(disposed, (QStringList{source, output}));
        QVERIFY(offMainThread);
        QStringList expected{u""_s, u"Decoded one file in T"_s};
        if (!logLine.isEmpty()) {
            expected.prepend(logLine.replace(u"SOURCE"_s, source).replace(u"OUTPUT"_s, output));
        }
        QCOMPARE(withoutDuration(logFileLines()), expected);
        QCOMPARE(listed(), QStringList());
        QCOMPARE(batch_->Run().FilesDecoded, 1);
        QCOMPARE(view_->closeRequests, 1);
    }

    // While a source is being disposed of, the batch does not end (no end steps, no log file), also when it
    // is stopped or the window is closed meanwhile; once the disposal reports, the entry leaves the queue.
    void batchWaitsForTheDisposal_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<TBatchState>("state");
        QTest::addColumn<int>("closeRequests");
        QTest::newRow("nothing") << u"nothing"_s << TBatchState::Finished << 1;
        QTest::newRow("stop now") << u"stop now"_s << TBatchState::StopNow << 0;
        QTest::newRow("close") << u"close"_s << TBatchState::StopNow << 1;
    }

    void batchWaitsForTheDisposal() {
        QFETCH(QString, meanwhile);
        const QString source = addSong(u"a.mp3"_s);
        settings_.DeleteSource = true;
        view_->exitWhenDone = true;
        TBatchState stateMeanwhile = TBatchState::Idle;
        qsizetype notificationsMeanwhile = -1;
        bool logWrittenMeanwhile = true;
        bool canClose = true;
        // What happens meanwhile runs on the main thread; the disposal ends after it.
        const auto mainThread = std::make_shared<THandOver>();
        batch_->SetSourceDisposer([&](const QString &, const QString &) {
            mainThread->Run([&] {
                stateMeanwhile = batch_->Run().State;
                notificationsMeanwhile = view_->notifications.size();
                logWrittenMeanwhile = QFile::exists(ProgramPaths().logFile());
                if (meanwhile == u"stop now"_s) {
                    view_->answers = {TStopAnswer::StopNow};
                    batch_->ActionCancelExecute();
                } else if (meanwhile == u"close"_s) {
                    batch_->FormCloseQuery(canClose);
                }
            });
            return TDisposal::MovedToTrash;
        });
        batch_->ActionDecodeExecute();
        QCOMPARE(stateMeanwhile, TBatchState::Running);
        QCOMPARE(notificationsMeanwhile, 0);
        QVERIFY(!logWrittenMeanwhile);
        QTEST(batch_->Run().State, "state");
        QTEST(view_->closeRequests, "closeRequests");
        QCOMPARE(canClose, meanwhile != u"close"_s);
        QCOMPARE(listed(), QStringList());
        QCOMPARE(batch_->Run().FilesDecoded, 1);
        QCOMPARE(logFileLines().value(0), u"Moved \""_s + source + u"\" to the trash."_s);
    }
};

QTEST_GUILESS_MAIN(TestBatch)
#include "tst_batch.moc"
