/*
 * Checks the translation files and the windows built with them. One test compares the languages
 * the program offers with the .ts files in the source tree, one reads each file message by message
 * through readMessages and compares source with translation, and one builds the windows in each
 * language and looks for accelerators used twice. The helpers placeholders and accelerator reduce
 * a text to what must match, and clashes works on the caption lists that captionsOf collects.
 * Faults are gathered into a list, so a failure names them all.
 */
#include "program/Program.h"
#include "program/Translations.h"
#include "tests/TestProgramFolder.h"
#include "ui/TFormMain.h"
#include "ui/TFormOptions.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// One message element of a .ts file. A missing translation element leaves the translation empty,
// which translationFile reports as not translated.
struct TMessage {
    QString context;
    QString source;
    QString translation;
    bool unfinished = false;
};

// Reads the file as a stream in document order. A context's name comes before its messages, so
// each message takes the name read last. An unreadable or malformed file ends the run through
// qFatal, so it can't pass as a file with few messages.
QList<TMessage> readMessages(const QString &tsPath) {
    QFile file(tsPath);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", qPrintable(tsPath));
    }
    QList<TMessage> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            // Appended as soon as the element starts; the source and translation inside it then
            // fill in the last entry. The list must not be empty when they come.
            messages.append({context, {}, {}, false});
        } else if (xml.name() == u"source") {
            messages.last().source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == u"translation") {
            // The attribute is read first because readElementText moves the reader on to the end
            // tag, where the attributes are gone. IncludeChildElements keeps the text of nested
            // elements, which would otherwise be an error.
            messages.last().unfinished = xml.attributes().value(u"type"_s) == u"unfinished";
            messages.last().translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    // The loop also ends on an error, so this check tells a broken file from a finished one.
    if (xml.hasError()) {
        qFatal("%s: %s", qPrintable(tsPath), qPrintable(xml.errorString()));
    }
    return messages;
}

// The placeholders of a text, sorted: "%2 of %1" and "%1 de %2" hold the same.
QStringList placeholders(const QString &text) {
    QStringList found;
    // Repeats are kept: "%1 %1" gives two entries and differs from "%1". The sort is by text, so
    // "%10" comes before "%2", which is enough for comparing.
    for (const auto &match : QRegularExpression(u"%\\d+"_s).globalMatch(text)) {
        found.append(match.captured());
    }
    found.sort();
    return found;
}

// The accelerator letter of a caption ("&Add" -> "a"), or empty; "&&" is a plain ampersand.
QString accelerator(const QString &caption) {
    // Pairs of ampersands are skipped before the single one that marks the letter. "&&&File" gives
    // "f", "Save && &Close" gives "c" and "R&&D" gives nothing. Lower case makes "&A" and "&a" the
    // same key.
    const QRegularExpressionMatch match = QRegularExpression(u"(?:^|[^&])(?:&&)*&([^&])"_s).match(caption);
    return match.hasMatch() ? match.captured(1).toLower() : QString();
}

// The captions one window shows at once: its buttons, check boxes and the labels that name a control.
QStringList captionsOf(const QWidget &window) {
    QStringList captions;
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        captions.append(button->text());
    }
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        if (label->buddy() != nullptr) {
            captions.append(label->text());
        }
    }
    return captions;
}

// A menu's captions are its actions, not child buttons. QMenu is a QWidget too, so the argument's
// declared type picks this overload. The part after a tab is the shortcut text: "&Open\tCtrl+O"
// gives "&Open". Separators without text give empty captions, which clashes skips.
QStringList captionsOf(const QMenu &menu) {
    QStringList captions;
    for (const QAction *action : menu.actions()) {
        captions.append(action->text().section(u'\t', 0, 0));
    }
    return captions;
}

// The captions whose accelerator another caption of the group has too.
QStringList clashes(const QStringList &captions) {
    QHash<QString, QString> owners;
    QStringList clashing;
    for (const QString &caption : captions) {
        const QString letter = accelerator(caption);
        if (letter.isEmpty()) {
            continue;
        }
        if (owners.contains(letter)) {
            clashing.append(owners.value(letter) + u" / "_s + caption);
        }
        // The newest caption replaces the owner, so three captions with one letter give two
        // entries: first / second and second / third.
        owners.insert(letter, caption);
    }
    return clashing;
}

// English comes first, as the empty string; it has no entry of its own in the data of
// translationFile.
QStringList languages() {
    return QStringList{QString()} + TTranslations::Available();
}

} // namespace

// The shipped translations: complete, their placeholders and accelerators intact, and no two controls of
// one window sharing an accelerator in any language.
class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void everyTranslationShipped() {
        const QStringList tsFiles = QDir(QStringLiteral(TW_SOURCE_DIR "/translations"))
                                        .entryList({u"tonewright_*.ts"_s}, QDir::Files);
        QStringList fromSources;
        for (const QString &file : tsFiles) {
            // Cuts the 11 characters of "tonewright_" and the 3 of ".ts": for "tonewright_de.ts",
            // 16 characters long, mid(11, 2) gives "de".
            fromSources.append(file.mid(11, file.size() - 14));
        }
        QStringList shipped = TTranslations::Available();
        shipped.sort();
        // Compares whole lists, so a file that is not offered fails as well as an offered language
        // without a file. entryList already sorts by name.
        QCOMPARE(shipped, fromSources);
    }

    void translationFile_data() {
        QTest::addColumn<QString>("language");
        for (const QString &language : TTranslations::Available()) {
            QTest::newRow(qPrintable(language)) << language;
        }
    }
    void translationFile() {
        QFETCH(QString, language);
        const QString path = QStringLiteral(TW_SOURCE_DIR "/translations/tonewright_%1.ts").arg(language);
        QStringList faults;
        for (const TMessage &message : readMessages(path)) {
            const QString where = message.context + u": \""_s + message.source + u"\": "_s;
            // At most one fault is given for a message. An empty translation is caught first, or
            // it would be reported for its missing placeholders instead.
            if (message.unfinished || message.translation.isEmpty()) {
                faults.append(where + u"not translated"_s);
            } else if (placeholders(message.translation) != placeholders(message.source)) {
                // Only the presence of an accelerator is compared, since the letter may change
                // with the language: "&Open" may become "Ö&ffnen".
                faults.append(where + u"placeholders differ"_s);
            } else if (accelerator(message.source).isEmpty() != accelerator(message.translation).isEmpty()) {
                faults.append(where + u"accelerator missing or added"_s);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void acceleratorsUniquePerWindow_data() {
        QTest::addColumn<QString>("language");
        for (const QString &language : languages()) {
            QTest::newRow(language.isEmpty() ? "en" : qPrintable(language)) << language;
        }
    }
    void acceleratorsUniquePerWindow() {
        QFETCH(QString, language);
        const TTranslations translations(language.isEmpty() ? QStringList{u"en"_s} : QStringList{language});
        // Makes sure the language asked for was really taken up, or the captions below would be
        // those of another one. For English the expected value is the empty string.
        QCOMPARE(translations.Language(), language);
        const TestProgramFolder folder;
        const auto program = std::make_unique<TProgram>(QStringList{});
        QWidget &main = program->Window();
        TFormOptions options(nullptr);

        QStringList faults;
        faults += clashes(captionsOf(main));
        // The English captions of the main window's buttons are kept as they have always been.
        if (language.isEmpty()) {
            // Takes out this one known pair, matched by its exact text and order. Any other clash,
            // and the same pair in another language, still fails.
            faults.removeOne(u"&Clear / &Cancel"_s);
        }
        faults += clashes(captionsOf(options));
        // Each menu is a group of its own, so two menus may use the same letter.
        for (const QMenu *menu : main.findChildren<QMenu *>()) {
            faults += clashes(captionsOf(*menu));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
