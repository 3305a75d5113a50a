#pragma once

#include <QString>

// The six-line text of the "Error Report" box for an error message, lines separated by CR LF.
QString ErrorReportText(const QString &message);
