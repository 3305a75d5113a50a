#pragma once

#include "app/DialogCodes.h"

#include <QString>
#include <QStringList>

#include <functional>

class QDialog;

// The application's message box: flags as MB_* (buttons and icon); returns the TModalResult of the button.
int ShowMessageBox(const QString &text, const QString &caption, uint32_t flags);

// The standard message dialog with its caption replaced and its buttons relabelled in layout order by the
// non-empty entries of buttonCaptions. Plays the sound of the type first; returns the button's TModalResult,
// mrCancel when closed without a choice. opened, if given, gets the dialog before it runs, so that the caller
// can close it while it is open.
int ShowMessageDialog(const QString &text, const QString &caption, TMsgDlgType type,
                      const QStringList &buttonCaptions, TMsgDlgButtons buttons,
                      const std::function<void(QDialog &)> &opened = {});
