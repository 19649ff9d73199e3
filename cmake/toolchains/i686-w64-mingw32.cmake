# 32-bit Windows, cross-built with Debian's MinGW-w64 and run under Debian's wine32 (an i386
# package, so the kernel must be able to run 32-bit x86 programs).
set(CMAKE_SYSTEM_PROCESSOR x86)
set(VORLENTA_MINGW_TRIPLE i686-w64-mingw32)
set(VORLENTA_WINE_ARCH win32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
