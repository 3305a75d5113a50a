/*
 * Turns the locale variables into an ordered list of language names, then picks the first one that
 * can be served. The order of the list is the only thing that carries the user's preference from
 * one step to the other.
 */
#include "app/UiLanguages.h"

#include <QRegularExpression>

namespace {

// "de_AT.UTF-8@euro" -> "de_AT".
QString withoutCodesetAndModifier(const QString &name) {
    const qsizetype end = name.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    return end < 0 ? name : name.left(end);
}

void appendWithLanguage(QStringList &languages, const QString &name) {
    const QString bare = withoutCodesetAndModifier(name.trimmed());
    if (bare.isEmpty()) {
        return;
    }
    languages.append(bare);
    const qsizetype territory = bare.indexOf(u'_');
    if (territory > 0) {
        languages.append(bare.left(territory));
    }
}

} // namespace

QStringList UiLanguages(const std::function<QString(const char *)> &environment) {
    QString locale;
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment(variable);
        // An empty variable counts as unset and lets the next one decide.
        if (!locale.isEmpty()) {
            break;
        }
    }
    const QString bareLocale = withoutCodesetAndModifier(locale);
    if (bareLocale.isEmpty() || bareLocale == u"C" || bareLocale == u"POSIX") {
        return {};
    }
    QStringList languages;
    for (const QString &name : environment("LANGUAGE").split(u':', Qt::SkipEmptyParts)) {
        appendWithLanguage(languages, name);
    }
    appendWithLanguage(languages, locale);
    // The first of equal names stays: LANGUAGE "fr:de" with the locale "de_AT" collects fr, de,
    // de_AT, de and leaves fr, de, de_AT.
    languages.removeDuplicates();
    return languages;
}

QString ChooseTranslation(const QStringList &wanted, const QStringList &available) {
    for (const QString &language : wanted) {
        // The source texts are English already, so the search ends here: "en_GB" before "de" gives
        // empty even where "de" is available.
        if (language == u"en" || language.startsWith(u"en_")) {
            return {};
        }
        if (available.contains(language)) {
            return language;
        }
    }
    return {};
}
