#include "app/ErrorReport.h"

#include "app/ResStr.h"

#include <QStringList>

QString ErrorReportText(const QString &message) {
    const QStringList lines{
        QString::fromUtf8(ResStr::ErrorReportLine1),
        QString::fromUtf8(ResStr::ErrorReportLine2).arg(QString::fromUtf8(ResStr::SupportEMail)),
        QString(),
        message,
        QString(),
        QString::fromUtf8(ResStr::ErrorReportLine6),
    };
    return lines.join(QStringLiteral("\r\n"));
}
