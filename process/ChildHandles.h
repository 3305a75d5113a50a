#pragma once

#include "platform/ProcessPipe.h"
#include "platform/ProcessSpawn.h"

// The pipes and the process of one running child. The child has StdIn.Read, StdOut.Write and StdErr.Write
// as its standard input, output and error; the program reads StdOut.Read and StdErr.Read and never
// writes to StdIn.Write, which stays open so that a child reading its input waits.
struct TChildHandles {
    TPipeEnds StdIn;
    TPipeEnds StdOut;
    TPipeEnds StdErr;
    TProcessInfo ProcessInfo;

    // Closes the six pipe ends, pair by pair: input, output, error.
    void ClosePipes();
    // Reaps the child unless that is done already, waiting for its end, and closes its descriptor.
    void CloseProcess();
};
