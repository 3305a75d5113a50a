#include "ui/HelpMenu.h"

#include "app/AppPaths.h"
#include "app/ResStr.h"
#include "platform/ShellOpen.h"
#include "ui/HelpTopics.h"

#include <QMenu>

namespace {

// Adds an item whose command shows nothing when it fails: help is offered, never a reason for an error box.
void addQuietItem(QMenu &menu, const QString &caption, std::function<void()> command) {
    QObject::connect(menu.addAction(caption), &QAction::triggered, &menu, [command = std::move(command)] {
        try {
            command();
        } catch (...) {
        }
    });
}

} // namespace

QMenu *BuildHelpMenu(QWidget *owner, std::function<void()> showAbout) {
    auto *menu = new QMenu(owner);
    menu->setObjectName(QStringLiteral("PopupMenu2"));
    addQuietItem(*menu, ResStr::HelpContents, [] { OpenInShell(ProgramPaths().helpFile()); });
    menu->addSeparator();
    addQuietItem(*menu, ResStr::HelpFaq,
                 [] { ShowHelpTopic(QStringLiteral("Frequently Asked Questions.htm")); });
    menu->addSeparator();
    addQuietItem(*menu, ResStr::HelpSupport, [] { OpenInShell(ResStr::SupportPage); });
    addQuietItem(*menu, ResStr::SiteOnTheWeb.arg(ResStr::SiteName), [] { OpenInShell(ResStr::HomePage); });
    addQuietItem(*menu, ResStr::HelpAbout, std::move(showAbout));
    return menu;
}
