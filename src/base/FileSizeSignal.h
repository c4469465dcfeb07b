#pragma once

// Under a file size limit (ulimit -f) the system ends a process whose write
// passes the limit with the signal SIGXFSZ, at once and without a message:
// a write to a radio would stop after a few channels, half-programmed, and a
// file being replaced would leave its unfinished copy behind. Ignored, the
// signal turns into a write that fails with EFBIG, which every writer
// reports as any failed write (a trace turns itself off and says so, a
// replaced file keeps its old content). Called first thing in main by each
// program; does nothing where the signal does not exist.
void IgnoreFileSizeSignal();
