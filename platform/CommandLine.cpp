/*
 * Quotes arguments and splits command lines by mirrored backslash rules. Both functions count a
 * run of backslashes and write it out only once the next character shows whether a quote follows.
 */
#include "platform/CommandLine.h"

namespace {

bool isSeparator(QChar c) {
    return c == u' ' || c == u'\t';
}

} // namespace

QString QuoteArgument(const QString &arg) {
    QString quoted;
    quoted.reserve(arg.size() + 2);
    quoted += u'"';
    qsizetype backslashes = 0;
    for (const QChar c : arg) {
        if (c == u'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count only before a quote: double them there, and escape the quote itself.
        if (c == u'"') {
            // One backslash before a quote becomes 1 * 2 + 1 = 3, then the quote; splitting halves
            // 3 to one backslash and takes the odd one as the quote's escape.
            quoted += QString(backslashes * 2 + 1, u'\\');
        } else {
            quoted += QString(backslashes, u'\\');
        }
        backslashes = 0;
        quoted += c;
    }
    // The closing quote follows: trailing backslashes must not escape it.
    quoted += QString(backslashes * 2, u'\\');
    quoted += u'"';
    return quoted;
}

QStringList SplitCommandLine(const QString &commandLine) {
    QStringList args;
    QString current;
    bool inArgument = false;
    bool inQuotes = false;
    qsizetype backslashes = 0;
    const qsizetype length = commandLine.size();
    for (qsizetype i = 0; i < length; ++i) {
        const QChar c = commandLine.at(i);
        if (c == u'\\') {
            ++backslashes;
            inArgument = true;
            continue;
        }
        if (c == u'"') {
            current += QString(backslashes / 2, u'\\');
            const bool escaped = backslashes % 2 == 1;
            backslashes = 0;
            // Set even when no character is added, so that "" yields an empty argument instead of
            // vanishing.
            inArgument = true;
            if (escaped) {
                current += c;
            } else if (inQuotes && i + 1 < length && commandLine.at(i + 1) == u'"') {
                current += c;
                ++i;
            } else {
                inQuotes = !inQuotes;
            }
            continue;
        }
        // No quote follows, so the backslashes stand for themselves, as in C:\dir.
        current += QString(backslashes, u'\\');
        backslashes = 0;
        if (isSeparator(c) && !inQuotes) {
            if (inArgument) {
                args += current;
                current.clear();
                inArgument = false;
            }
            continue;
        }
        current += c;
        inArgument = true;
    }
    current += QString(backslashes, u'\\');
    // An argument whose closing quote is missing is still returned.
    if (inArgument) {
        args += current;
    }
    return args;
}
