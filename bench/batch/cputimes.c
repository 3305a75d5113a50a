/* Runs a command and prints the processor time its process used itself (all its threads) and the time of the
 * children it waited for, in seconds, as "OWN CHILDREN" on standard output. Both are read from the process's
 * /proc entry after it has ended and before it is reaped (waitid with WNOWAIT keeps it a zombie), so they are
 * exact: no sampling misses the last moments of the process or of its last children.
 *
 * Usage: cputimes PIDFILE COMMAND [ARGUMENT...]
 * The command's process ID is written to PIDFILE as soon as it runs. Exits with the command's exit code. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char **argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: cputimes PIDFILE COMMAND [ARGUMENT...]\n");
        return 2;
    }
    const pid_t child = fork();
    if (child < 0) {
        perror("fork");
        return 2;
    }
    if (child == 0) {
        execvp(argv[2], argv + 2);
        perror(argv[2]);
        _exit(127);
    }
    FILE *pidFile = fopen(argv[1], "w");
    if (pidFile == NULL || fprintf(pidFile, "%d\n", (int)child) < 0 || fclose(pidFile) != 0) {
        perror(argv[1]);
        return 2;
    }
    siginfo_t info;
    if (waitid(P_PID, (id_t)child, &info, WEXITED | WNOWAIT) != 0) {
        perror("waitid");
        return 2;
    }
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/stat", (int)child);
    FILE *stat = fopen(path, "r");
    char line[4096];
    if (stat == NULL || fgets(line, sizeof line, stat) == NULL) {
        perror(path);
        return 2;
    }
    fclose(stat);
    /* The fields after the name (which may hold spaces and parentheses) start after its last ")": the 12th to
     * the 15th of them are utime, stime, cutime and cstime. */
    const char *fields = strrchr(line, ')');
    unsigned long long utime = 0, stime = 0;
    long long cutime = 0, cstime = 0;
    if (fields == NULL || sscanf(fields + 1, " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu %lld %lld",
                                 &utime, &stime, &cutime, &cstime) != 4) {
        fprintf(stderr, "cannot read %s\n", path);
        return 2;
    }
    const double ticks = (double)sysconf(_SC_CLK_TCK);
    printf("%.3f %.3f\n", (double)(utime + stime) / ticks, (double)(cutime + cstime) / ticks);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
