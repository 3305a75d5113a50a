#include "app/AppPaths.h"
#include "ui/TApplication.h"
#include "ui/TFormMain.h"

int main(int argc, char *argv[]) {
    TApplication app(argc, argv);
    SetProgramPaths(QCoreApplication::applicationFilePath());
    TFormMain form(QCoreApplication::arguments().mid(1));
    form.show();
    return TApplication::exec();
}
