#pragma once

// Anonymous pipes between the program and a child. Functions that can fail return 0 or the system error
// code (errno) of the failed call.

// Both ends of one pipe; -1 marks a closed end.
struct TPipeEnds {
    int Read = -1;
    int Write = -1;
};

// Creates a pipe whose ends are closed in every program this one starts, unless handed over on purpose.
int CreatePipe(TPipeEnds &ends);

// Closes each open end, read end first, and marks it closed.
void ClosePipe(TPipeEnds &ends);

// Stores in count how many bytes wait in the pipe behind readEnd, without reading them.
int PeekPipe(int readEnd, int &count);

// Reads at most size bytes that are known to be waiting; count receives the number read.
int ReadPipe(int readEnd, char *buffer, int size, int &count);
