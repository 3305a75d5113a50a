/*
 * Releases a child's pipe ends and its process, reaping before closing.
 */
#include "process/ChildHandles.h"

void TChildHandles::ClosePipes() {
    ClosePipe(StdIn);
    ClosePipe(StdOut);
    ClosePipe(StdErr);
}

void TChildHandles::CloseProcess() {
    ReapProcess(ProcessInfo);
    ::CloseProcess(ProcessInfo);
}
