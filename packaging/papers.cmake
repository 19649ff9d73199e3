# The Windows and web editions' papers' wording of the programs' facts (PHRASES of
# shell/facts/configure_from_facts.cmake, run once program_facts has set them).

# What each montage is laid out for, in a README's sentence and in a shortcut's description.
foreach(name IN LISTS PROGRAMS)
  set(area "${PROGRAM_${name}_FIXED_AREA}")
  if("${area}" STREQUAL "")
    set(PROGRAM_${name}_AREA "follows the window's size")
    set(PROGRAM_${name}_DESCRIPTION "following the window's size")
  else()
    set(PROGRAM_${name}_AREA "lays its montage out for a ${area} screen")
    set(PROGRAM_${name}_DESCRIPTION "laid out for ${area}")
  endif()
endforeach()

# The photograph's notes go beside it under its name.
get_filename_component(PHOTO_NOTES_FILE_NAME ${PHOTO_FILE_NAME} NAME_WE)
string(APPEND PHOTO_NOTES_FILE_NAME .txt)

# A heading over its underline of <line>, as long as the heading.
function(underlined out heading line)
  string(LENGTH "${heading}" length)
  string(REPEAT "${line}" ${length} underline)
  set(${out} "${heading}\n${underline}" PARENT_SCOPE)
endfunction()

# The copyright's headings: the edition's (EDITION, given), what is ours (all but NOT_OURS, given),
# the photograph's and, where the edition carries the form's face, the face's.
underlined(COPYRIGHT_TITLE "vorlenta for ${EDITION}: copyright and licences" "=")
underlined(OURS_HEADING "Everything in this folder but ${NOT_OURS}" "-")
underlined(PHOTO_HEADING "The sample photograph, ${PHOTO_FILE_NAME}" "-")
programs_named(glyphs "%.wasm" ", " ", ")
underlined(FACE_HEADING "The form's face: sserife.ttf and the glyphs in ${glyphs}" "-")
