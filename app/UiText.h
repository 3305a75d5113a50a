#pragma once

#include <QCoreApplication>
#include <QString>

#include <string>
#include <utility>

// A text the user reads: its English source, translated into the user's language each time it is read, so
// that a text defined before the translations are loaded still shows translated.
class TUiText {
public:
    // The context every such text is translated in.
    static constexpr const char *Context = "ResStr";

    constexpr TUiText(const char *source) : source_(source) {}

    QString text() const { return QCoreApplication::translate(Context, source_); }
    operator QString() const { return text(); }

    template <typename... Args> QString arg(Args &&...args) const {
        return text().arg(std::forward<Args>(args)...);
    }
    std::string toStdString() const { return text().toStdString(); }
    QString toHtmlEscaped() const { return text().toHtmlEscaped(); }
    // The English text, whatever the language.
    const char *source() const { return source_; }

private:
    const char *source_;
};
