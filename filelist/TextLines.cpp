#include "filelist/TextLines.h"

#include "app/ResStr.h"
#include "filelist/TextCoding.h"
#include "platform/AppError.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr qint64 chunkBytes = 64 * 1024;
constexpr char ctrlZByte = 26;

using Decode = QString (*)(QByteArrayView);

QString fromUtf8(QByteArrayView bytes) {
    return QString::fromUtf8(bytes);
}

// Collects the bytes of one line at a time and hands each finished line on.
class LineCollector {
public:
    LineCollector(const std::function<void(const QString &)> &onLine, CtrlZ ctrlZ, Decode decode)
        : onLine_(onLine), ctrlZ_(ctrlZ), decode_(decode) {}

    // Returns false once the text has ended (a Ctrl+Z that ends the file).
    bool take(QByteArrayView bytes) {
        for (const char c : bytes) {
            if (afterCr_ && c == '\n') {
                afterCr_ = false;
                continue;
            }
            afterCr_ = c == '\r';
            if (c == '\r' || c == '\n') {
                endLine();
            } else if (c == ctrlZByte && ctrlZ_ == CtrlZ::EndsFile) {
                return false;
            } else if (line_.size() < MaxTextLineBytes) {
                line_.append(c);
            } else {
                tooLong_ = true;
            }
        }
        return true;
    }

    // The text after the last line end is a line too, unless it is empty.
    void finish() {
        if (!line_.isEmpty() || tooLong_) {
            endLine();
        }
    }

private:
    void endLine() {
        if (!tooLong_) {
            onLine_(decode_(line_));
        }
        line_.clear();
        tooLong_ = false;
    }

    const std::function<void(const QString &)> &onLine_;
    const CtrlZ ctrlZ_;
    const Decode decode_;
    QByteArray line_;
    bool afterCr_ = false;
    bool tooLong_ = false;
};

[[noreturn]] void throwReadError(const QString &path, const QString &reason) {
    throw AppError(ResStr::CannotReadFile.arg(path, reason));
}

// Hands the file's bytes to onChunk in pieces, without a UTF-8 byte order mark at the start, until
// onChunk returns false or the file ends.
void readChunks(const QString &path, const std::function<bool(QByteArrayView)> &onChunk) {
    // A pipe or device is never opened: it could block or never end.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        throwReadError(path, ResStr::NotARegularFile);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throwReadError(path, file.errorString());
    }
    QByteArray chunk(chunkBytes, Qt::Uninitialized);
    bool atStart = true;
    for (;;) {
        const qint64 got = file.read(chunk.data(), chunkBytes);
        if (got < 0) {
            throwReadError(path, file.errorString());
        }
        if (got == 0) {
            return;
        }
        QByteArrayView bytes(chunk.constData(), got);
        if (atStart && bytes.startsWith("\xEF\xBB\xBF")) {
            bytes = bytes.sliced(3);
        }
        atStart = false;
        if (!onChunk(bytes)) {
            return;
        }
    }
}

// Whether the file's text, up to a Ctrl+Z that ends it, is valid UTF-8.
bool holdsUtf8(const QString &path, CtrlZ ctrlZ) {
    Utf8Check check;
    readChunks(path, [&](QByteArrayView bytes) {
        const qsizetype end = ctrlZ == CtrlZ::EndsFile ? bytes.indexOf(ctrlZByte) : -1;
        check.feed(end < 0 ? bytes : bytes.first(end));
        return end < 0;
    });
    return check.valid();
}

} // namespace

void ReadTextLines(const QString &path, CtrlZ ctrlZ, TextCode code,
                   const std::function<void(const QString &)> &onLine) {
    const bool windows1252 = code == TextCode::Utf8OrWindows1252 && !holdsUtf8(path, ctrlZ);
    LineCollector lines(onLine, ctrlZ, windows1252 ? FromWindows1252 : fromUtf8);
    readChunks(path, [&](QByteArrayView bytes) { return lines.take(bytes); });
    lines.finish();
}

void ForEachLine(QStringView text, const std::function<void(QStringView)> &onLine) {
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') {
            ++end;
        }
        onLine(text.sliced(start, end - start));
        if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n') {
            ++end;
        }
        start = end + 1;
    }
}
