/*
 * Checks the way from environment variables to a translation in two steps: UiLanguages turns the
 * variables into a list of wanted languages, and ChooseTranslation picks one of the translations
 * on offer from it. Each row pairs an environment with the language expected; an empty result
 * means that no translation is chosen.
 */
#include "app/UiLanguages.h"

#include <QHash>
#include <QTest>

using namespace Qt::StringLiterals;
using Env = QHash<QString, QString>;

// Which language the texts are shown in, from the environment as gettext reads it.
class TestUiLanguages : public QObject {
    Q_OBJECT

private slots:
    void chosenLanguage_data() {
        QTest::addColumn<Env>("environment");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing set") << Env{} << QString();
        QTest::newRow("LANG with codeset") << Env{{u"LANG"_s, u"de_DE.UTF-8"_s}} << u"de"_s;
        QTest::newRow("LANG with modifier") << Env{{u"LANG"_s, u"fr_BE@euro"_s}} << u"fr"_s;
        QTest::newRow("LC_MESSAGES over LANG")
            << Env{{u"LANG"_s, u"de_DE.UTF-8"_s}, {u"LC_MESSAGES"_s, u"es_ES.UTF-8"_s}} << u"es"_s;
        QTest::newRow("LC_ALL over LC_MESSAGES")
            << Env{{u"LC_ALL"_s, u"fr_FR.UTF-8"_s}, {u"LC_MESSAGES"_s, u"es_ES.UTF-8"_s}} << u"fr"_s;
        QTest::newRow("LANGUAGE first")
            << Env{{u"LANG"_s, u"de_DE.UTF-8"_s}, {u"LANGUAGE"_s, u"es:de"_s}} << u"es"_s;
        // nl is not among the three translations on offer, so the next entry, fr, is taken.
        QTest::newRow("LANGUAGE skips untranslated")
            << Env{{u"LANG"_s, u"de_DE.UTF-8"_s}, {u"LANGUAGE"_s, u"nl:fr"_s}} << u"fr"_s;
        QTest::newRow("LANGUAGE ignored for C")
            << Env{{u"LANG"_s, u"C.UTF-8"_s}, {u"LANGUAGE"_s, u"de"_s}} << QString();
        QTest::newRow("POSIX") << Env{{u"LC_ALL"_s, u"POSIX"_s}} << QString();
        // Unlike nl above, English ends the search: de follows in the list and has a translation,
        // yet none is chosen.
        QTest::newRow("English wanted first")
            << Env{{u"LANG"_s, u"de_DE.UTF-8"_s}, {u"LANGUAGE"_s, u"en_GB:de"_s}} << QString();
        QTest::newRow("untranslated only") << Env{{u"LANG"_s, u"ja_JP.UTF-8"_s}} << QString();
        QTest::newRow("empty LC_ALL falls through")
            << Env{{u"LC_ALL"_s, u""_s}, {u"LANG"_s, u"es_MX.UTF-8"_s}} << u"es"_s;
        QTest::newRow("colons only") << Env{{u"LANG"_s, u"de_DE.UTF-8"_s}, {u"LANGUAGE"_s, u":::"_s}}
                                     << u"de"_s;
    }
    void chosenLanguage() {
        // QFETCH is a macro and would split QHash<QString, QString> at its comma, which the alias
        // Env avoids.
        QFETCH(Env, environment);
        // The lookup reads the row's hash; a variable the row does not set comes back as an empty
        // QString.
        const QStringList wanted =
            UiLanguages([&](const char *name) { return environment.value(QString::fromLatin1(name)); });
        QTEST(ChooseTranslation(wanted, {QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr")}),
              "expected");
    }
};

QTEST_GUILESS_MAIN(TestUiLanguages)
#include "tst_uilanguages.moc"
