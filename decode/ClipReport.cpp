#include "decode/ClipReport.h"

#include "app/ResStr.h"

#include <QLocale>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

std::optional<TClipReport> ReadClipLine(QStringView line) {
    // Every progress line passes here: most are turned away before any pattern is matched.
    if (!line.startsWith(u"clipped ")) {
        return std::nullopt;
    }
    // Bounded digits: the count fits in 64 bits and the peak stays a short text, whatever a decoder prints.
    static const QRegularExpression form(
        u"^clipped (\\d{1,15}) samples, peak ([+-]?\\d{1,4}(?:\\.\\d{1,3})?) dBFS\\s*$"_s);
    const QRegularExpressionMatch match = form.match(line);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return TClipReport{match.capturedView(1).toLongLong(), match.captured(2)};
}

QString ClipLogLine(const QString &input, const TClipReport &report) {
    return ResStr::SamplesClipped.arg(input, QLocale().toString(qlonglong{report.Samples}), report.Peak);
}
