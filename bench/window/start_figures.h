#pragma once
// How fast a program's window appears, and what it costs while it waits: measured from outside,
// as the X server sees the window mapped and as the kernel counts the process's processor time.

#include <string>
#include <vector>

// Starts each of `programs` (a bare name is one of this build's, else a path) `rounds` times on the
// display DISPLAY names, taking turns so that whatever else the machine does weighs on all of them
// alike, and prints for each the time from fork to its window being mapped (median and best) and
// its median's ratio to the first program's.
void PrintStartFigures(const std::vector<std::string>& programs, int rounds);

// Starts `program` once on the display DISPLAY names and prints the processor time it uses over
// three idle seconds.
void PrintIdleFigures(const std::string& program);
