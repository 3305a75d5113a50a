#pragma once

#include "app/MakerAddresses.h"

#include <functional>

class QMenu;
class QWidget;

// The help menu (PopupMenu2), owned by owner: the help file's contents (its first page), its index and the
// FAQ topic in the program's own help window; "Technical Support", which opens the support address, or the
// help's support topic where there is none; the home page, offered only where there is one; and the About
// box shown by showAbout. A command that fails shows nothing.
QMenu *BuildHelpMenu(QWidget *owner, std::function<void()> showAbout,
                     const TMakerAddresses &addresses = BuiltMakerAddresses());
