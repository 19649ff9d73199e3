# What both Windows cross builds share; each architecture's toolchain file names its target triple
# and Wine architecture, then includes this. Debian's MinGW-w64 compilers come in two thread
# models; the posix one is the one whose libstdc++ has std::thread, std::mutex and friends.
set(CMAKE_SYSTEM_NAME Windows)

set(CMAKE_C_COMPILER ${VORLENTA_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VORLENTA_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VORLENTA_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${VORLENTA_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# A stock Windows has no MinGW runtime DLLs (libgcc_s, libstdc++, libwinpthread): link them in,
# so an .exe imports nothing but the system's own DLLs. The linker would stamp each .exe with the
# time it was linked; without that stamp the same sources give the same bytes.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ -Wl,--no-insert-timestamp")

# CTest runs the programs built here under Wine, each build folder with a prefix of its own, made
# on first use.
set(CMAKE_CROSSCOMPILING_EMULATOR
  ${CMAKE_CURRENT_LIST_DIR}/wine-run ${CMAKE_BINARY_DIR}/wineprefix ${VORLENTA_WINE_ARCH})
