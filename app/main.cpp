#include "app/AppPaths.h"
#include "ui/TApplication.h"
#include "ui/TFormMain.h"

int main(int argc, char *argv[]) {
    TApplication app(argc, argv);
    SetProgramPaths(QCoreApplication::applicationFilePath());
    // The window shows itself once the message loop runs, then restores the list.
    TFormMain form(QCoreApplication::arguments().mid(1));
    return TApplication::exec();
}
