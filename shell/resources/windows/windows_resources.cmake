# The two programs' Windows resources, compiled by windres: the main icon in both, made at build
# time from the icon data the programs already carry, and in vorlenta5 the manifest and the
# version block. vorlenta_windows_resources(<program>) adds <program>.rc.in from this folder.
include_guard(GLOBAL)
include(ExternalProject)

set(VORLENTA_WINDOWS_RESOURCES ${CMAKE_CURRENT_LIST_DIR})

# The generator runs on the build machine (see icon_tool/CMakeLists.txt for why).
set(_icon_tool_dir ${CMAKE_CURRENT_BINARY_DIR}/icon_tool)
set(_icon_tool ${_icon_tool_dir}/icon_ico${CMAKE_HOST_EXECUTABLE_SUFFIX})
ExternalProject_Add(vorlenta_icon_tool
  SOURCE_DIR ${VORLENTA_WINDOWS_RESOURCES}/icon_tool
  BINARY_DIR ${_icon_tool_dir}
  CMAKE_ARGS
    -DCMAKE_BUILD_TYPE=Release
    -DVORLENTA_SOURCE_DIR=${PROJECT_SOURCE_DIR}
    -DVORLENTA_WARNINGS_AS_ERRORS=${VORLENTA_WARNINGS_AS_ERRORS}
  # The tool's own build notices when the icon data change.
  BUILD_ALWAYS TRUE
  BUILD_BYPRODUCTS ${_icon_tool}
  INSTALL_COMMAND "")

set(VORLENTA_MAIN_ICON ${CMAKE_CURRENT_BINARY_DIR}/vorlenta.ico)
add_custom_command(
  OUTPUT ${VORLENTA_MAIN_ICON}
  COMMAND ${_icon_tool} ${VORLENTA_MAIN_ICON}
  DEPENDS ${_icon_tool} vorlenta_icon_tool
  COMMENT "Windows icon file from the programs' icon data")
# One target makes the icon for both programs, so two programs built in parallel never write it
# at once.
add_custom_target(vorlenta_main_icon DEPENDS ${VORLENTA_MAIN_ICON})

function(vorlenta_windows_resources program)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${program}.rc)
  configure_file(${VORLENTA_WINDOWS_RESOURCES}/${program}.rc.in ${rc} @ONLY)
  target_sources(${program} PRIVATE ${rc})
  # windres reads the files a script names, which CMake's scan of the script does not see.
  set(inputs ${VORLENTA_MAIN_ICON})
  if(EXISTS ${VORLENTA_WINDOWS_RESOURCES}/${program}.manifest)
    list(APPEND inputs ${VORLENTA_WINDOWS_RESOURCES}/${program}.manifest)
  endif()
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${inputs}")
  add_dependencies(${program} vorlenta_main_icon)
endfunction()
