#pragma once

#include <QString>

class QObject;
class QWidget;

// The topics of the program's help file that the program opens.
namespace HelpTopic {
inline const QString Introduction = QStringLiteral("Introduction.htm");
inline const QString Options = QStringLiteral("Options.htm");
inline const QString Faq = QStringLiteral("Frequently Asked Questions.htm");
inline const QString FailedFiles = QStringLiteral("Frequently Asked Questions.htm#failed");
// What to do when something goes wrong, and where the log is.
inline const QString Support = QStringLiteral("Technical Support.htm");
// The help file's index, shown as a page of links.
inline const QString Index = QStringLiteral("tonewright.hhk");
} // namespace HelpTopic

// Opens a topic of the program's help file, for example "Options.htm", in the program's own help window.
// Throws AppError when help cannot be shown; the caller lets the error reach the "Error Report" box.
void ShowHelpTopic(const QString &topic);

// The topic F1 opens for a window: the options dialog's is "Options.htm", the log window's the questions on
// failed files, any other window's (the main window, the About box) the introduction; none for the help
// window itself.
QString HelpTopicForWindow(const QWidget *window);

// Makes F1 open the help of the window in front, in every window of the program, for as long as owner lives.
// An error shows in the "Error Report" box.
void InstallHelpKey(QObject *owner);
