# The compiler's warnings, for our own code alone. They are no usage requirement: GoogleTest's
# sources, which the Windows build compiles, are not ours to fix, windres reads the resource
# scripts and refuses them, and nothing that links our libraries should inherit them. So every
# library and program made in one of our folders links them PRIVATE, when the top folder is done
# and every target exists: a target added later cannot be left out.
include_guard(GLOBAL)

add_library(vorlenta_warnings INTERFACE)
set(_vorlenta_warnings -Wall -Wextra -Wshadow)
if(VORLENTA_WARNINGS_AS_ERRORS)
  list(APPEND _vorlenta_warnings -Werror)
endif()
target_compile_options(vorlenta_warnings INTERFACE "$<$<COMPILE_LANGUAGE:CXX>:${_vorlenta_warnings}>")

function(_vorlenta_warn_targets_in directory)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY)$")
      target_link_libraries(${target} PRIVATE vorlenta_warnings)
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    # GoogleTest's folder is added from ours but lies outside it.
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${subdirectory} ours)
    if(ours)
      _vorlenta_warn_targets_in(${subdirectory})
    endif()
  endforeach()
endfunction()

cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR}
  CALL _vorlenta_warn_targets_in ${PROJECT_SOURCE_DIR})
