#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

// The program's one rule for blanks in texts it trims (settings values, folders, playlist lines, the
// decoder's output, command lines): every character up to U+0020, that is the control characters and the
// space. Settings and playlist files of the profile format have a rule of their own (ProfileLines).

bool IsBlankChar(QChar c);

// Whether the text holds nothing but blanks; an empty text does.
bool IsBlankText(QStringView text);

// The text without blanks at either end.
QStringView TrimBlanks(QStringView text);
