# What every host tool's project (host_tool.cmake) builds with: the main build's language and its
# warnings, errors when the main build makes them errors.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

option(VORLENTA_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)
add_compile_options(-Wall -Wextra -Wshadow)
if(VORLENTA_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()
