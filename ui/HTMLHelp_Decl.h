#pragma once

#include <QString>

class QWidget;

// The help viewer's commands.
inline constexpr int HelpCommandDisplayTopic = 1;

// The help viewer, bound at run time: the first request loads the help file's reading library and looks up
// its entry points; once that has worked the binding stays for the rest of the process, and after a failure
// the next request tries again. Then it forwards the request: HelpCommandDisplayTopic shows the topic of
// fileAndTopic ("help file::/topic.htm") in the help window belonging to owner and returns that window; other
// commands do nothing and return nullptr. Throws AppError with the binding's message when the library cannot
// be loaded or lacks an entry point.
QWidget *HtmlHelp(QWidget *owner, const QString &fileAndTopic, int command, quintptr data);

// The library that HtmlHelp binds: "libchm.so.1" unless set otherwise (tests name a missing or unsuitable
// one).
void SetHelpLibraryName(const QString &name);
