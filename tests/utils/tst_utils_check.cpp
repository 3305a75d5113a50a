/*
 * Decodes fixtures with the decoder program in a child process, damages some of the WAV files and
 * compares the exit codes of --check with a table. Qt Test calls provesContent_data first and then
 * provesContent once per row; a row decodes into its own temporary folder, applies its change
 * through Changed and checks the result without and then with --full. checksPairsFromStandardInput
 * instead sends four pairs to a single --check-list child and reads one answer line per pair. The
 * tests share nothing but constants, so a row can be run alone.
 */
#include "UtilsHarness.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The check of an existing output proves its content: WAV files of the right size that are not the input's
// decode (another recording, zeros where samples were, junk after them, tags missing) are not complete.
class TestUtilsCheck : public QObject {
    Q_OBJECT
private slots:
    void provesContent_data();
    void provesContent();
    void checksPairsFromStandardInput();
};

namespace {
const QString Good = u"stereo-44k-cbr128.mp3"_s;
const QString Tagged = u"stereo-48k-abr-tagged.mp3"_s;
// Where the samples are taken to begin. Changed treats the whole rest of the file as sample data,
// so a change that rewrites samples needs a file without chunks after them.
constexpr qsizetype HeaderBytes = 44;

// False both for a run that did not finish and for an exit code other than 0, so a caller can stop
// before it touches the output.
bool Decode(const QStringList &options, const QString &input, const QString &output) {
    const ProgramRun run = RunUtils(options + QStringList{u"--decode"_s, FixturePath(input), output});
    return run.finished && run.exitCode == 0;
}

// The file changed as the row says; the RIFF size follows the file's length, as a tool would write it.
QByteArray Changed(QByteArray bytes, const QString &change) {
    // Measured before the change, so the offsets below refer to the file as decoded. The
    // one-sample change lands a tenth of the way in, rounded down to a multiple of 4: 400006 data
    // bytes give 400006 / 40 * 4 = 40000. Flipping the lowest bit there moves a 16-bit sample by a
    // single step.
    const qsizetype dataBytes = bytes.size() - HeaderBytes;
    if (change == u"half zeroed"_s)
        bytes.replace(HeaderBytes + dataBytes / 2, dataBytes - dataBytes / 2,
                      QByteArray(dataBytes - dataBytes / 2, 0));
    else if (change == u"all zero"_s)
        bytes.replace(HeaderBytes, dataBytes, QByteArray(dataBytes, 0));
    else if (change == u"junk appended"_s)
        bytes.append(QByteArray(8000, 0));
    else if (change == u"random junk appended"_s)
        bytes.append(RandomBytes(8000, 31));
    else if (change == u"chunk cut short"_s)
        bytes.append(QByteArrayLiteral("note\x10\x00\x00\x00"
                                       "cut"));
    else if (change == u"chunk appended"_s)
        bytes.append(QByteArrayLiteral("note\x03\x00\x00\x00"
                                       "abc\x00"));
    else if (change == u"one sample between the spots changed"_s)
        bytes[HeaderBytes + dataBytes / 40 * 4] = char(bytes[HeaderBytes + dataBytes / 40 * 4] ^ 1);
    // The RIFF size leaves out the 8 bytes of the id and of the size field itself: 1044 bytes with
    // 11 appended make 1055, so 1047 is stored. With a stale size, a row could fail for its header
    // and prove nothing about content.
    qToLittleEndian<quint32>(quint32(bytes.size() - 8), bytes.data() + 4);
    return bytes;
}
} // namespace

void TestUtilsCheck::provesContent_data() {
    QTest::addColumn<QString>("decoded");     // the input whose decode the WAV file is
    QTest::addColumn<QStringList>("written"); // the options it was decoded with
    QTest::addColumn<QString>("change");      // what happened to it after
    QTest::addColumn<QString>("checked");     // the input it is checked against
    QTest::addColumn<QStringList>("wanted");  // the options of the check
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("fullExitCode"); // with --full
    const QStringList none;
    const QStringList tags{u"--tags"_s};
    QTest::newRow("complete") << Good << none << "" << Good << none << 0 << 0;
    QTest::newRow("another recording of the same length and format")
        << u"stereo-44k-cbr128-other.mp3"_s << none << "" << Good << none << 1 << 1;
    QTest::newRow("second half zeroed") << Good << none << "half zeroed" << Good << none << 1 << 1;
    QTest::newRow("every sample zero") << Good << none << "all zero" << Good << none << 1 << 1;
    QTest::newRow("8000 zero bytes appended") << Good << none << "junk appended" << Good << none << 1 << 1;
    QTest::newRow("8000 random bytes appended")
        << Good << none << "random junk appended" << Good << none << 1 << 1;
    QTest::newRow("a chunk after the samples cut short")
        << Good << none << "chunk cut short" << Good << none << 1 << 1;
    // This chunk states 3 bytes, holds 3 and adds the pad byte an odd length needs, so it is legal
    // after the samples. The one cut short states 16 and holds 3.
    QTest::newRow("a well-formed chunk after the samples")
        << Good << none << "chunk appended" << Good << none << 0 << 0;
    QTest::newRow("24 bits, complete")
        << Good << QStringList{u"--pcm24"_s} << "" << Good << QStringList{u"--pcm24"_s} << 0 << 0;
    QTest::newRow("float, every sample zero")
        << Good << QStringList{u"--float"_s} << "all zero" << Good << QStringList{u"--float"_s} << 1 << 1;
    QTest::newRow("tags wanted, decoded with them") << Tagged << tags << "" << Tagged << tags << 0 << 0;
    QTest::newRow("tags wanted, decoded without them") << Tagged << none << "" << Tagged << tags << 1 << 1;
    // The same chunk is accepted where no tags are wanted; here it must not pass for the tags.
    QTest::newRow("tags wanted, another chunk in their place")
        << Tagged << none << "chunk appended" << Tagged << tags << 1 << 1;
    QTest::newRow("tags not wanted, decoded with them") << Tagged << tags << "" << Tagged << none << 0 << 0;
    // The one row whose two exit codes differ. If the spots came to cover the place a tenth of the
    // way in, its 0 would become 1.
    QTest::newRow("one sample between the spots changed")
        << Good << none << "one sample between the spots changed" << Good << none << 0 << 1;
    QTest::newRow("tags wanted, input without tags") << Good << tags << "" << Good << tags << 0 << 0;
}

// Each row with the spot check and with --full; only --full sees a change between the spots.
void TestUtilsCheck::provesContent() {
    QFETCH(QString, decoded);
    QFETCH(QStringList, written);
    QFETCH(QString, change);
    QFETCH(QString, checked);
    QFETCH(QStringList, wanted);
    QFETCH(int, exitCode);
    QFETCH(int, fullExitCode);
    QTemporaryDir folder;
    const QString output = folder.filePath(u"out.wav"_s);
    QVERIFY(Decode(written, decoded, output));
    if (!change.isEmpty())
        QVERIFY(WriteFile(output, Changed(ReadFile(output), change)));
    // Both checks read the same output file, so the second also relies on the first leaving it as
    // it was.
    for (const bool full : {false, true}) {
        const QStringList coverage = full ? QStringList{u"--full"_s} : QStringList();
        const ProgramRun run =
            RunUtils(wanted + coverage + QStringList{u"--check"_s, FixturePath(checked), output});
        const int expected = full ? fullExitCode : exitCode;
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, expected);
        // A check that passes is silent on standard error; one that fails gives exactly one line.
        QCOMPARE(ConsoleLines(run.standardError).size(), expected == 0 ? 0 : 1);
    }
}

// One child answers pair after pair, each at once, as --check would; names may hold any byte but NUL.
void TestUtilsCheck::checksPairsFromStandardInput() {
    QTemporaryDir folder;
    // A space, a quote, a dollar sign and a line break in one name: splitting the list at any of
    // them would break the pairs.
    const QString good = folder.filePath(u"a \"$x\nb.wav"_s);
    const QString zero = folder.filePath(u"zero.wav"_s);
    QVERIFY(Decode({}, Good, good));
    QVERIFY(WriteFile(zero, Changed(ReadFile(good), u"all zero"_s)));
    QByteArray pairs;
    // Input first, then output, four times: a complete file, a zeroed one, a missing input and a
    // missing output.
    for (const QString &path :
         {FixturePath(Good), good, FixturePath(Good), zero, folder.filePath(u"missing.mp3"_s), good,
          FixturePath(Good), folder.filePath(u"missing.wav"_s)})
        pairs += path.toUtf8() + '\0';
    QProcess process;
    process.start(UtilsPath(), {u"--check-list"_s});
    QVERIFY(process.waitForStarted());
    process.write(pairs);
    // The end of input tells the child that no more pairs follow; a child still reading would keep
    // the wait below going until its two minutes are up.
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(120000));
    // The exit code speaks for the run as a whole: it is 0 although three of the four pairs fail.
    QCOMPARE(process.exitCode(), 0);
    const QList<QByteArray> answers = process.readAllStandardOutput().split('\n');
    // Four answers, each ended by a line break, split into five pieces, the last one empty.
    QCOMPARE(answers.size(), 5);
    // The status digit and a space, with no message after them. In the answers below, 1 stands for
    // an output that fails, a missing one included, and 2 for an input that cannot be checked
    // against.
    QCOMPARE(answers[0], QByteArray("0 "));
    QVERIFY(answers[1].startsWith("1 Output file "));
    QVERIFY(answers[2].startsWith("2 Cannot check against input file "));
    QVERIFY(answers[3].startsWith("1 Output file "));
    QCOMPARE(answers[4], QByteArray());
}

QTEST_GUILESS_MAIN(TestUtilsCheck)
#include "tst_utils_check.moc"
