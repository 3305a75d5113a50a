#pragma once

#include "app/MakerAddresses.h"

#include <QString>

// The six-line text of the "Error Report" box for an error message, lines separated by CR LF. Its second line
// names the support address, or, where the build sets none, the help's topic on support.
QString ErrorReportText(const QString &message,
                        const QString &supportAddress = BuiltMakerAddresses().Support);
