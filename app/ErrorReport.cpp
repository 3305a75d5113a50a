#include "app/ErrorReport.h"

#include "app/ResStr.h"

#include <QStringList>

QString ErrorReportText(const QString &message) {
    const QStringList lines{
        ResStr::ErrorReportLine1,
        ResStr::ErrorReportLine2.arg(ResStr::SupportEMail),
        QString(),
        message,
        QString(),
        ResStr::ErrorReportLine6,
    };
    return lines.join(QStringLiteral("\r\n"));
}
