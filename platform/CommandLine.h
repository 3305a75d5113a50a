#pragma once

#include <QString>
#include <QStringList>

// A child's command line is one string, as on Windows. It is never given to a shell: it is split back into
// arguments by the Windows rules (spaces and tabs separate, double quotes group, backslashes escape only
// before a double quote, "" inside quotes is a literal quote), the same rules for every argument.

// The argument in double quotes, escaped so that SplitCommandLine gives it back exactly.
QString QuoteArgument(const QString &arg);

// The arguments of a command line; a first argument names the program.
QStringList SplitCommandLine(const QString &commandLine);
