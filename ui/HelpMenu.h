#pragma once

#include <functional>

class QMenu;
class QWidget;

// The help menu (PopupMenu2), owned by owner: the help file's contents (its first page), its index and the
// FAQ topic in the program's own help window, the maker's support and home pages, and the About box shown by
// showAbout. A command that fails shows nothing.
QMenu *BuildHelpMenu(QWidget *owner, std::function<void()> showAbout);
