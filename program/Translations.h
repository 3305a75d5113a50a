#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

// The program's texts and Qt's own (standard buttons, file dialogs) in the first of the user's languages
// that the program is translated into; installed while this object lives. English needs no translation.
class TTranslations {
public:
    // The languages the program's texts are translated into ("de", "fr", ...).
    static QStringList Available();

    explicit TTranslations(const QStringList &wanted);
    ~TTranslations();
    TTranslations(const TTranslations &) = delete;
    TTranslations &operator=(const TTranslations &) = delete;

    // The language in use; empty for English.
    const QString &Language() const { return language_; }

private:
    QString language_;
    QTranslator own_;
    QTranslator qt_;
};
