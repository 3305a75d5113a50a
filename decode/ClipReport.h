#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// The decoder's report of samples it had to clip into an integer format:
// "clipped N samples, peak P dBFS", N a whole number, P a signed decimal number of dB.
struct TClipReport {
    int64_t Samples = 0;
    QString Peak; // as printed, e.g. "+1.2"

    bool operator==(const TClipReport &) const = default;
};

// The report a line of decoder output gives, or nothing for any other line.
std::optional<TClipReport> ReadClipLine(QStringView line);

// The log line for a decoded input whose report counts clipped samples, the number grouped as the locale
// groups it.
QString ClipLogLine(const QString &input, const TClipReport &report);
