#include "UtilsHarness.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Inputs the fuzzer found to break the decoder, kept in tests/fuzz/regressions/utils/ (one file each, named
// after what it holds). Each must end in a report of the decoder's own, without a sanitizer's report, and
// leave either no output or a well-formed WAV file.
class TestUtilsRegressions : public QObject {
    Q_OBJECT
private slots:
    void endsCleanly_data();
    void endsCleanly();
};

void TestUtilsRegressions::endsCleanly_data() {
    QTest::addColumn<QString>("input");
    const QDir folder(QStringLiteral(TW_SOURCE_DIR "/tests/fuzz/regressions/utils"));
    const QStringList names = folder.entryList(QDir::Files, QDir::Name);
    QVERIFY2(!names.isEmpty(), qPrintable(u"no inputs in "_s + folder.path()));
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << folder.filePath(name);
}

void TestUtilsRegressions::endsCleanly() {
    QFETCH(QString, input);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString output = dir.filePath(u"out.wav"_s);

    const ProgramRun run = RunUtils({u"--decode"_s, input, output});
    QVERIFY2(run.finished, "the decoder did not end by itself within two minutes");
    QVERIFY2(!run.standardError.contains("runtime error") && !run.standardError.contains("Sanitizer"),
             run.standardError.constData());
    QVERIFY2(run.exitCode == 0 || run.exitCode == 1, qPrintable(QString::number(run.exitCode)));
    if (QFile::exists(output)) {
        const WavFile wav = ReadWav(output);
        QVERIFY2(wav.problem.isEmpty(), qPrintable(wav.problem));
    } else {
        QCOMPARE(run.exitCode, 1);
    }
}

QTEST_GUILESS_MAIN(TestUtilsRegressions)
#include "tst_utils_regressions.moc"
