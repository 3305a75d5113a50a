/*
 * Joins the fixed lines of the error box, with empty strings as the blank lines that set the
 * message apart.
 */
#include "app/ErrorReport.h"

#include "app/ResStr.h"

#include <QStringList>

QString ErrorReportText(const QString &message, const QString &supportAddress) {
    const QStringList lines{
        ResStr::ErrorReportLine1,
        supportAddress.isEmpty() ? ResStr::ErrorReportLine2Help.text()
                                 : ResStr::ErrorReportLine2.arg(supportAddress),
        QString(),
        message,
        QString(),
        ResStr::ErrorReportLine6,
    };
    return lines.join(QStringLiteral("\r\n"));
}
