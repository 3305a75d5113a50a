/*
 * These tests run small shell commands through AskProgram and check when it returns an answer and
 * what the answer holds. An answer carries the exit code and the standard output. It is there only
 * if the program ends by itself in time and within the output limit. The last two tests call
 * programs directly, one that does not exist and one that echoes its argument.
 */
#include "platform/ProgramAnswer.h"

#include <QTest>

using namespace Qt::StringLiterals;

// A short question to another program: its answer, or nothing when it does not answer within the bounds.
class TestProgramAnswer : public QObject {
    Q_OBJECT
private slots:
    void answers_data() {
        QTest::addColumn<QStringList>("command"); // run through sh only to script the answering program
        QTest::addColumn<bool>("answered");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("output");
        QTest::newRow("lines") << QStringList{u"printf 'a\\nb\\n'"_s} << true << 0 << QByteArray("a\nb\n");
        QTest::newRow("exit code") << QStringList{u"echo x; exit 3"_s} << true << 3 << QByteArray("x\n");
        QTest::newRow("error output dropped") << QStringList{u"echo no >&2"_s} << true << 0 << QByteArray();
        QTest::newRow("output at the limit")
            << QStringList{u"head -c 64 /dev/zero"_s} << true << 0 << QByteArray(64, '\0');
        // One byte over the limit gives no answer at all, not one cut to 64 bytes.
        QTest::newRow("output beyond the limit")
            << QStringList{u"head -c 65 /dev/zero"_s} << false << 0 << QByteArray();
        QTest::newRow("output without end") << QStringList{u"yes"_s} << false << 0 << QByteArray();
        QTest::newRow("no end") << QStringList{u"sleep 30"_s} << false << 0 << QByteArray();
        // The end of the output is not the end of the program. The shell goes on sleeping, so
        // waiting for its exit must be bounded as well.
        QTest::newRow("output closed, no end")
            << QStringList{u"exec >&-; sleep 30"_s} << false << 0 << QByteArray();
        // The shell kills itself, so there is no exit code of its own to report.
        QTest::newRow("killed") << QStringList{u"kill -9 $$"_s} << false << 0 << QByteArray();
    }

    void answers() {
        QFETCH(QStringList, command);
        const std::optional<TProgramAnswer> answer =
            AskProgram(u"/bin/sh"_s, QStringList{u"-c"_s} + command, 500, 64);
        // The columns for exit code and output matter only when an answer exists. In the other
        // rows they are fillers.
        QTEST(answer.has_value(), "answered");
        if (answer) {
            QTEST(answer->ExitCode, "exitCode");
            QTEST(answer->Output, "output");
        }
    }

    void missingProgram() { QVERIFY(!AskProgram(u"/nonexistent/utils"_s, {u"--capabilities"_s}, 500, 64)); }

    // Arguments reach the program as they are, never through a shell.
    void argumentsAsGiven() {
        // A shell would run the commands and drop the quotes. The echo must return the text
        // unchanged, plus its line end.
        const QString odd = u"$(touch pwned) \"quoted\" `x`"_s;
        const std::optional<TProgramAnswer> answer = AskProgram(u"/bin/echo"_s, {odd}, 2000, 256);
        QVERIFY(answer);
        QCOMPARE(QString::fromUtf8(answer->Output), odd + u'\n');
    }
};

QTEST_GUILESS_MAIN(TestProgramAnswer)
#include "tst_programanswer.moc"
