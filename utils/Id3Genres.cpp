/*
 * Turns the genre of an ID3 tag, given as a number or as text, into the text to show. Both
 * overloads end at the same table, whose index is the genre number: the one for text finds out
 * whether the text is only a number, plain or in brackets, and passes it to the one for numbers.
 * Text that names a genre itself comes back without a lookup. Nothing here fails: a number without
 * a name is returned as digits, and text that fits no pattern is returned as it came.
 */
#include "Id3Genres.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace {
// The position of a name is its genre number, from 0 for Blues through 17 for Rock to 125 for
// Dance Hall. Tags store only the number, so inserting, removing or sorting entries would give
// wrong names to existing files; new names can only go at the end, with the array size raised to
// match. A size larger than the list would still compile, but would leave empty names at the end,
// which GenreName would return in place of the digits. The spelling of an entry goes into the
// result unchanged.
constexpr std::array<std::string_view, 126> Names = {"Blues",
                                                     "Classic Rock",
                                                     "Country",
                                                     "Dance",
                                                     "Disco",
                                                     "Funk",
                                                     "Grunge",
                                                     "Hip-Hop",
                                                     "Jazz",
                                                     "Metal",
                                                     "New Age",
                                                     "Oldies",
                                                     "Other",
                                                     "Pop",
                                                     "R&B",
                                                     "Rap",
                                                     "Reggae",
                                                     "Rock",
                                                     "Techno",
                                                     "Industrial",
                                                     "Alternative",
                                                     "Ska",
                                                     "Death Metal",
                                                     "Pranks",
                                                     "Soundtrack",
                                                     "Euro-Techno",
                                                     "Ambient",
                                                     "Trip-Hop",
                                                     "Vocal",
                                                     "Jazz+Funk",
                                                     "Fusion",
                                                     "Trance",
                                                     "Classical",
                                                     "Instrumental",
                                                     "Acid",
                                                     "House",
                                                     "Game",
                                                     "Sound Clip",
                                                     "Gospel",
                                                     "Noise",
                                                     "AlternRock",
                                                     "Bass",
                                                     "Soul",
                                                     "Punk",
                                                     "Space",
                                                     "Meditative",
                                                     "Instrumental Pop",
                                                     "Instrumental Rock",
                                                     "Ethnic",
                                                     "Gothic",
                                                     "Darkwave",
                                                     "Techno-Industrial",
                                                     "Electronic",
                                                     "Pop-Folk",
                                                     "Eurodance",
                                                     "Dream",
                                                     "Southern Rock",
                                                     "Comedy",
                                                     "Cult",
                                                     "Gangsta",
                                                     "Top 40",
                                                     "Christian Rap",
                                                     "Pop/Funk",
                                                     "Jungle",
                                                     "Native American",
                                                     "Cabaret",
                                                     "New Wave",
                                                     "Psychadelic",
                                                     "Rave",
                                                     "Showtunes",
                                                     "Trailer",
                                                     "Lo-Fi",
                                                     "Tribal",
                                                     "Acid Punk",
                                                     "Acid Jazz",
                                                     "Polka",
                                                     "Retro",
                                                     "Musical",
                                                     "Rock & Roll",
                                                     "Hard Rock",
                                                     "Folk",
                                                     "Folk-Rock",
                                                     "National Folk",
                                                     "Swing",
                                                     "Fast Fusion",
                                                     "Bebob",
                                                     "Latin",
                                                     "Revival",
                                                     "Celtic",
                                                     "Bluegrass",
                                                     "Avantgarde",
                                                     "Gothic Rock",
                                                     "Progressive Rock",
                                                     "Psychedelic Rock",
                                                     "Symphonic Rock",
                                                     "Slow Rock",
                                                     "Big Band",
                                                     "Chorus",
                                                     "Easy Listening",
                                                     "Acoustic",
                                                     "Humour",
                                                     "Speech",
                                                     "Chanson",
                                                     "Opera",
                                                     "Chamber Music",
                                                     "Sonata",
                                                     "Symphony",
                                                     "Booty Bass",
                                                     "Primus",
                                                     "Porn Groove",
                                                     "Satire",
                                                     "Slow Jam",
                                                     "Club",
                                                     "Tango",
                                                     "Samba",
                                                     "Folklore",
                                                     "Ballad",
                                                     "Power Ballad",
                                                     "Rhythmic Soul",
                                                     "Freestyle",
                                                     "Duet",
                                                     "Punk Rock",
                                                     "Drum Solo",
                                                     "A capella",
                                                     "Euro-House",
                                                     "Dance Hall"};

// Decides whether a text may be handed to std::stoi. An empty text has to be refused, because
// all_of is true for an empty range and stoi throws when it finds no digits.
bool AllDigits(std::string_view text) {
    // Three digits are enough for any value of the one-byte genre in ID3v1 and keep stoi far from
    // overflow. Signs, spaces and longer numbers are refused, so "1984" stays the text it is. The
    // plain comparison with '0' and '9' does not depend on the locale and accepts negative char
    // values, which are simply no digits.
    return !text.empty() && text.size() <= 3 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}
} // namespace

// Takes any int. The ID3v1 reader passes a byte from 0 to 254, the overload below a number from 0
// to 999, so numbers past the table are to be expected.
std::string GenreName(int number) {
    // The sign is tested first, since a negative number cast to size_t would become a huge index.
    // 125 gives the last name, while 126 is outside and gives "126", so the tag's information is
    // kept even without a name.
    return number >= 0 && static_cast<size_t>(number) < Names.size()
               ? std::string(Names[static_cast<size_t>(number)])
               : std::to_string(number);
}

// Handles the forms a genre text comes in: "17" and "(17)" both give "Rock", "(17)Rock and Roll"
// gives "Rock and Roll", and "Rock" stays "Rock". An empty text stays empty.
std::string GenreName(const std::string &genre) {
    // A view into genre, without a copy; it is used only within this call, while genre is alive.
    std::string_view number = genre;
    // At least three characters are needed for a bracket pair with something in it, so "()" is not
    // taken apart and comes back as it is.
    if (genre.size() > 2 && genre.front() == '(') {
        const size_t close = genre.find(')');
        // "(17)Rock and Roll": the text after the number refines it.
        if (close == std::string::npos || close + 1 < genre.size())
            return close == std::string::npos ? genre : genre.substr(close + 1);
        // Reached only when the closing bracket is the last character. For "(17)" close is 3, so
        // two characters from index 1 are taken, "17".
        number = std::string_view(genre).substr(1, close - 1);
    }
    // The int that stoi returns selects the other overload, so this is no recursion. Leading zeros
    // do not matter: "007" gives "Hip-Hop". "(200)" gives "200", without its brackets, but for
    // "(RX)" the content is no number and genre is returned whole, brackets included.
    return AllDigits(number) ? GenreName(std::stoi(std::string(number))) : genre;
}
