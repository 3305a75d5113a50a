#pragma once

#include <functional>

class QMenu;
class QWidget;

// The help menu (PopupMenu2), owned by owner: the help file's contents, the FAQ topic, the maker's support
// and home pages, and the About box shown by showAbout. A command that fails shows nothing.
QMenu *BuildHelpMenu(QWidget *owner, std::function<void()> showAbout);
