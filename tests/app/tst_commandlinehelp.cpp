/*
 * Checks which first argument makes the program print a text and end, and what that text contains.
 * CommandLineHelpText returns an optional: a value is the text to print, no value lets the
 * argument pass on to the normal start. The table looks for pieces of the text, so the wording
 * around them may change without touching the test.
 */
#include "app/CommandLineHelp.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Which arguments print a text and end the program, and what the texts name.
class TestCommandLineHelp : public QObject {
    Q_OBJECT
private slots:
    void text_data() {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<bool>("prints");
        QTest::addColumn<QStringList>("mentions");
        QTest::newRow("version") << u"--version"_s << true << QStringList{u"Tonewright 2.7\n"_s};
        QTest::newRow("help") << u"--help"_s << true
                              << QStringList{u"Tonewright 2.7\n"_s,
                                             u"  -C "_s,
                                             u"  -c "_s,
                                             u"--version"_s,
                                             u"tonewright.ini"_s,
                                             u"~/.config/tonewright/"_s,
                                             u"~/.local/state/tonewright/"_s};
        // The clipboard switches, file names and near misses go on to the window.
        QTest::newRow("decode from clipboard") << u"-C"_s << false << QStringList{};
        QTest::newRow("list from clipboard") << u"-c"_s << false << QStringList{};
        QTest::newRow("upper case") << u"--VERSION"_s << false << QStringList{};
        QTest::newRow("single dash") << u"-help"_s << false << QStringList{};
        QTest::newRow("with value") << u"--version=1"_s << false << QStringList{};
        QTest::newRow("empty") << u""_s << false << QStringList{};
        // The argument is compared as a whole, so a path that merely contains --help stays a file
        // name.
        QTest::newRow("file name") << u"/music/--help.mp3"_s << false << QStringList{};
    }
    void text() {
        QFETCH(QString, argument);
        QFETCH(bool, prints);
        QFETCH(QStringList, mentions);
        const auto text = CommandLineHelpText(argument.toStdString());
        QCOMPARE(text.has_value(), prints);
        for (const QString &mention : mentions) {
            // Rows without a text have no mentions, and a failed QCOMPARE above leaves the slot,
            // so the optional holds a value here.
            QVERIFY2(QString::fromStdString(*text).contains(mention), qPrintable(mention));
        }
    }
    void versionIsOneLine() {
        // The table would accept extra text after the version line; this compare does not.
        QCOMPARE(CommandLineHelpText("--version").value(), std::string("Tonewright 2.7\n"));
    }
};

QTEST_GUILESS_MAIN(TestCommandLineHelp)
#include "tst_commandlinehelp.moc"
