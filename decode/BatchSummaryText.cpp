/*
 * Builds the counts phrase by phrase in a fixed order, then merges them with the summary line.
 */
#include "decode/BatchSummaryText.h"

#include "app/ResStr.h"

#include <QStringList>

QString SummaryWithCounts(const QString &summary, const TSummaryCounts &counts) {
    QStringList parts;
    if (counts.Stopped) {
        parts << ResStr::CountDecoded.arg(counts.Decoded);
    }
    if (counts.Clipped > 0) {
        parts << ResStr::CountClipped.arg(counts.Clipped);
    }
    if (counts.Skipped > 0) {
        parts << ResStr::CountSkipped.arg(counts.Skipped);
    }
    if (counts.Failed > 0 || counts.Stopped) {
        parts << ResStr::CountFailed.arg(counts.Failed);
    }
    // With nothing to count, the summary goes back as it came, without empty brackets.
    return parts.isEmpty() ? summary : ResStr::SummaryCounts.arg(summary, parts.join(ResStr::CountSeparator));
}
