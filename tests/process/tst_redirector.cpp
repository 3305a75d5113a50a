/*
 * Runs scripted child processes through TRedirector and checks what its callbacks report about
 * output, errors, the end and cleanup. A run typically goes from childCommandLine through
 * SetCommandLine and Execute to serveEventsUntil, which keeps the event loop turning so that the
 * callbacks can arrive. TRecorder gathers their data and order for the checks afterwards, so it or
 * a test's own handlers must be in place before Execute. Around each test, init stores the thread
 * count, and cleanup waits until that count is restored and no child is left. State outside the
 * runner, such as signal handling or descriptor limits, is put back by the test that changed it.
 */
#include "platform/AppError.h"
#include "platform/CommandLine.h"
#include "process/Redirect.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// TW_BIN_DIR has to be defined by the build as a string literal, because it is joined with the
// file name at compile time.
const QString ChildProgram = QStringLiteral(TW_BIN_DIR "/tw_script_child");
// An upper limit, not an expected duration: the waits return as soon as their condition holds, so
// only a failing test takes this long.
constexpr int EndTimeoutMs = 60000;

// The command line that runs the scripted child with the given commands.
QString childCommandLine(const QStringList &script) {
    QString line = QuoteArgument(ChildProgram);
    for (const QString &command : script) {
        // Each command is quoted on its own, so it reaches the child as one argument even when its
        // text holds spaces.
        line += u' ' + QuoteArgument(command);
    }
    return line;
}

// Serves events as the batch loop does, without the pauses of QTest::qWait, until done() holds.
template <typename Condition> bool serveEventsUntil(Condition done) {
    const QDeadlineTimer deadline(EndTimeoutMs);
    QTimer wakeUp; // lets the loop see the deadline when no event comes
    wakeUp.start(50);
    // WaitForMoreEvents blocks until something happens, so the 50 ms timer also makes the loop
    // look again at conditions that change without an event, such as a process disappearing from
    // /proc.
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // Asked once more, so a condition that came true just as the deadline passed still counts. The
    // condition may therefore be evaluated several times and must bear that.
    return done();
}

// Gives the message of the AppError thrown by the action, or a null string if nothing was thrown,
// so comparing with an expected message also fails when the error is missing. Exceptions of other
// types pass through.
template <typename Action> QString appErrorOf(Action &&action) {
    try {
        action();
    } catch (const AppError &error) {
        return error.message();
    }
    return QString();
}

// Bytes as the child's outfill and errfill commands write them.
QByteArray pattern(int size) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i) {
        // The period of 251 does not divide a block size that is a power of two: the second 64 KiB
        // block starts with 65536 % 251 = 25, not 0. A lost, doubled or swapped block therefore
        // shows up as a mismatch.
        bytes[i] = static_cast<char>(i % 251);
    }
    return bytes;
}

qsizetype entriesIn(const QString &folder) {
    // Without QDir::System the listing would leave out links whose target is no real path, which
    // is how pipes and sockets appear in /proc/self/fd.
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size();
}

qsizetype threadCount() {
    return entriesIn(QStringLiteral("/proc/self/task"));
}

// The listing itself holds a descriptor open while it reads the folder, and that one is counted
// too. The surplus is the same in each call, so compare two results with each other rather than
// with an absolute number.
qsizetype openDescriptorCount() {
    return entriesIn(QStringLiteral("/proc/self/fd"));
}

// Children of this process, running or zombie.
int childProcessCount() {
    int count = 0;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : pids) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        // A process can end between the listing and this open, and some folders in /proc are not
        // processes; both are skipped.
        if (!stat.open(QIODevice::ReadOnly)) {
            continue;
        }
        // "pid (name) state ppid ...": the name may hold spaces and parentheses.
        const QByteArray line = stat.readAll();
        // Searching for the last parenthesis gets past awkward names: "12 (a) b) S 7 ..." leaves
        // "S 7 ...", so field 0 is the state and field 1 the parent's id.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields.at(1).toInt() == ::getpid()) {
            ++count;
        }
    }
    return count;
}

// True for a zombie as well, so waiting for this to become false proves that the process was
// reaped and not merely that it ended.
bool processExists(pid_t pid) {
    return QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid));
}

// Running, or stopped, but not ended: a child whose parent died may stay a zombie until someone reaps it.
bool processRunning(pid_t pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray line = stat.readAll();
    const char state = line.mid(line.lastIndexOf(')') + 2, 1).at(0);
    // Z is a zombie and X a dead process; every other state letter, T for stopped included, counts
    // as running.
    return state != 'Z' && state != 'X';
}

// Everything a runner reported: the output of each stream and the order of the events, 'o' for a block of
// standard output, 'e' for standard error and 't' for the end.
struct TRecorder {
    QByteArray out;
    QByteArray err;
    QByteArray order;
    int ends = 0;
    bool activeAtEnd = false;
    TChildExit exitAtEnd;

    // Replaces all three handlers, so a test that needs its own must set it after this call. The
    // handlers keep a pointer to the recorder, which has to stay in place as long as the runner
    // may call them.
    void attach(TRedirector &runner) {
        runner.OnData = [this](TRedirector *, const char *data, int size) {
            out.append(data, size);
            order += 'o';
        };
        runner.OnErrorData = [this](TRedirector *, const char *data, int size) {
            err.append(data, size);
            order += 'e';
        };
        runner.OnTerminated = [this](TRedirector *sender) {
            ++ends;
            order += 't';
            // Taken inside the callback because the value changes right after it: the runner still
            // counts as active while OnTerminated runs and is idle only afterwards.
            activeAtEnd = sender->Active();
            exitAtEnd = sender->ChildExit();
        };
    }

    // The process id the child wrote first with its pid command, or 0 while it has not arrived.
    pid_t pid() const { return out.contains('\n') ? out.left(out.indexOf('\n')).toInt() : 0; }
};

} // namespace

// Lets the enumeration be stored in a QVariant, which the data table of the priority test needs.
// The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(TProcessPriority)

class TestRedirector : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void endAndExitStatus_data();
    void endAndExitStatus();
    void largeOutputArrivesCompleteAndInOrder();
    void lastOutputArrivesBeforeEnd();
    void terminate_data();
    void terminate();
    void executeInsideOnTerminatedFails();
    void startErrors_data();
    void startErrors();
    void pipeCreationErrors_data();
    void pipeCreationErrors();
    void propertyChangesWhileActive();
    void childGetsOnlyItsStandardDescriptors();
    void childStartsWithDefaultSignalHandling();
    void priority_data();
    void priority();
    void awkwardNamesReachChildUnchanged();
    void programWithoutInterpreterIsNotGivenToShell();
    void errorInHandOverStillEndsRun_data();
    void errorInHandOverStillEndsRun();
    void destroyWhileActive_data();
    void destroyWhileActive();
    void destroyWithoutTerminateLeavesChildToEnd();
    void childEndsWithItsProgram_data();
    void childEndsWithItsProgram();

private:
    // Thread count before the current test or data row; startErrors also compares with it
    // directly.
    qsizetype threadsBefore_ = 0;
};

void TestRedirector::init() {
    threadsBefore_ = threadCount();
}

// No test leaves a child, zombie or not, or a watcher thread behind.
void TestRedirector::cleanup() {
    // These checks wait, since a watcher thread may need a moment to finish after the end was
    // reported. The test's local runner has already been destroyed when this runs, so whatever its
    // destructor leaves behind is caught too.
    QTRY_COMPARE_WITH_TIMEOUT(childProcessCount(), 0, EndTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(threadCount(), threadsBefore_, EndTimeoutMs);
}

void TestRedirector::endAndExitStatus_data() {
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<int>("code");
    QTest::newRow("nothing written") << QStringList{u"exit=0"_s} << QByteArray() << QByteArray() << 0;
    QTest::newRow("exit code") << QStringList{u"exit=3"_s} << QByteArray() << QByteArray() << 3;
    QTest::newRow("both streams") << QStringList{u"out=hello"_s, u"err=oops"_s, u"exit=7"_s}
                                  << QByteArray("hello") << QByteArray("oops") << 7;
}

void TestRedirector::endAndExitStatus() {
    QFETCH(QStringList, script);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    QFETCH(int, code);
    TRedirector runner;
    TRecorder recorder;
    recorder.attach(runner);
    runner.SetCommandLine(childCommandLine(script));
    runner.Execute();
    QVERIFY(runner.Active());
    QVERIFY(serveEventsUntil([&] { return recorder.ends == 1; }));
    QCOMPARE(recorder.out, out);
    QCOMPARE(recorder.err, err);
    QVERIFY(recorder.order.endsWith('t'));
    if (out.isEmpty() && err.isEmpty()) {
        // A silent child must cause no data callback at all, not even one with an empty block.
        QCOMPARE(recorder.order, QByteArray("t"));
    }
    QVERIFY(recorder.activeAtEnd);
    QVERIFY(recorder.exitAtEnd.Exited);
    QCOMPARE(recorder.exitAtEnd.Code, code);
    QVERIFY(!runner.Active());
    QCOMPARE(runner.ChildExit().Code, code);
    QCOMPARE(childProcessCount(), 0); // reaped, no zombie
    // Serves events a little longer, so that an end reported twice would be counted before the
    // next check.
    QTest::qWait(300);
    QCOMPARE(recorder.ends, 1);
}

void TestRedirector::largeOutputArrivesCompleteAndInOrder() {
    // Far more than a pipe can hold, so the child has to wait again and again for the runner to
    // read, and the output arrives in many blocks.
    const int outSize = 50'000'000;
    const int errSize = 1'000'000;
    TRedirector runner;
    TRecorder recorder;
    recorder.attach(runner);
    runner.SetCommandLine(childCommandLine(
        {QStringLiteral("outfill=%1").arg(outSize), QStringLiteral("errfill=%1").arg(errSize), u"exit=0"_s}));
    runner.Execute();
    QVERIFY(serveEventsUntil([&] { return recorder.ends == 1; }));
    QCOMPARE(recorder.out.size(), outSize);
    QVERIFY(recorder.out == pattern(outSize));
    QVERIFY(recorder.err == pattern(errSize));
    // The first 't' being the last entry proves two things at once: there was a single end, and no
    // output came after it.
    QCOMPARE(recorder.order.indexOf('t'), recorder.order.size() - 1);
}

void TestRedirector::lastOutputArrivesBeforeEnd() {
    TRedirector runner;
    TRecorder recorder;
    recorder.attach(runner);
    // The pause separates the start from the output, so both writes and the exit then come close
    // together. The two streams use separate pipes, so their order relative to each other is open
    // and both are accepted below, but the end must be last.
    runner.SetCommandLine(childCommandLine({u"sleep=300"_s, u"err=B"_s, u"out=A"_s, u"exit=0"_s}));
    runner.Execute();
    QVERIFY(serveEventsUntil([&] { return recorder.ends == 1; }));
    QCOMPARE(recorder.out, QByteArray("A"));
    QCOMPARE(recorder.err, QByteArray("B"));
    QVERIFY2(recorder.order == "oet" || recorder.order == "eot", recorder.order.constData());
}

void TestRedirector::terminate_data() {
    QTest::addColumn<bool>("fromOnData");
    QTest::newRow("from the main loop") << false;
    QTest::newRow("from OnData with output waiting") << true;
}

void TestRedirector::terminate() {
    QFETCH(bool, fromOnData);
    TRedirector runner;
    TRecorder recorder;
    recorder.attach(runner);
    QCOMPARE(appErrorOf([&] { runner.Terminate(0); }),
             QStringLiteral("Cannot Terminate an inactive process"));
    if (fromOnData) {
        runner.OnData = [&recorder](TRedirector *sender, const char *data, int size) {
            // The recorder is empty only for the first block, so Terminate is called once. The
            // test has to come before the append, or the child would never be terminated.
            if (recorder.out.isEmpty()) {
                sender->Terminate(0);
            }
            recorder.out.append(data, size);
            recorder.order += 'o';
        };
    }
    // After its output the child sleeps as long as the test is willing to wait, so the run is
    // meant to end by the kill and not by the script.
    runner.SetCommandLine(childCommandLine({u"outfill=1000000"_s, u"sleep=60000"_s}));
    runner.Execute();
    if (!fromOnData) {
        QVERIFY(serveEventsUntil([&] { return !recorder.out.isEmpty(); }));
        runner.Terminate(0);
    }
    QVERIFY(serveEventsUntil([&] { return recorder.ends == 1; }));
    // What the child had written before it was killed still arrives, unchanged and before the end.
    QVERIFY(!recorder.out.isEmpty());
    // How much was written before the kill is unknown, so the pattern is built to the received
    // length: whatever arrived must be an unbroken beginning of the output.
    QVERIFY(recorder.out == pattern(recorder.out.size()));
    QCOMPARE(recorder.order.indexOf('t'), recorder.order.size() - 1);
    QVERIFY(!recorder.exitAtEnd.Exited);
    QCOMPARE(recorder.exitAtEnd.Signal, SIGKILL);
    QVERIFY(!runner.Active());
}

void TestRedirector::executeInsideOnTerminatedFails() {
    TRedirector runner;
    QStringList errors;
    int ends = 0;
    runner.OnTerminated = [&](TRedirector *sender) {
        ++ends;
        // The exception is caught within the handler, so the run ends normally and only the
        // message is kept for the check.
        errors += appErrorOf([sender] { sender->Execute(); });
    };
    runner.SetCommandLine(childCommandLine({u"exit=0"_s}));
    runner.Execute();
    QVERIFY(serveEventsUntil([&] { return ends == 1; }));
    QCOMPARE(errors, QStringList{QStringLiteral("Process is already active")});
    // Once the end has been handled, the runner starts again.
    runner.Execute();
    QVERIFY(serveEventsUntil([&] { return ends == 2; }));
}

void TestRedirector::startErrors_data() {
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("message");
    const QString blank = QStringLiteral("No commandline to run");
    QTest::newRow("empty") << QString() << blank;
    QTest::newRow("spaces and line ends") << QStringLiteral(" \t\r\n ") << blank;
    QTest::newRow("control characters") << QStringLiteral("\x01 \x1f") << blank;
    // The number in these messages is the errno of the failed start: 2 is ENOENT, for a program
    // that cannot be found, and 13 is EACCES, here for a folder that cannot be executed.
    QTest::newRow("missing program") << QuoteArgument(QStringLiteral("/nonexistent/tw_missing"))
                                     << QStringLiteral("Error creating process : 2");
    QTest::newRow("name not on PATH")
        << QStringLiteral("tw-no-such-program --decode") << QStringLiteral("Error creating process : 2");
    QTest::newRow("empty program") << QStringLiteral(R"("" --decode)")
                                   << QStringLiteral("Error creating process : 2");
    QTest::newRow("folder") << QuoteArgument(QDir::tempPath())
                            << QStringLiteral("Error creating process : 13");
}

void TestRedirector::startErrors() {
    QFETCH(QString, commandLine);
    QFETCH(QString, message);
    const qsizetype descriptors = openDescriptorCount();
    TRedirector runner;
    runner.SetCommandLine(commandLine);
    QCOMPARE(appErrorOf([&] { runner.Execute(); }), message);
    QVERIFY(!runner.Active());
    QCOMPARE(runner.CommandLine(), commandLine);
    // Compared without waiting: when Execute throws, it must already have left no thread and, as
    // checked next, no descriptor behind.
    QCOMPARE(threadCount(), threadsBefore_);
    QCOMPARE(openDescriptorCount(), descriptors);
}

void TestRedirector::pipeCreationErrors_data() {
    // How many descriptors are left free decides which creation fails; EMFILE is 24.
    QTest::addColumn<int>("freeDescriptors");
    QTest::addColumn<QString>("message");
    // A pipe takes two descriptors. With 0 or 1 free the first pipe fails, with 2 the second, with
    // 4 the third; 6 are enough for all three pipes but leave none for starting the process.
    QTest::newRow("none") << 0 << QStringLiteral("Error on STDIN pipe creation : 24");
    QTest::newRow("one") << 1 << QStringLiteral("Error on STDIN pipe creation : 24");
    QTest::newRow("two") << 2 << QStringLiteral("Error on STDOUT pipe creation : 24");
    QTest::newRow("four") << 4 << QStringLiteral("Error on STDERR pipe creation : 24");
    QTest::newRow("six, none for the process") << 6 << QStringLiteral("Error creating process : 24");
}

void TestRedirector::pipeCreationErrors() {
    QFETCH(int, freeDescriptors);
    QFETCH(QString, message);
    TRedirector runner;
    runner.SetCommandLine(childCommandLine({u"exit=0"_s}));
    const qsizetype descriptors = openDescriptorCount();
    rlimit original{};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &original), 0);
    rlimit lowered = original;
    // A limit slightly above current use keeps the number of descriptors needed to reach it small.
    lowered.rlim_cur = static_cast<rlim_t>(descriptors + 64);
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    std::vector<int> fillers;
    // Opens until the limit refuses another, so no descriptor is free; the next loop then releases
    // exactly as many as the data row asks for.
    for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) {
        fillers.push_back(fd);
    }
    for (int i = 0; i < freeDescriptors; ++i) {
        ::close(fillers.back());
        fillers.pop_back();
    }
    // The message is only stored here. A failing QCOMPARE returns from the test at once, which
    // would leave the fillers open and the limit lowered for later tests, so the comparison waits
    // until both are undone.
    const QString error = appErrorOf([&] { runner.Execute(); });
    for (const int fd : fillers) {
        ::close(fd);
    }
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &original), 0);
    QCOMPARE(error, message);
    QVERIFY(!runner.Active());
    QCOMPARE(openDescriptorCount(), descriptors);
}

void TestRedirector::propertyChangesWhileActive() {
    TRedirector runner;
    TRecorder recorder;
    recorder.attach(runner);
    const QString commandLine = childCommandLine({u"sleep=60000"_s});
    runner.SetCommandLine(commandLine);
    runner.SetInitialPriority(TProcessPriority::ppIdle);
    runner.SetDefaultErrorMode(true);
    runner.Execute();

    // A command line that differs only in case is accepted during a run and stored as given, while
    // a really different one is refused and leaves the stored text alone.
    runner.SetCommandLine(commandLine.toUpper());
    QCOMPARE(runner.CommandLine(), commandLine.toUpper());
    QCOMPARE(appErrorOf([&] { runner.SetCommandLine(childCommandLine({u"exit=0"_s})); }),
             QStringLiteral("Cannot change Commandline while process is active"));
    QCOMPARE(runner.CommandLine(), commandLine.toUpper());

    // Setting the value that is already there is no change and must not throw; the same holds for
    // DefaultErrorMode below.
    runner.SetInitialPriority(TProcessPriority::ppIdle);
    QCOMPARE(appErrorOf([&] { runner.SetInitialPriority(TProcessPriority::ppNormal); }),
             QStringLiteral("Cannot change InititalPriority while process is active"));
    QCOMPARE(runner.InitialPriority(), TProcessPriority::ppIdle);

    runner.SetDefaultErrorMode(true);
    QCOMPARE(appErrorOf([&] { runner.SetDefaultErrorMode(false); }),
             QStringLiteral("Cannot change DefaultErrorMode while process is active"));
    QVERIFY(runner.DefaultErrorMode());

    // Unlike the properties above, this one may be changed during a run.
    runner.SetTerminateOnDestroy(true);
    QVERIFY(runner.TerminateOnDestroy());
    QCOMPARE(appErrorOf([&] { runner.Execute(); }), QStringLiteral("Process is already active"));
    QVERIFY(runner.Active());

    runner.Terminate(0);
    QVERIFY(serveEventsUntil([&] { return recorder.ends == 1; }));
    // Once the end has been handled, the changes refused before are accepted again.
    runner.SetCommandLine(commandLine);
    runner.SetInitialPriority(TProcessPriority::ppNormal);
    runner.SetDefaultErrorMode(false);
    QCOMPARE(runner.CommandLine(), commandLine);
    QCOMPARE(runner.InitialPriority(), TProcessPriority::ppNormal);
    QVERIFY(!runner.DefaultErrorMode());
}

void TestRedirector::childGetsOnlyItsStandardDescriptors() {
    TRedirector runner;
    TRecorder recorder;
    recorder.attach(runner);
    // A descriptor opened without close-on-exec must not reach the child either.
    const int leaky = ::open("/dev/null", O_RDONLY);
    QVERIFY(leaky >= 0);
    runner.SetCommandLine(childCommandLine({u"fds"_s}));
    // The descriptor must still be open during this call, or the test would prove nothing. It can
    // be closed right after, because Execute knows the outcome of the start when it returns: it
    // throws if the program could not be run.
    runner.Execute();
    ::close(leaky);
    QVERIFY(serveEventsUntil([&] { return recorder.ends == 1; }));
    QCOMPARE(recorder.out, QByteArray("0 1 2"));
}

void TestRedirector::childStartsWithDefaultSignalHandling() {
    TRedirector runner;
    TRecorder recorder;
    recorder.attach(runner);
    // What this program ignores or blocks, the child must not inherit: a decoder that ignored SIGPIPE would
    // go on after its reader has gone.
    struct sigaction ignore {};
    // An ignored signal and a blocked one both survive exec, unlike a handler function, which exec
    // resets. That is why the runner has to restore them for the child.
    ignore.sa_handler = SIG_IGN;
    struct sigaction previousPipe {};
    ::sigaction(SIGPIPE, &ignore, &previousPipe);
    sigset_t userSignal;
    sigemptyset(&userSignal);
    sigaddset(&userSignal, SIGUSR1);
    sigset_t previousMask;
    ::pthread_sigmask(SIG_BLOCK, &userSignal, &previousMask);
    runner.SetCommandLine(childCommandLine({u"signals"_s}));
    // Mask and SIGPIPE handling are restored directly after this call, ahead of any check that
    // could leave the test early.
    runner.Execute();
    ::pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
    ::sigaction(SIGPIPE, &previousPipe, nullptr);
    QVERIFY(serveEventsUntil([&] { return recorder.ends == 1; }));
    // The counts of blocked and of ignored signals. Inheriting the settings made above would give
    // at least 1 for each.
    QCOMPARE(recorder.out, QByteArray("0 0"));
}

void TestRedirector::priority_data() {
    QTest::addColumn<TProcessPriority>("priority");
    QTest::newRow("default") << TProcessPriority::ppDefault;
    QTest::newRow("idle") << TProcessPriority::ppIdle;
    QTest::newRow("normal") << TProcessPriority::ppNormal;
    QTest::newRow("high") << TProcessPriority::ppHigh;
    QTest::newRow("realtime") << TProcessPriority::ppRealtime;
}

void TestRedirector::priority() {
    QFETCH(TProcessPriority, priority);
    const int ownPolicy = ::sched_getscheduler(0);
    const int ownNice = ::getpriority(PRIO_PROCESS, 0);
    // The values expected below are absolute, and a child inherits policy and nice value from this
    // process, so they hold only when the test itself runs at the defaults.
    if (ownPolicy != SCHED_OTHER || ownNice != 0) {
        QSKIP("needs a test run at normal priority");
    }
    TRedirector runner;
    TRecorder recorder;
    recorder.attach(runner);
    runner.SetInitialPriority(priority);
    runner.SetCommandLine(childCommandLine({u"sched"_s}));
    runner.Execute();
    QVERIFY(serveEventsUntil([&] { return recorder.ends == 1; }));
    const QList<QByteArray> values = recorder.out.split(' ');
    QCOMPARE(values.size(), 2);
    const int policy = values.at(0).toInt();
    const int nice = values.at(1).toInt();
    switch (priority) {
    case TProcessPriority::ppDefault:
    case TProcessPriority::ppNormal:
        QCOMPARE(policy, SCHED_OTHER);
        QCOMPARE(nice, 0);
        break;
    case TProcessPriority::ppIdle:
        // Either form of idling is accepted: the idle scheduling policy, or the weakest nice
        // value.
        QVERIFY(policy == SCHED_IDLE || nice == 19);
        break;
    case TProcessPriority::ppHigh:
    case TProcessPriority::ppRealtime:
        // Never real-time scheduling; a raised priority only where the user may set one.
        QCOMPARE(policy, SCHED_OTHER);
        QVERIFY(nice <= 0);
        // Only for root are the exact values certain, -10 for high and -20 for realtime. Other
        // users may be refused a raised priority, so for them the check above accepts 0 as well.
        if (::geteuid() == 0) {
            QCOMPARE(nice, priority == TProcessPriority::ppHigh ? -10 : -20);
        }
        break;
    }
}

void TestRedirector::awkwardNamesReachChildUnchanged() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    // Declared after the folder, so it runs first on every way out: the current directory is moved
    // back before the temporary folder is removed.
    const auto restoreCurrent = qScopeGuard([&previous] { QDir::setCurrent(previous); });
    const QStringList names{QStringLiteral(R"(say "hi" $(touch x).mp3)"),
                            QStringLiteral("`touch y`; touch z & touch w | cat > v.mp3"),
                            QStringLiteral(R"(C:\Music\)"),
                            QStringLiteral(R"(back\"slash\\)"),
                            QStringLiteral("two\nlines\t'quoted'.mp3"),
                            QStringLiteral("Ärger über Łódź 日本 *?.mp3"),
                            QString()};
    QString commandLine = childCommandLine({u"args"_s});
    for (const QString &name : names) {
        commandLine += u' ' + QuoteArgument(name);
    }
    TRedirector runner;
    TRecorder recorder;
    recorder.attach(runner);
    runner.SetCommandLine(commandLine);
    runner.Execute();
    QVERIFY(serveEventsUntil([&] { return recorder.ends == 1; }));
    QStringList received;
    // The child ends each argument with a NUL, so "a", NUL, "b", NUL splits into "a", "b" and an
    // empty rest, which is dropped below.
    for (const QByteArray &arg : recorder.out.split('\0')) {
        received += QFile::decodeName(arg);
    }
    received.removeLast(); // after the last NUL
    QCOMPARE(received, names);
    QCOMPARE(entriesIn(folder.path()), 0); // nothing ran that could have made a file
}

void TestRedirector::programWithoutInterpreterIsNotGivenToShell() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString program = folder.filePath(QStringLiteral("utils"));
    QFile file(program);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // An executable text without a "#!" line. The kernel refuses it, but some exec functions then
    // hand it to the shell, which would create the file "ran".
    file.write("touch " + QFile::encodeName(folder.filePath(QStringLiteral("ran"))) + "\n");
    // Needed before Execute: it flushes the text, and Linux refuses to run a file that is still
    // open for writing.
    file.close();
    QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
    TRedirector runner;
    runner.SetCommandLine(QuoteArgument(program));
    QCOMPARE(appErrorOf([&] { runner.Execute(); }), QStringLiteral("Error creating process : 8")); // ENOEXEC
    QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("ran"))));
}

void TestRedirector::errorInHandOverStillEndsRun_data() {
    QTest::addColumn<char>("failingEvent");
    QTest::newRow("OnData") << 'o';
    QTest::newRow("OnErrorData") << 'e';
    QTest::newRow("OnTerminated") << 't';
}

void TestRedirector::errorInHandOverStillEndsRun() {
    QFETCH(char, failingEvent);
    TRedirector runner;
    TRecorder recorder;
    recorder.attach(runner);
    QByteArray order;
    const auto failOnce = [&order, failingEvent](char event) {
        order += event;
        // The event is noted before the throw, and only its first occurrence fails, so the second
        // run at the end of the test gets through with the same handlers.
        if (event == failingEvent && order.count(event) == 1) {
            throw AppError(QStringLiteral("handler failed"));
        }
    };
    runner.OnData = [&](TRedirector *, const char *, int) { failOnce('o'); };
    runner.OnErrorData = [&](TRedirector *, const char *, int) { failOnce('e'); };
    runner.OnTerminated = [&](TRedirector *sender) {
        recorder.exitAtEnd = sender->ChildExit();
        failOnce('t');
    };
    // A failing data handler must lead to the child being killed, so that child sleeps on; when
    // OnTerminated is to fail, the child has to end by itself.
    const QString end = failingEvent == 't' ? QStringLiteral("exit=0") : QStringLiteral("sleep=60000");
    // The pause between the writes fixes the order of the two streams, so that "oet" can be
    // expected exactly.
    runner.SetCommandLine(childCommandLine({u"out=x"_s, u"sleep=200"_s, u"err=y"_s, end}));
    runner.Execute();
    QVERIFY(serveEventsUntil([&] { return order.count('t') == 1; }));
    // A separate wait, because the runner is still active while OnTerminated runs, and the end is
    // noted inside that handler.
    QVERIFY(serveEventsUntil([&] { return !runner.Active(); }));
    if (failingEvent == 't') {
        // The failing handler still left the runner idle and reusable.
        QCOMPARE(order, QByteArray("oet"));
        QVERIFY(recorder.exitAtEnd.Exited);
    } else {
        // The rest of the run's output is not delivered: the child is ended and the end reported.
        QCOMPARE(order.mid(order.indexOf(failingEvent) + 1), QByteArray("t"));
        QCOMPARE(recorder.exitAtEnd.Signal, SIGKILL);
    }
    QTest::qWait(300);
    QCOMPARE(order.count('t'), 1);
    runner.SetCommandLine(childCommandLine({u"exit=0"_s}));
    runner.Execute();
    QVERIFY(serveEventsUntil([&] { return order.count('t') == 2; }));
}

void TestRedirector::destroyWhileActive_data() {
    QTest::addColumn<QString>("when");
    QTest::addColumn<int>("ends");
    QTest::newRow("child running") << QStringLiteral("running") << 0;
    QTest::newRow("hand-over waiting") << QStringLiteral("waiting") << 0;
    QTest::newRow("inside OnData") << QStringLiteral("OnData") << 0;
    QTest::newRow("inside OnTerminated") << QStringLiteral("OnTerminated") << 1;
}

void TestRedirector::destroyWhileActive() {
    QFETCH(QString, when);
    QFETCH(int, ends);
    auto *runner = new TRedirector;
    TRecorder recorder;
    recorder.attach(*runner);
    runner->SetTerminateOnDestroy(true);
    if (when == u"OnData") {
        runner->OnData = [&](TRedirector *sender, const char *data, int size) {
            recorder.out.append(data, size);
            // The pid arrives first, so the handler waits for the later text. It searches
            // everything received so far, as the text need not come in a block of its own.
            if (recorder.out.contains("more")) {
                delete sender;
                runner = nullptr;
            }
        };
    } else if (when == u"OnTerminated") {
        runner->OnTerminated = [&](TRedirector *sender) {
            ++recorder.ends;
            delete sender;
            runner = nullptr;
        };
    }
    const QString rest = when == u"OnTerminated" ? QStringLiteral("exit=0") : QStringLiteral("sleep=60000");
    // The pause leaves time to read the pid, and in the running case to destroy the runner, before
    // "more" is written.
    runner->SetCommandLine(childCommandLine({u"pid"_s, u"sleep=300"_s, u"out=more"_s, rest}));
    runner->Execute();
    QVERIFY(serveEventsUntil([&] { return recorder.pid() != 0; }));
    const pid_t pid = recorder.pid();
    if (when == u"waiting") {
        // The main thread serves no events while the child writes again: the watcher waits in its hand-over.
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    if (when == u"running" || when == u"waiting") {
        delete runner;
        runner = nullptr;
    }
    QVERIFY(serveEventsUntil([&] { return runner == nullptr; }));
    // The child must be gone and reaped even though the runner that started it no longer exists.
    QVERIFY(serveEventsUntil([&] { return !processExists(pid); }));
    QTest::qWait(300);
    // Destroying the runner reports no end. The one end expected in the last row is the callback
    // from inside which it was destroyed.
    QCOMPARE(recorder.ends, ends);
    if (when == u"running" || when == u"waiting") {
        QVERIFY(!recorder.out.contains("more"));
    }
}

void TestRedirector::destroyWithoutTerminateLeavesChildToEnd() {
    auto runner = std::make_unique<TRedirector>();
    TRecorder recorder;
    recorder.attach(*runner);
    // The two seconds let the runner be destroyed before the large write starts. The final sleep
    // is reached only if that write succeeds, and would then keep the child alive past its
    // expected end.
    runner->SetCommandLine(
        childCommandLine({u"pid"_s, u"sleep=2000"_s, u"outfill=1000000"_s, u"sleep=60000"_s}));
    runner->Execute();
    QVERIFY(serveEventsUntil([&] { return recorder.pid() != 0; }));
    const pid_t pid = recorder.pid();
    runner.reset();
    // Without TerminateOnDestroy being set, destruction must not kill the child, so it is still
    // there now.
    QVERIFY(processExists(pid));
    // Its output pipes are closed: its next write ends it instead of blocking forever, and it is reaped.
    QVERIFY(serveEventsUntil([&] { return !processExists(pid); }));
    QCOMPARE(recorder.ends, 0);
}

void TestRedirector::childEndsWithItsProgram_data() {
    QTest::addColumn<int>("signal");
    // SIGKILL cannot be caught, so the child's end cannot depend on any cleanup done by the
    // program that started it.
    QTest::newRow("killed") << SIGKILL;
    QTest::newRow("aborted") << SIGABRT;
    QTest::newRow("asked to end") << SIGTERM;
}

void TestRedirector::childEndsWithItsProgram() {
    QFETCH(int, signal);
    QProcess parent;
    // Error output goes straight to that of the test, while standard output stays readable here
    // for the pid.
    parent.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The child would sleep twice as long as EndTimeoutMs, so one that simply runs to its end
    // should not pass for one that ended with its program.
    parent.start(QStringLiteral(TW_BIN_DIR "/tw_spawn_parent"), {ChildProgram, u"pid"_s, u"sleep=120000"_s});
    QVERIFY(parent.waitForStarted());
    const QDeadlineTimer deadline(EndTimeoutMs);
    // Data can arrive in pieces, so the loop waits for a whole line; reading earlier could give
    // only the first digits of the pid.
    while (!parent.canReadLine() && !deadline.hasExpired()) {
        parent.waitForReadyRead(100);
    }
    const pid_t pid = parent.readLine().trimmed().toInt();
    QVERIFY(pid > 0);
    QVERIFY(processRunning(pid));
    ::kill(static_cast<pid_t>(parent.processId()), signal);
    QVERIFY(parent.waitForFinished(EndTimeoutMs));
    // If the child outlives its parent, the test fails, and this guard keeps the orphan from
    // sleeping on for the rest of its two minutes.
    const auto killLeftover = qScopeGuard([pid] {
        if (processRunning(pid)) {
            ::kill(pid, SIGKILL);
        }
    });
    QVERIFY(serveEventsUntil([&] { return !processRunning(pid); }));
}

// Provides an application object with an event loop but no display. The generated moc file is
// included next because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestRedirector)
#include "tst_redirector.moc"
