# The tools a cross build runs while it builds (the Windows icon, the web edition's strike, the
# browser tests' reference cells). A cross build cannot always run the programs it makes (a 32-bit
# Windows build on a kernel without 32-bit support has no Wine to run them in), so each tool is a
# small CMake project of its own, built apart by the build machine's own compiler from the same
# sources the programs use, with host_tool_project.cmake's settings.
include_guard(GLOBAL)
include(ExternalProject)

# Builds the tool project in SOURCE_DIR as TARGET, its program EXECUTABLE; sets <TARGET>_PROGRAM
# to the program's path. Further arguments (-DVAR=VALUE) reach the tool project's configuration.
#   vorlenta_host_tool(TARGET SOURCE_DIR EXECUTABLE [-DVAR=VALUE...])
function(vorlenta_host_tool target source_dir executable)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target})
  set(program ${dir}/${executable}${CMAKE_HOST_EXECUTABLE_SUFFIX})
  ExternalProject_Add(${target}
    SOURCE_DIR ${source_dir}
    BINARY_DIR ${dir}
    CMAKE_ARGS
      -DCMAKE_BUILD_TYPE=Release
      -DVORLENTA_SOURCE_DIR=${PROJECT_SOURCE_DIR}
      -DVORLENTA_WARNINGS_AS_ERRORS=${VORLENTA_WARNINGS_AS_ERRORS}
      ${ARGN}
    # The tool's own build notices when its sources change.
    BUILD_ALWAYS TRUE
    BUILD_BYPRODUCTS ${program}
    INSTALL_COMMAND "")
  set(${target}_PROGRAM ${program} PARENT_SCOPE)
endfunction()
