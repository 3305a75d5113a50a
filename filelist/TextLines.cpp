#include "filelist/TextLines.h"

#include "app/ResStr.h"
#include "platform/AppError.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr qint64 chunkBytes = 64 * 1024;

// Collects the bytes of one line at a time and hands each finished line on.
class LineCollector {
public:
    explicit LineCollector(const std::function<void(const QString &)> &onLine) : onLine_(onLine) {}

    // Returns false once the text has ended (a Ctrl+Z that ends the file).
    bool take(const char *bytes, qint64 size, CtrlZ ctrlZ) {
        for (qint64 i = 0; i < size; ++i) {
            const char c = bytes[i];
            if (afterCr_ && c == '\n') {
                afterCr_ = false;
                continue;
            }
            afterCr_ = c == '\r';
            if (c == '\r' || c == '\n') {
                endLine();
            } else if (c == 26 && ctrlZ == CtrlZ::EndsFile) {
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
            onLine_(QString::fromUtf8(line_));
        }
        line_.clear();
        tooLong_ = false;
    }

    const std::function<void(const QString &)> &onLine_;
    QByteArray line_;
    bool afterCr_ = false;
    bool tooLong_ = false;
};

[[noreturn]] void throwReadError(const QString &path, const QString &reason) {
    throw AppError(QString::fromLatin1(ResStr::CannotReadFile).arg(path, reason));
}

} // namespace

void ReadTextLines(const QString &path, CtrlZ ctrlZ, const std::function<void(const QString &)> &onLine) {
    // A pipe or device is never opened: it could block or never end.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        throwReadError(path, QString::fromLatin1(ResStr::NotARegularFile));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throwReadError(path, file.errorString());
    }
    LineCollector lines(onLine);
    QByteArray chunk(chunkBytes, Qt::Uninitialized);
    bool atStart = true;
    for (;;) {
        const qint64 got = file.read(chunk.data(), chunkBytes);
        if (got < 0) {
            throwReadError(path, file.errorString());
        }
        if (got == 0) {
            break;
        }
        const char *bytes = chunk.constData();
        qint64 size = got;
        if (atStart && QByteArrayView(bytes, size).startsWith("\xEF\xBB\xBF")) {
            bytes += 3;
            size -= 3;
        }
        atStart = false;
        if (!lines.take(bytes, size, ctrlZ)) {
            break;
        }
    }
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
