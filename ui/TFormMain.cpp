#include "ui/TFormMain.h"

#include "app/ResStr.h"

TFormMain::TFormMain(const QStringList &arguments, QWidget *parent) : QWidget(parent) {
    (void)arguments;
    setWindowTitle(QString::fromUtf8(ResStr::AppTitle));
    resize(452, 261);
}
