// A program that starts a child and is then ended from outside while the child runs. Its arguments are the
// child's program and arguments; the child gets this program's standard input, output and error. It starts
// the child on its main thread, as the runner does, and then waits for a signal.
#include "platform/ProcessSpawn.h"

#include <QString>
#include <QStringList>

#include <unistd.h>

int main(int argc, char **argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    TProcessInfo child;
    if (SpawnProcess(arguments, STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO, TProcessPriority::ppIdle,
                     child) != 0) {
        return 1;
    }
    for (;;) {
        ::pause();
    }
}
