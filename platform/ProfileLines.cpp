/*
 * Splits a profile file's bytes into lines and classifies each by its first non-blank byte,
 * recording offsets instead of copying text. The reader starts each line where the previous one
 * ended, so the lines cover the data without gaps. Names are decoded from those offsets and
 * case-folded before hashing, and names given as text are trimmed by the same blank test as the
 * bytes.
 */
#include "platform/ProfileLines.h"

#include <QHash>
#include <QStringDecoder>

namespace {

// TAB through CR, Ctrl+Z and space.
bool isBlank(char16_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x1A || c == 0x20;
}

// Bytes from 0x80 up, the parts of multi-byte UTF-8 characters, are not blank, so trimming cannot
// split a character.
bool isBlankByte(char c) {
    return isBlank(static_cast<unsigned char>(c));
}

bool isLineBreak(char c) {
    return c == '\r' || c == '\n';
}

} // namespace

ProfileLine ParseProfileLine(const QByteArray &data, qsizetype begin) {
    const char *bytes = data.constData();
    const qsizetype size = data.size();

    ProfileLine line;
    line.begin = begin;
    qsizetype contentEnd = begin;
    while (contentEnd < size && !isLineBreak(bytes[contentEnd])) {
        ++contentEnd;
    }
    line.contentEnd = contentEnd;
    line.end = contentEnd;
    if (contentEnd < size) {
        // CR LF is one line end: "a\r\nb" read from 0 gives contentEnd 1 and end 3. In "a\n\rb"
        // the end is 2, and the CR becomes a blank line.
        line.end =
            contentEnd +
            (bytes[contentEnd] == '\r' && contentEnd + 1 < size && bytes[contentEnd + 1] == '\n' ? 2 : 1);
    }

    const auto trimmed = [bytes](qsizetype &from, qsizetype &to) {
        while (from < to && isBlankByte(bytes[from])) {
            ++from;
        }
        while (to > from && isBlankByte(bytes[to - 1])) {
            --to;
        }
    };
    qsizetype first = begin;
    qsizetype last = contentEnd;
    trimmed(first, last);

    if (first == last) {
        line.kind = ProfileLine::Blank;
    } else if (bytes[first] == ';') {
        line.kind = ProfileLine::Comment;
    } else if (bytes[first] == '[') {
        line.kind = ProfileLine::Section;
        // Without a closing bracket the name runs to the last non-blank byte; text after the
        // bracket is ignored.
        qsizetype close = first + 1;
        while (close < last && bytes[close] != ']') {
            ++close;
        }
        line.nameBegin = first + 1;
        line.nameEnd = close;
        trimmed(line.nameBegin, line.nameEnd);
    } else {
        // The first equals sign splits the line: "a = b=c" has the name "a" and the value "b=c".
        // "=x" is still a Key line, with an empty name.
        qsizetype equals = first;
        while (equals < last && bytes[equals] != '=') {
            ++equals;
        }
        if (equals == last) {
            line.kind = ProfileLine::Other;
        } else {
            line.kind = ProfileLine::Key;
            line.nameBegin = first;
            line.nameEnd = equals;
            trimmed(line.nameBegin, line.nameEnd);
            line.valueBegin = equals + 1;
            line.valueEnd = last;
            trimmed(line.valueBegin, line.valueEnd);
        }
    }
    return line;
}

qsizetype ProfileDataStart(const QByteArray &data) {
    return data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
}

bool ProfileLineReader::next(ProfileLine &line) {
    if (next_ >= data_.size()) {
        return false;
    }
    line = ParseProfileLine(data_, next_);
    // The end lies past begin even for a blank line, since its line break is consumed, so the walk
    // always finishes.
    next_ = line.end;
    return true;
}

QString FoldProfileName(QStringView name) {
    return name.toString().toCaseFolded();
}

QString FoldProfileName(const QByteArray &data, qsizetype begin, qsizetype end) {
    return ProfileText(data, begin, end).toCaseFolded();
}

QString ProfileText(const QByteArray &data, qsizetype begin, qsizetype end) {
    // Stateless: a sequence cut off at the end becomes U+FFFD instead of waiting for more bytes.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(data.constData() + begin, end - begin));
}

// Cut to 32 bits, so different names can share a hash; only the folded names prove equality.
quint32 HashProfileName(const QString &foldedName) {
    return static_cast<quint32>(qHash(foldedName, QHashSeed::globalSeed()));
}

QString TrimProfileBlanks(const QString &text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isBlank(text.at(first).unicode())) {
        ++first;
    }
    while (last > first && isBlank(text.at(last - 1).unicode())) {
        --last;
    }
    return text.mid(first, last - first);
}
