#include "platform/ProgramAnswer.h"

#include <QDeadlineTimer>
#include <QProcess>

#include <algorithm>

std::optional<TProgramAnswer> AskProgram(const QString &program, const QStringList &arguments, int timeoutMs,
                                         qsizetype maxBytes) {
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted(timeoutMs)) {
        return std::nullopt;
    }
    const QDeadlineTimer deadline(timeoutMs);
    TProgramAnswer answer;
    bool withinBounds = true;
    // Read as it comes, so that a program printing without end is stopped at the limit instead of filling
    // memory.
    while (process.state() != QProcess::NotRunning) {
        if (deadline.hasExpired()) {
            withinBounds = false;
            break;
        }
        const int remaining = static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1));
        // No more to read while it still runs: its output is closed, so waiting for its end buffers nothing.
        if (!process.waitForReadyRead(remaining) && process.state() != QProcess::NotRunning) {
            process.waitForFinished(remaining);
        }
        answer.Output += process.read(maxBytes + 1 - answer.Output.size());
        if (answer.Output.size() > maxBytes) {
            withinBounds = false;
            break;
        }
    }
    if (!withinBounds) {
        process.kill();
        process.waitForFinished(-1);
        return std::nullopt;
    }
    answer.Output += process.read(maxBytes + 1 - answer.Output.size());
    if (answer.Output.size() > maxBytes || process.exitStatus() != QProcess::NormalExit) {
        return std::nullopt;
    }
    answer.ExitCode = process.exitCode();
    return answer;
}
