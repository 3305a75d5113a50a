#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// The line structure of a profile (INI) file, shared by the reader and the writer. Positions are byte
// offsets into the file's bytes, so a writer can keep every byte it does not change.

// One line: its content runs to the first CR or LF; its line end is CR LF, CR or LF (none at the end of
// the data). Further CR or LF characters are blank lines of their own.
struct ProfileLine {
    enum Kind { Blank, Comment, Section, Key, Other };

    Kind kind = Blank;
    qsizetype begin = 0;
    qsizetype contentEnd = 0;
    qsizetype end = 0;
    // Section or key name without surrounding blanks (Section and Key lines).
    qsizetype nameBegin = 0;
    qsizetype nameEnd = 0;
    // Value without surrounding blanks (Key lines).
    qsizetype valueBegin = 0;
    qsizetype valueEnd = 0;

    bool hasLineEnd() const { return end > contentEnd; }
};

// Reads the line that starts at begin.
ProfileLine ParseProfileLine(const QByteArray &data, qsizetype begin);

// Where the lines of the data start: after a UTF-8 byte order mark, if there is one.
qsizetype ProfileDataStart(const QByteArray &data);

// Walks the lines of the data in order.
class ProfileLineReader {
public:
    explicit ProfileLineReader(const QByteArray &data) : data_(data), next_(ProfileDataStart(data)) {}

    bool next(ProfileLine &line);

private:
    const QByteArray &data_;
    qsizetype next_;
};

// The text of the bytes [begin, end) of the file, read as UTF-8. A U+FEFF at their start is kept as part of
// the text: QString::fromUtf8 would drop it as a byte order mark, so a name that starts with it would be
// stored under one name and looked up under another.
QString ProfileText(const QByteArray &data, qsizetype begin, qsizetype end);

// Names match without regard to letter case: two names are the same when their folded forms are equal.
QString FoldProfileName(QStringView name);
QString FoldProfileName(const QByteArray &data, qsizetype begin, qsizetype end);
// A hash of the folded form, seeded per process.
quint32 HashProfileName(const QString &foldedName);

// Removes blanks from both ends, as the file's lines are trimmed; used on the names callers pass.
QString TrimProfileBlanks(const QString &text);
