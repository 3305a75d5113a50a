#include "app/AppPaths.h"
#include "app/CommandLineHelp.h"
#include "ui/TApplication.h"
#include "ui/TFormMain.h"

#include <cstdio>

int main(int argc, char *argv[]) {
    // "--version" and "--help" print and end before anything opens a window or needs a display.
    if (argc > 1) {
        if (const auto text = CommandLineHelpText(argv[1])) {
            std::fputs(text->c_str(), stdout);
            return 0;
        }
    }
    TApplication app(argc, argv);
    SetProgramPaths(AppPaths::forProgram(QCoreApplication::applicationFilePath()));
    ProgramPaths().createUserFolders();
    // The window shows itself once the message loop runs, then restores the list.
    TFormMain form(QCoreApplication::arguments().mid(1));
    return TApplication::exec();
}
