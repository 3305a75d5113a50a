#include "ui/HTMLHelp_Decl.h"

#include "app/ResStr.h"
#include "platform/AppError.h"
#include "platform/ChmLibrary.h"
#include "ui/THelpWindow.h"

#include <QPointer>

#include <optional>

namespace {

// Process-wide state, touched only from the GUI thread.
QString &libraryName() {
    static QString name = QStringLiteral("libchm.so.1");
    return name;
}

std::optional<ChmEntryPoints> &boundLibrary() {
    static std::optional<ChmEntryPoints> entryPoints;
    return entryPoints;
}

// The help window shown last; one at a time, like the viewer's own window.
QPointer<THelpWindow> &helpWindow() {
    static QPointer<THelpWindow> window;
    return window;
}

const ChmEntryPoints &bind() {
    if (!boundLibrary()) {
        ChmEntryPoints entryPoints;
        switch (BindChmLibrary(libraryName(), entryPoints)) {
        case ChmBindResult::LibraryMissing:
            throw AppError(ResStr::HelpLibraryMissing);
        case ChmBindResult::EntryPointMissing:
            throw AppError(ResStr::HelpEntryPointMissing);
        case ChmBindResult::Bound:
            boundLibrary() = entryPoints;
            break;
        }
    }
    return *boundLibrary();
}

// The window for a help file and owner: the one shown last if it fits, otherwise a new one in its place.
THelpWindow *windowFor(const ChmEntryPoints &library, const QString &helpFile, QWidget *owner) {
    QWidget *ownerWindow = owner != nullptr ? owner->window() : nullptr;
    QPointer<THelpWindow> &window = helpWindow();
    if (window && (window->parentWidget() != ownerWindow || window->HelpFile() != helpFile)) {
        delete window.data();
    }
    if (!window) {
        window = new THelpWindow(library, helpFile, ownerWindow);
    }
    return window.data();
}

} // namespace

QWidget *HtmlHelp(QWidget *owner, const QString &fileAndTopic, int command, quintptr /*data*/) {
    const ChmEntryPoints &library = bind();
    if (command != HelpCommandDisplayTopic) {
        return nullptr;
    }
    const qsizetype separator = fileAndTopic.lastIndexOf(QStringLiteral("::/"));
    const QString helpFile = separator < 0 ? fileAndTopic : fileAndTopic.left(separator);
    const QString topic = separator < 0 ? QString() : fileAndTopic.mid(separator + 3);

    THelpWindow *window = windowFor(library, helpFile, owner);
    window->ShowTopic(topic);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void SetHelpLibraryName(const QString &name) {
    libraryName() = name;
}
