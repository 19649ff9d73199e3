# 64-bit Windows, cross-built with Debian's MinGW-w64 and run under Debian's wine64.
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(VORLENTA_MINGW_TRIPLE x86_64-w64-mingw32)
set(VORLENTA_WINE_ARCH win64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
