#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The user's languages for the program's texts, most wanted first, from the environment as gettext reads
// it: the locale of messages is LC_ALL, else LC_MESSAGES, else LANG; LANGUAGE, a colon-separated list, comes
// before it unless that locale is "C" or "POSIX" (then the texts stay English). Each name is given without
// its codeset and modifier ("de_AT.UTF-8@euro" gives "de_AT"), followed by its bare language ("de").
QStringList UiLanguages(const std::function<QString(const char *)> &environment);

// The first of the wanted languages that has a translation, or empty for English (also when English comes
// first).
QString ChooseTranslation(const QStringList &wanted, const QStringList &available);
