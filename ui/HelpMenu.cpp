/*
 * Builds a popup menu whose entries open help topics, hand web addresses to the shell or run a
 * callback from the caller. Each entry goes through one helper that ties the command to the menu's
 * lifetime and swallows its exceptions, so no command needs error handling of its own.
 */
#include "ui/HelpMenu.h"

#include "app/ResStr.h"
#include "platform/ShellOpen.h"
#include "ui/HelpTopics.h"

#include <QMenu>

namespace {

// Adds an item whose command shows nothing when it fails: help is offered, never a reason for an error box.
void addQuietItem(QMenu &menu, const QString &caption, std::function<void()> command) {
    // The menu is the connection's context, so the commands and what they captured go when it is
    // destroyed.
    QObject::connect(menu.addAction(caption), &QAction::triggered, &menu, [command = std::move(command)] {
        try {
            command();
        } catch (...) {
        }
    });
}

} // namespace

QMenu *BuildHelpMenu(QWidget *owner, std::function<void()> showAbout, const TMakerAddresses &addresses) {
    auto *menu = new QMenu(owner);
    menu->setObjectName(QStringLiteral("PopupMenu2"));
    addQuietItem(*menu, ResStr::HelpContents, [] { ShowHelpTopic(HelpTopic::Introduction); });
    addQuietItem(*menu, ResStr::HelpIndexItem, [] { ShowHelpTopic(HelpTopic::Index); });
    menu->addSeparator();
    addQuietItem(*menu, ResStr::HelpFaq, [] { ShowHelpTopic(HelpTopic::Faq); });
    menu->addSeparator();
    if (addresses.Support.isEmpty()) {
        addQuietItem(*menu, ResStr::HelpSupport, [] { ShowHelpTopic(HelpTopic::Support); });
    } else {
        // The address is captured by value because the lambda outlives the addresses reference.
        addQuietItem(*menu, ResStr::HelpSupport, [support = addresses.Support] { OpenInShell(support); });
    }
    if (!addresses.HomePage.isEmpty()) {
        addQuietItem(*menu, ResStr::SiteOnTheWeb.arg(SiteNameOf(addresses.HomePage)),
                     [home = addresses.HomePage] { OpenInShell(home); });
    }
    addQuietItem(*menu, ResStr::HelpAbout, std::move(showAbout));
    return menu;
}
