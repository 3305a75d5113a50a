#pragma once

class InputFile;

// Bytes of the ID3v2 tag at the start of the input (libmpg123 skips it unread), or 0 without one.
long long LeadingTagBytes(InputFile &input);
