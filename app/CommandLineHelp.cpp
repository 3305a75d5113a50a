#include "app/CommandLineHelp.h"

#include "app/ResStr.h"

std::optional<std::string> CommandLineHelpText(std::string_view argument) {
    const std::string version = std::string(ResStr::AppTitle) + "\n";
    if (argument == "--version") {
        return version;
    }
    if (argument == "--help") {
        return version +
               "Converts MP3 files to WAV files in batches.\n"
               "\n"
               "Usage: tonewright [-C | -c] [--] [FILE | FOLDER | PLAYLIST]...\n"
               "       tonewright --help | --version\n"
               "\n"
               "  -C         take the list from the clipboard (one full path per line) and decode at once\n"
               "  -c         take the list from the clipboard, without starting\n"
               "  --         every later argument is a file, also one named -C or -c\n"
               "  --help     print this help and exit\n"
               "  --version  print the version and exit\n"
               "\n"
               "Without a switch the list saved at the last run comes back. Files, folders and playlists\n"
               "given join the list as if dropped on the window. When Tonewright runs already on the same\n"
               "settings, it takes this start's files (and -C or -c) and this start ends. Settings, list\n"
               "and log (tonewright.ini, tonewright.lst, Tonewright.log) are kept beside the program.\n";
    }
    return std::nullopt;
}
