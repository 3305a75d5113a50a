#include "app/AppPaths.h"
#include "app/CommandLineHelp.h"
#include "app/DialogCodes.h"
#include "app/HandOverOutcome.h"
#include "app/ResStr.h"
#include "app/StartupSwitches.h"
#include "app/UiLanguages.h"
#include "instance/ClipboardFiles.h"
#include "instance/SingleInstance.h"
#include "platform/AppError.h"
#include "program/Program.h"
#include "program/Translations.h"
#include "ui/MessageDialogs.h"
#include "ui/TApplication.h"
#include "ui/TFormMain.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

namespace {

void printError(const QString &message) {
    std::fprintf(stderr, "Tonewright: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
}

// The folder the settings file lies in, as one name for all the ways of reaching it.
QString settingsFolder() {
    const QFileInfo folder(QFileInfo(ProgramPaths().settingsFile()).absolutePath());
    const QString canonical = folder.canonicalFilePath();
    return canonical.isEmpty() ? folder.absoluteFilePath() : canonical;
}

QString environment(const char *name) {
    return qEnvironmentVariable(name);
}

// Without a session bus the first look for one (Qt's accessibility bridge looks as the first widget is
// built) would have the D-Bus library start a bus daemon of its own, which nothing else could reach. An
// address that names no bus stops that: the program needs no bus, and what it starts inherits the address.
void disableBusAutolaunch() {
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    }
}

} // namespace

int main(int argc, char *argv[]) {
    // "--version" and "--help" print and end before anything opens a window, needs a display or looks for a
    // running program.
    if (argc > 1 && CommandLineHelpText(argv[1])) {
        const QCoreApplication console(argc, argv);
        const TTranslations translations(UiLanguages(environment));
        std::fputs(CommandLineHelpText(argv[1])->c_str(), stdout);
        return 0;
    }
    disableBusAutolaunch();
    TApplication app(argc, argv);
    const TTranslations translations(UiLanguages(environment));
    SetProgramPaths(AppPaths::forProgram(QCoreApplication::applicationFilePath()));
    ProgramPaths().createUserFolders();
    const QStringList arguments = QCoreApplication::arguments().mid(1);

    // A program already running on the same settings folder takes this start's work, and this start ends
    // with what became of it. "-C" and "-c" hand over this start's clipboard (the application object exists
    // to read it): the running program may show on another display.
    TSingleInstance instance(TSingleInstance::SocketPath(TSingleInstance::RuntimeFolder(), settingsFolder()));
    try {
        const TStartupSwitches switches = ParseStartupSwitches(arguments, QDir::currentPath());
        bool filesGiven = !switches.Paths.isEmpty();
        const std::optional<THandOverOutcome> outcome = instance.HandOverOrListen(switches, [&filesGiven] {
            QStringList files = ClipboardFiles(QGuiApplication::clipboard()->text(), QDir::currentPath());
            filesGiven = filesGiven || !files.isEmpty();
            return files;
        });
        if (outcome) {
            const int status = HandOverExitStatus(*outcome, switches.DecodeAtOnce);
            const QString report = HandOverReport(*outcome, switches.DecodeAtOnce, filesGiven);
            if (status == ExitQueued) {
                std::printf("%s\n", report.toLocal8Bit().constData());
            } else {
                printError(report);
            }
            return status;
        }
    } catch (const AppError &error) {
        printError(error.message());
        ShowMessageBox(error.message(), ResStr::AppTitle, MB_OK | MB_ICONHAND);
        return ExitFailure;
    }
    if (!instance.Warning().isEmpty()) {
        printError(instance.Warning());
    }

    // The window shows itself once the message loop runs, then restores the list.
    TProgram program(arguments);
    QObject::connect(&instance, &TSingleInstance::requestReceived, &program.Window(),
                     [&program, &instance](const TStartupSwitches &request, quint64 id) {
                         const auto answer = [&instance, id](THandOverOutcome outcome) {
                             instance.Answer(id, outcome);
                         };
                         TApplication::Guarded([&] { program.AcceptHandOver(request, answer); });
                     });
    return TApplication::exec();
}
