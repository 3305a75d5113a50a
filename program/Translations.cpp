#include "program/Translations.h"

#include "app/UiLanguages.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace {

// The program's translations are built into it, one file per language.
const QString ownFolder = QStringLiteral(":/i18n");
const QString ownPrefix = QStringLiteral("tonewright_");
const QString fileSuffix = QStringLiteral(".qm");

} // namespace

QStringList TTranslations::Available() {
    QStringList languages;
    for (const QString &file : QDir(ownFolder).entryList({ownPrefix + u'*' + fileSuffix}, QDir::Files)) {
        languages.append(file.mid(ownPrefix.size(), file.size() - ownPrefix.size() - fileSuffix.size()));
    }
    return languages;
}

TTranslations::TTranslations(const QStringList &wanted) : language_(ChooseTranslation(wanted, Available())) {
    if (language_.isEmpty()) {
        return;
    }
    if (own_.load(ownPrefix + language_, ownFolder)) {
        QCoreApplication::installTranslator(&own_);
    }
    // Qt's own texts come with Qt's translations package; without it they stay English.
    if (qt_.load(QStringLiteral("qtbase_") + language_, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qt_);
    }
}

TTranslations::~TTranslations() {
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&own_);
}
