#include "app/CommandLineHelp.h"

#include <QTest>

// Which arguments print a text and end the program, and what the texts name.
class TestCommandLineHelp : public QObject {
    Q_OBJECT
private slots:
    void text_data() {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<bool>("prints");
        QTest::addColumn<QStringList>("mentions");
        QTest::newRow("version") << "--version" << true << QStringList{"Tonewright 2.7\n"};
        QTest::newRow("help") << "--help" << true << QStringList{"Tonewright 2.7\n",
                                                                 "  -C ",
                                                                 "  -c ",
                                                                 "--version",
                                                                 "tonewright.ini",
                                                                 "~/.config/tonewright/",
                                                                 "~/.local/state/tonewright/"};
        // The clipboard switches, file names and near misses go on to the window.
        QTest::newRow("decode from clipboard") << "-C" << false << QStringList{};
        QTest::newRow("list from clipboard") << "-c" << false << QStringList{};
        QTest::newRow("upper case") << "--VERSION" << false << QStringList{};
        QTest::newRow("single dash") << "-help" << false << QStringList{};
        QTest::newRow("with value") << "--version=1" << false << QStringList{};
        QTest::newRow("empty") << "" << false << QStringList{};
        QTest::newRow("file name") << "/music/--help.mp3" << false << QStringList{};
    }
    void text() {
        QFETCH(QString, argument);
        QFETCH(bool, prints);
        QFETCH(QStringList, mentions);
        const auto text = CommandLineHelpText(argument.toStdString());
        QCOMPARE(text.has_value(), prints);
        for (const QString &mention : mentions) {
            QVERIFY2(QString::fromStdString(*text).contains(mention), qPrintable(mention));
        }
    }
    void versionIsOneLine() {
        QCOMPARE(CommandLineHelpText("--version").value(), std::string("Tonewright 2.7\n"));
    }
};

QTEST_GUILESS_MAIN(TestCommandLineHelp)
#include "tst_commandlinehelp.moc"
