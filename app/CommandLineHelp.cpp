/*
 * Answers the two informational switches with a finished text that the caller can print. The
 * comparison is exact and case-sensitive, and any other argument gives nullopt. Both answers begin
 * with the same title line, so the help names the version too.
 */
#include "app/CommandLineHelp.h"

#include "app/ResStr.h"

#include <QCoreApplication>

// Sees one argument without its neighbours, so whether a "--help" that follows "--" is a file name
// is for the caller to settle.
std::optional<std::string> CommandLineHelpText(std::string_view argument) {
    // The title is a plain string outside translation, so this line reads the same in every
    // language.
    const std::string version = ResStr::AppTitle.toStdString() + "\n";
    if (argument == "--version") {
        return version;
    }
    if (argument == "--help") {
        // The adjacent literals form one single source string for translation. Changing a word
        // anywhere in it makes existing translations miss until they are updated, and translate
        // then returns the English text. The column breaks are part of the string, so a
        // translation has to set its own.
        return version +
               QCoreApplication::translate(
                   "CommandLineHelp",
                   "Converts MP3 files to WAV files in batches.\n"
                   "\n"
                   "Usage: tonewright [-C | -c] [--] [FILE | FOLDER | PLAYLIST]...\n"
                   "       tonewright --help | --version\n"
                   "\n"
                   "  -C         take the list from the clipboard (one full path per line) and decode at "
                   "once\n"
                   "  -c         take the list from the clipboard, without starting\n"
                   "  --         every later argument is a file, also one named -C or -c\n"
                   "  --help     print this help and exit\n"
                   "  --version  print the version and exit\n"
                   "\n"
                   "Without a switch the list saved at the last run comes back. Files, folders and "
                   "playlists\n"
                   "given join the list as if dropped on the window. When Tonewright runs already on the "
                   "same\n"
                   "settings, it takes this start's files (and -C or -c, with this start's clipboard) and "
                   "this\n"
                   "start ends.\n"
                   "\n"
                   "Exit status of a start that hands its files over:\n"
                   "  0  the files were queued (with -C: and a batch decodes them)\n"
                   "  1  the running Tonewright did not take the files, or another error\n"
                   "  3  with -C: the files were queued, but no batch started (one is ending, a dialog\n"
                   "     is open, or starting asks a question first)\n"
                   "\n"
                   "Files: run from a folder of its own (the portable package, a build), Tonewright keeps "
                   "its\n"
                   "settings, list and log (tonewright.ini, tonewright.lst, Tonewright.log) beside the "
                   "program.\n"
                   "Installed as a package, it keeps the settings in $XDG_CONFIG_HOME/tonewright/\n"
                   "(~/.config/tonewright/) and the list and log in $XDG_STATE_HOME/tonewright/\n"
                   "(~/.local/state/tonewright/).\n")
                   .toStdString();
    }
    return std::nullopt;
}
