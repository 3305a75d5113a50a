/*
 * Lower-cases a copy of the text, whatever the locale is.
 */
#include "platform/AsciiCase.h"

QString AsciiLower(QString text) {
    for (QChar &c : text) {
        if (c >= u'A' && c <= u'Z') {
            c = QChar(c.unicode() + (u'a' - u'A'));
        }
    }
    return text;
}
