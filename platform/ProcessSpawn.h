#pragma once

#include <QStringList>

#include <cstdint>
#include <initializer_list>
#include <sys/types.h>

// Priority class of a child. On Linux: ppIdle runs it under SCHED_IDLE (nice 19 where that is refused),
// ppNormal, ppHigh and ppRealtime give it the nice values 0, -10 and -20, or the nearest the user may set;
// ppDefault leaves it as this program runs. Real-time scheduling is never used.
enum class TProcessPriority : uint8_t { ppDefault, ppIdle, ppNormal, ppHigh, ppRealtime };

// A started child: a descriptor that becomes readable when it ends, and its process id until it is reaped.
struct TProcessInfo {
    int ProcessFd = -1;
    pid_t ProcessId = 0;
};

// How a child ended. All zero when that could not be learned.
struct TChildExit {
    bool Exited = false; // it ended by itself (returned from main or called exit); Code is its exit code
    int Code = 0;
    int Signal = 0; // the signal that ended it otherwise, e.g. SIGKILL after KillProcess
};

// Starts a program without any shell. arguments[0] names the program: a name holding '/' is its path
// (relative to the current folder unless rooted), a bare name is looked up in the folders of PATH only.
// The child gets the given descriptors as its standard input, output and error and no other descriptor,
// default signal handling, this program's environment and current folder. The child is killed (SIGKILL) when
// the thread that started it ends, so a child started on the main thread never outlives this program, even
// when it is killed. Returns 0 or the system error code; a program that does not exist gives ENOENT (2).
int SpawnProcess(const QStringList &arguments, int stdIn, int stdOut, int stdErr, TProcessPriority priority,
                 TProcessInfo &process);

// The same setup for a child that QProcess starts, called in the child before its exec (through
// QProcess::setChildProcessModifier): it ends with this program, as one SpawnProcess starts, and runs at the
// given priority. parent is this program's process id, read before the start. Only system calls.
void SetUpChildOfThisProgram(TProcessPriority priority, pid_t parent);

// Waits at most timeoutMs for the child to end, or less when input arrives on one of wakeOnInput; true once
// the child has ended.
bool WaitForProcessEnd(int processFd, int timeoutMs, std::initializer_list<int> wakeOnInput = {});

// Ends the child at once (SIGKILL). Signals through the descriptor, so that a process id that has already
// been freed and reused never receives the signal. Returns 0 or the system error code.
int KillProcess(int processFd);

// Waits until the child has ended, frees its process id (ProcessId becomes 0) and tells how it ended.
TChildExit ReapProcess(TProcessInfo &process);

// Closes the child's descriptor. Reap the child first, or it stays behind as a zombie.
void CloseProcess(TProcessInfo &process);
