#include "toolkit/runtime_startup.h"

#include <malloc.h>

#include <clocale>

namespace toolkit {

void StartUpRuntime() {
  // Only messages and their character set: number formatting stays in the C locale.
  std::setlocale(LC_MESSAGES, "");
  std::setlocale(LC_CTYPE, "");
  // 32 MiB is the largest mmap threshold glibc accepts on 64-bit systems; blocks below it come
  // from the heap, and the heap is only trimmed once 128 MiB at its top are free.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 128 << 20);
}

}  // namespace toolkit
