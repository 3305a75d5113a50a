#pragma once

#include <QApplication>

#include <functional>

// The application object. No exception may cross Qt's event loop: every one that escapes an event handler
// is handed to the exception hook, which shows the "Error Report" box; the program then goes on.
class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // Installed by the main window at creation; until then errors go to the default report.
    std::function<void(const QString &message)> OnException;

    static TApplication *instance();

    // Shows the "Error Report" box for a message, owned by the active window.
    static void ShowErrorReport(const QString &message);

    // Runs work and reports whatever it throws, for code that runs outside an event handler.
    static void Guarded(const std::function<void()> &work);

private:
    void reportException(const QString &message);
};
