#pragma once
// How fast a program's window appears, and what it costs while it waits: measured from outside,
// as the X server sees the window mapped and as the kernel counts the process's processor time.

#include <string>

// Starts `program` a few times on `display_name` and prints the time from start to its window
// being mapped, then the processor time one instance uses over three idle seconds.
void PrintStartAndIdleFigures(const std::string& display_name, const std::string& program);
