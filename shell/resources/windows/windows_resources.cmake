# The two programs' Windows resources, compiled by windres: the main icon in both, made at build
# time from the icon data the programs already carry, and in vorlenta5 the manifest and the
# version block. vorlenta_windows_resources(<program>) adds <program>.rc.in from this folder.
include_guard(GLOBAL)
include(${PROJECT_SOURCE_DIR}/cmake/host_tool.cmake)

set(VORLENTA_WINDOWS_RESOURCES ${CMAKE_CURRENT_LIST_DIR})

# The generator runs on the build machine.
vorlenta_host_tool(vorlenta_icon_tool icon_ico
  SOURCES
    shell/resources/icon_ico_main.cpp
    shell/resources/main_icon.cpp
    shell/resources/sixteen_colour_icon.cpp
    shell/resources/xpm_pixels.cpp)
set(_icon_tool ${vorlenta_icon_tool_PROGRAM})

set(VORLENTA_MAIN_ICON ${CMAKE_CURRENT_BINARY_DIR}/vorlenta.ico)
add_custom_command(
  OUTPUT ${VORLENTA_MAIN_ICON}
  COMMAND ${_icon_tool} ${VORLENTA_MAIN_ICON}
  DEPENDS ${vorlenta_icon_tool_DEPENDS}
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
