#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

// A short question to another program: run it without any shell, wait a bounded time for its end and keep a
// bounded amount of its standard output (standard error is dropped).

struct TProgramAnswer {
    int ExitCode = 0;
    QByteArray Output;
};

// Runs program with arguments and gives its exit code and output when it ended by itself within timeoutMs
// having printed at most maxBytes; nothing when it cannot be started, was ended by a signal, took longer or
// printed more (it is then killed and waited for).
std::optional<TProgramAnswer> AskProgram(const QString &program, const QStringList &arguments, int timeoutMs,
                                         qsizetype maxBytes);
