#pragma once

#include <QString>

#include <exception>

// The program's one error type: a message for the user. Whatever no handler catches is shown in the
// "Error Report" box and the program goes on.
class AppError : public std::exception {
public:
    explicit AppError(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}
    const QString &message() const { return message_; }
    const char *what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};
