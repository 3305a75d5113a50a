#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

// Telling UTF-8 text from Windows-1252 ("ANSI") text, as playlists written on Windows often are.

// Windows-1252 bytes as text: 0x80-0x9F by the code page's table (its five unassigned bytes kept as the
// control characters of the same value, as Windows does), every other byte as in Latin-1.
QString FromWindows1252(QByteArrayView bytes);

// Whether the bytes are well-formed UTF-8 as a whole (no sequence cut off at the end).
bool IsValidUtf8(QByteArrayView bytes);

// The same check for text that arrives in pieces; a sequence may be split between pieces.
class Utf8Check {
public:
    void feed(QByteArrayView bytes);
    // Whether everything fed so far is well-formed UTF-8 with no sequence left open.
    bool valid();

private:
    QStringDecoder decoder_{QStringDecoder::Utf8};
};
