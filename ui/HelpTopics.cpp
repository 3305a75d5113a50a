#include "ui/HelpTopics.h"

#include "app/AppPaths.h"
#include "ui/HTMLHelp_Decl.h"

#include <QApplication>
#include <QWidget>

void ShowHelpTopic(const QString &topic) {
    // The help window belongs to the window the request came from: the options dialog while it is open.
    QWidget *owner = QApplication::activeModalWidget();
    if (owner == nullptr) {
        owner = QApplication::activeWindow();
    }
    HtmlHelp(owner, ProgramPaths().helpFile() + QStringLiteral("::/") + topic, HelpCommandDisplayTopic, 0);
}
