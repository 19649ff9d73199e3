# The tools the build runs while it builds: the Windows icon, the web edition's strike and app
# files, the browser tests' reference cells, the programs' facts. They run on the build machine,
# which a cross build's programs are not made for, and a cross build cannot always run what it
# makes (a 32-bit Windows build on a kernel without 32-bit support has no Wine to run it in). So in
# a cross build each tool is built apart, by the build machine's own compiler, as the small project
# host_tool/ from the same sources the programs use; a build for its own machine makes it as one
# of its programs.
include_guard(GLOBAL)
include(ExternalProject)
include(${CMAKE_CURRENT_LIST_DIR}/host_tool_target.cmake)

# Makes the program EXECUTABLE for the build machine from SOURCES (relative to the top of the tree),
# with the packages find_package finds, the libraries it links (their targets) and NAME=VALUE
# macros of string literals. Sets <TARGET>_PROGRAM to the program's path and <TARGET>_DEPENDS to
# what a command that runs it depends on.
#   vorlenta_host_tool(TARGET EXECUTABLE SOURCES file... [PACKAGES package...]
#                      [LIBRARIES target...] [STRINGS NAME=VALUE...])
function(vorlenta_host_tool target executable)
  cmake_parse_arguments(PARSE_ARGV 2 tool "" "" "SOURCES;PACKAGES;LIBRARIES;STRINGS")
  if(NOT tool_SOURCES OR tool_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "vorlenta_host_tool(${target}): SOURCES, and nothing but its keywords")
  endif()
  if(NOT CMAKE_CROSSCOMPILING)
    set(VORLENTA_SOURCE_DIR ${PROJECT_SOURCE_DIR})
    vorlenta_host_tool_target(${executable} "${tool_SOURCES}" "${tool_PACKAGES}"
      "${tool_LIBRARIES}" "${tool_STRINGS}")
    set(${target}_PROGRAM $<TARGET_FILE:${executable}> PARENT_SCOPE)
    set(${target}_DEPENDS ${executable} PARENT_SCOPE)
    return()
  endif()
  # The tool's own build, for the build machine, beside the cross build's files.
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}-host)
  set(program ${dir}/${executable}${CMAKE_HOST_EXECUTABLE_SUFFIX})
  ExternalProject_Add(${target}
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/cmake/host_tool
    BINARY_DIR ${dir}
    CMAKE_ARGS
      -DCMAKE_BUILD_TYPE=Release
      -DVORLENTA_WARNINGS_AS_ERRORS=${VORLENTA_WARNINGS_AS_ERRORS}
    # The cache keeps the lists whole.
    CMAKE_CACHE_ARGS
      -DVORLENTA_SOURCE_DIR:PATH=${PROJECT_SOURCE_DIR}
      -DVORLENTA_TOOL:STRING=${executable}
      -DVORLENTA_TOOL_SOURCES:STRING=${tool_SOURCES}
      -DVORLENTA_TOOL_PACKAGES:STRING=${tool_PACKAGES}
      -DVORLENTA_TOOL_LIBRARIES:STRING=${tool_LIBRARIES}
      -DVORLENTA_TOOL_STRINGS:STRING=${tool_STRINGS}
    # The tool's own build notices when its sources change.
    BUILD_ALWAYS TRUE
    BUILD_BYPRODUCTS ${program}
    INSTALL_COMMAND "")
  set(${target}_PROGRAM ${program} PARENT_SCOPE)
  set(${target}_DEPENDS ${target} ${program} PARENT_SCOPE)
endfunction()
