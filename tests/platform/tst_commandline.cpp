/*
 * Checks the quoting of single arguments and the splitting of a whole command line, first against
 * each other and then each against fixed texts. The round trip joins quoted arguments with spaces
 * and expects the splitter to return the same list, which would miss a mistake that both sides
 * share. The two tables of literal results close that gap and pin down how backslashes and quotes
 * combine.
 */
#include "platform/CommandLine.h"

#include <QTest>

using namespace Qt::StringLiterals;
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void quoting_data();
    void quoting();
    void splitting_data();
    void splitting();
};

void TestCommandLine::roundTrip_data() {
    QTest::addColumn<QString>("arg");
    QTest::newRow("empty") << QString();
    QTest::newRow("plain") << QStringLiteral("song.mp3");
    QTest::newRow("spaces and tabs") << QStringLiteral(" my  song\t.mp3 ");
    QTest::newRow("quotes") << QStringLiteral(R"(say "hi".mp3)");
    QTest::newRow("only a quote") << QStringLiteral(R"(")");
    QTest::newRow("two quotes") << QStringLiteral(R"("")");
    QTest::newRow("backslash before quote") << QStringLiteral(R"(a\"b)");
    QTest::newRow("backslashes before quote") << QStringLiteral(R"(a\\\\"b)");
    QTest::newRow("trailing backslash") << QStringLiteral(R"(C:\Music\)");
    QTest::newRow("trailing backslashes") << QStringLiteral(R"(dir\\\)");
    QTest::newRow("only backslashes") << QStringLiteral(R"(\\)");
    QTest::newRow("unc path") << QStringLiteral(R"(\\server\share\a b.mp3)");
    QTest::newRow("command substitution") << QStringLiteral("$(touch x).mp3");
    QTest::newRow("backticks") << QStringLiteral("`touch x`.mp3");
    QTest::newRow("separators") << QStringLiteral("a;touch x&&b|c>d<e.mp3");
    QTest::newRow("newlines") << QStringLiteral("line1\nline2\r\n.mp3");
    QTest::newRow("non-ASCII") << QStringLiteral("Ärger über Łódź 日本.mp3");
    QTest::newRow("everything") << QStringLiteral(R"( \"$(x)`y`;\ \n\)");
}

void TestCommandLine::roundTrip() {
    QFETCH(QString, arg);
    // The argument stands between plain ones and twice at the end, so a quote left open or a
    // backslash too many also spoils its neighbours. A wrong quoting of "dir\\\", for example,
    // would swallow the separator and the next argument.
    const QStringList args{QStringLiteral("/opt/prog"), arg, QStringLiteral("--decode"), arg, arg};
    QString commandLine;
    for (const QString &each : args) {
        commandLine += (commandLine.isEmpty() ? QString() : QStringLiteral(" ")) + QuoteArgument(each);
    }
    QCOMPARE(SplitCommandLine(commandLine), args);
}

void TestCommandLine::quoting_data() {
    QTest::addColumn<QString>("arg");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("empty") << QString() << QStringLiteral(R"("")");
    QTest::newRow("plain") << QStringLiteral("a") << QStringLiteral(R"("a")");
    QTest::newRow("space") << QStringLiteral("a b") << QStringLiteral(R"("a b")");
    QTest::newRow("quote") << QStringLiteral(R"(a"b)") << QStringLiteral(R"("a\"b")");
    // The backslash before the quote is doubled and the quote gets one of its own, so one
    // backslash becomes three.
    QTest::newRow("backslash before quote") << QStringLiteral(R"(a\"b)") << QStringLiteral(R"("a\\\"b")");
    // Backslashes that no quote follows are left single, even two in a row.
    QTest::newRow("inner backslashes stay") << QStringLiteral(R"(C:\a\\b)") << QStringLiteral(R"("C:\a\\b")");
    // The closing quote follows the last backslash here, so it must be doubled; otherwise it would
    // escape that quote and the argument would not end.
    QTest::newRow("trailing backslash") << QStringLiteral(R"(a\)") << QStringLiteral(R"("a\\")");
}

void TestCommandLine::quoting() {
    QFETCH(QString, arg);
    QFETCH(QString, quoted);
    QCOMPARE(QuoteArgument(arg), quoted);
}

void TestCommandLine::splitting_data() {
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QStringList>("args");
    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("blank") << QStringLiteral(" \t ") << QStringList();
    QTest::newRow("separators") << QStringLiteral("  a \t b  ") << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("newline is no separator") << QStringLiteral("a\nb c") << QStringList{u"a\nb"_s, u"c"_s};
    // An empty pair of quotes is the one way to pass an empty argument, so it must not vanish like
    // a run of separators.
    QTest::newRow("empty quoted") << QStringLiteral(R"(a "" b)") << QStringList{u"a"_s, u""_s, u"b"_s};
    QTest::newRow("quoted") << QStringLiteral(R"("abc" d e)") << QStringList{u"abc"_s, u"d"_s, u"e"_s};
    // Backslashes without a quote after them are literal. A quote may open in the middle of an
    // argument, so d, "e f" and g join into "de fg".
    QTest::newRow("quotes inside") << QStringLiteral(R"(a\\\b d"e f"g h)")
                                   << QStringList{uR"(a\\\b)"_s, u"de fg"_s, u"h"_s};
    // Of three backslashes the first two give one and the third makes the quote literal. No quoted
    // part opens, so the blanks after b still separate.
    QTest::newRow("escaped quote") << QStringLiteral(R"(a\\\"b c d)")
                                   << QStringList{uR"(a\"b)"_s, u"c"_s, u"d"_s};
    // Four backslashes give two and leave the quote its meaning: it opens a quoted part that keeps
    // "b c" together.
    QTest::newRow("even backslashes")
        << QStringLiteral(R"(a\\\\"b c" d e)") << QStringList{uR"(a\\b c)"_s, u"d"_s, u"e"_s};
    // Within quotes a doubled quote gives one literal quote and the quoted part goes on, so the
    // rest of the line belongs to the same argument.
    QTest::newRow("doubled quote in quotes")
        << QStringLiteral(R"(a"b"" c d)") << QStringList{uR"(ab" c d)"_s};
    QTest::newRow("unclosed quote") << QStringLiteral(R"("a b)") << QStringList{u"a b"_s};
    QTest::newRow("program path") << QStringLiteral(
                                         R"("C:\Program Files\utils.exe" --decode "a.mp3" "a.wav")")
                                  << QStringList{uR"(C:\Program Files\utils.exe)"_s, u"--decode"_s,
                                                 u"a.mp3"_s, u"a.wav"_s};
}

void TestCommandLine::splitting() {
    QFETCH(QString, commandLine);
    QFETCH(QStringList, args);
    QCOMPARE(SplitCommandLine(commandLine), args);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
