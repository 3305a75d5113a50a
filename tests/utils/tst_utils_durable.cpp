#include "UtilsHarness.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The WAV file is on the disk before the decoder exits with success, as Tonewright may delete the source at
// once: the file is synced after its last write, then the folder that holds it. Seen through strace, which
// also makes the syncs fail on demand. (LeakSanitizer cannot run under strace's ptrace, so it is turned off.)
class TestUtilsDurable : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void syncsBeforeExit();
    void handlesSyncFailures_data();
    void handlesSyncFailures();

private:
    ProgramRun runUnderStrace(const QStringList &straceOptions, const QString &output);

    QString strace_;
};

namespace {
// One system call of strace's log: "PID name(arguments) = result". (The paths here hold no ", ".)
struct SystemCall {
    QString name;
    QStringList arguments;
    QString result;
};

QList<SystemCall> ReadStraceLog(const QString &path) {
    static const QRegularExpression form(uR"(^\d+\s+(\w+)\((.*)\)\s+= (\S+))"_s);
    QList<SystemCall> calls;
    for (const QString &line : QString::fromUtf8(ReadFile(path)).split(u'\n')) {
        const auto match = form.match(line);
        if (match.hasMatch())
            calls.append({match.captured(1), match.captured(2).split(u", "_s), match.captured(3)});
    }
    return calls;
}

// The index of the first call from the given one on whose name is one of names and whose first arguments
// are the given ones, or -1.
qsizetype FindCall(const QList<SystemCall> &calls, qsizetype from, const QStringList &names,
                   const QStringList &firstArguments) {
    for (qsizetype i = from; i < calls.size(); ++i) {
        if (names.contains(calls[i].name) &&
            calls[i].arguments.mid(0, firstArguments.size()) == firstArguments)
            return i;
    }
    return -1;
}

QString Quoted(const QString &path) {
    return u"\""_s + path + u"\""_s;
}
} // namespace

void TestUtilsDurable::initTestCase() {
    strace_ = QStandardPaths::findExecutable(u"strace"_s);
    if (strace_.isEmpty())
        QSKIP("strace is not installed");
}

ProgramRun TestUtilsDurable::runUnderStrace(const QStringList &straceOptions, const QString &output) {
    return RunProgram(
        strace_, QStringList{u"-f"_s, u"-E"_s, u"ASAN_OPTIONS=detect_leaks=0"_s} + straceOptions +
                     QStringList{UtilsPath(), u"--decode"_s, FixturePath(u"mono-8k-mpeg25.mp3"_s), output});
}

void TestUtilsDurable::syncsBeforeExit() {
    QTemporaryDir folder;
    const QString output = folder.filePath(u"out.wav"_s);
    const QString log = folder.filePath(u"strace.log"_s);
    const ProgramRun run = runUnderStrace(
        {u"-o"_s, log, u"-e"_s, u"trace=openat,write,pwrite64,fsync,fdatasync,close,exit_group"_s}, output);
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);

    const QList<SystemCall> calls = ReadStraceLog(log);
    const qsizetype opened = FindCall(calls, 0, {u"openat"_s}, {u"AT_FDCWD"_s, Quoted(output)});
    QVERIFY2(opened >= 0, "the output file is never opened");
    const QString fd = calls[opened].result;
    const qsizetype closed = FindCall(calls, opened, {u"close"_s}, {fd});
    QVERIFY(closed > opened);
    qsizetype lastWrite = -1;
    for (qsizetype i = opened; i < closed; ++i) {
        if ((calls[i].name == u"write"_s || calls[i].name == u"pwrite64"_s) &&
            calls[i].arguments.value(0) == fd)
            lastWrite = i;
    }
    QVERIFY2(lastWrite > opened, "the output file is never written");
    const qsizetype fileSynced = FindCall(calls, opened, {u"fsync"_s, u"fdatasync"_s}, {fd});
    QVERIFY2(fileSynced > lastWrite && fileSynced < closed,
             "the output file is not synced after its last write");

    const qsizetype folderOpened =
        FindCall(calls, closed, {u"openat"_s}, {u"AT_FDCWD"_s, Quoted(QDir::cleanPath(folder.path()))});
    QVERIFY2(folderOpened >= 0 && calls[folderOpened].arguments.value(2).contains(u"O_DIRECTORY"_s),
             "the output folder is never opened");
    const qsizetype folderSynced = FindCall(calls, folderOpened, {u"fsync"_s}, {calls[folderOpened].result});
    QVERIFY2(folderSynced > fileSynced, "the output folder is not synced after the output file");
    QVERIFY2(FindCall(calls, folderSynced, {u"exit_group"_s}, {}) > folderSynced,
             "the decoder does not exit after the syncs");
}

void TestUtilsDurable::handlesSyncFailures_data() {
    QTest::addColumn<int>("failingSync");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("the file's sync fails")
        << 1 << "EIO" << 1 << "Input/output error; the incomplete output file was deleted";
    QTest::newRow("the folder cannot be synced") << 2 << "EINVAL" << 0 << QString();
    QTest::newRow("the folder's sync fails") << 2 << "EIO" << 0 << QString();
}

// A file that cannot be synced is a write error like any other; a folder that cannot be synced is not.
void TestUtilsDurable::handlesSyncFailures() {
    QFETCH(int, failingSync);
    QFETCH(QString, error);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QTemporaryDir folder;
    const QString output = folder.filePath(u"out.wav"_s);
    const ProgramRun run = runUnderStrace(
        {u"-o"_s, u"/dev/null"_s, u"-e"_s, u"inject=fsync:error=%1:when=%2"_s.arg(error).arg(failingSync)},
        output);
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, exitCode);
    if (exitCode == 0) {
        const WavFile wav = ReadWav(output);
        QVERIFY2(wav.problem.isEmpty(), qPrintable(wav.problem));
        QCOMPARE(Sha256Hex(wav.samples), ReferenceDecodeOf(u"mono-8k-mpeg25.mp3"_s).sha256);
    } else {
        QVERIFY(HasLineStartingWith(run.standardError,
                                    u"Error writing output file '"_s + output + u"': "_s + message));
        QVERIFY(!QFile::exists(output));
    }
}

QTEST_GUILESS_MAIN(TestUtilsDurable)
#include "tst_utils_durable.moc"
