#pragma once

#include <string>

// The genre an ID3 tag names by number ("17", "(17)" or, in ID3v1, the genre byte): the names of ID3v1 and of
// Winamp's extension of them. A text that is no such number, or "(17)" followed by a refinement of its own,
// comes back as it is, and so does a number without a name.
std::string GenreName(const std::string &genre);
std::string GenreName(int number);
