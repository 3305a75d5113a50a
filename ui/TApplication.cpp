/*
 * Brings exceptions from event handlers and guarded work to one report: Guarded catches them and
 * takes out the message, then reportException passes it to the installed hook or, with none
 * installed, to the default box.
 */
#include "ui/TApplication.h"

#include "app/DialogCodes.h"
#include "app/ErrorReport.h"
#include "app/ResStr.h"
#include "platform/AppError.h"
#include "ui/MessageDialogs.h"

#include <cstdio>

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv) {}

TApplication *TApplication::instance() {
    // The cast gives null when there is no application object or it is of another class, so
    // callers test the result.
    return qobject_cast<TApplication *>(QCoreApplication::instance());
}

bool TApplication::notify(QObject *receiver, QEvent *event) {
    // Stays false when the handler throws, so Qt is told that the event was not handled.
    bool handled = false;
    Guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

void TApplication::reportException(const QString &message) {
    if (OnException) {
        OnException(message);
    } else {
        ShowErrorReport(message);
    }
}

void TApplication::ShowErrorReport(const QString &message) {
    // A copy on the console (or the session's journal) outlives the box, for bug reports and unattended runs.
    std::fprintf(stderr, "Tonewright: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
    ShowMessageBox(ErrorReportText(message), ResStr::ErrorReportCaption, MB_OK | MB_ICONHAND);
}

void TApplication::Guarded(const std::function<void()> &work) {
    QString message;
    try {
        work();
        return;
    } catch (const AppError &error) {
        message = error.message();
    } catch (const std::exception &error) {
        message = QString::fromLocal8Bit(error.what());
    }
    if (TApplication *app = instance()) {
        app->reportException(message);
    }
}
