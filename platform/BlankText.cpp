/*
 * Decides blanks by one shared character test; trimming narrows the view without copying, so the
 * result points into the caller's text.
 */
#include "platform/BlankText.h"

#include <algorithm>

bool IsBlankChar(QChar c) {
    return c.unicode() <= u' ';
}

bool IsBlankText(QStringView text) {
    return std::all_of(text.cbegin(), text.cend(), IsBlankChar);
}

QStringView TrimBlanks(QStringView text) {
    while (!text.isEmpty() && IsBlankChar(text.front())) {
        text = text.sliced(1);
    }
    while (!text.isEmpty() && IsBlankChar(text.back())) {
        text.chop(1);
    }
    return text;
}
