#pragma once

#include <QString>

// Opens a topic of the program's help file, for example "Options.htm". Throws AppError when help cannot be
// shown; the caller lets the error reach the "Error Report" box.
void ShowHelpTopic(const QString &topic);
