#pragma once

#include <mutex>

// Whether the process can still open `count` more files: each port a station
// holds needs a few (the device, its lock file, its thread's wake-up), and a
// thread started without one ends the whole program. False, with errno
// EMFILE or ENFILE, when the system's limit would be reached first.
bool DescriptorsToSpare(int count);

// Held while free descriptors are counted and then taken (a port opened, a
// thread made and started), so that two threads never both count on the
// same free ones.
std::mutex &DescriptorMutex();
