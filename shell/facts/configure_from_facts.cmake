# Configures one file, at build time, with what shell/program.h says of a program, or of the
# edition's programs all together:
#   cmake -DPROGRAM_FACTS=<program_facts> -DPROGRAM=<name>|--edition -DBUILT=<the build's programs>
#         -DIN=<file>.in... -DOUT=<file> [-DCRLF=ON] [-DTEXTS=<VAR>=<file>...] [-DPHRASES=<file>]
#         [-DSAMPLE_PHOTO=<the photograph the build ships>] [-D<VAR>=<value>...]
#         -P configure_from_facts.cmake
# IN, its templates one after the other, has its @VAR@ take the values program_facts prints, those
# given with -D, for TEXTS the text of each file named (a licence, say), and what the script
# PHRASES sets from the facts: a paper's own wording of them. A paper of the edition names its programs by a pattern written once:
#   @PROGRAMS[<text>|<between>|<before the last>]@
# is <text> once a program, in program.h's order, each % in it the program's name and each %{KEY}
# its PROGRAM_<name>_<KEY>: @PROGRAMS[%.exe|, | or ]@ is "vorlenta5.exe or vorlenta4.exe". Lines
# between a line @EACH_PROGRAM@ and a line @END_EACH_PROGRAM@, which hold no @, come once a program
# so too. With CRLF every line of OUT ends in CR LF, as Notepad has always read text files.

# <each> once a program, as @PROGRAMS[<each>|<between>|<last>]@ has it, into OUT: for the patterns,
# and for a PHRASES script that words something over all the programs.
function(programs_named out each between last)
  list(LENGTH PROGRAMS count)
  set(named "")
  set(index 0)
  foreach(name IN LISTS PROGRAMS)
    math(EXPR index "${index} + 1")
    if(index EQUAL count AND count GREATER 1)
      string(APPEND named "${last}")
    elseif(index GREATER 1)
      string(APPEND named "${between}")
    endif()
    set(one "${each}")
    while(one MATCHES "%{([A-Z_]+)}")
      if(NOT DEFINED PROGRAM_${name}_${CMAKE_MATCH_1})
        message(FATAL_ERROR "${IN}: no ${CMAKE_MATCH_1} for ${name}")
      endif()
      string(REPLACE "${CMAKE_MATCH_0}" "${PROGRAM_${name}_${CMAKE_MATCH_1}}" one "${one}")
    endwhile()
    string(REPLACE "%" "${name}" one "${one}")
    string(APPEND named "${one}")
  endforeach()
  set(${out} "${named}" PARENT_SCOPE)
endfunction()

execute_process(
  COMMAND ${PROGRAM_FACTS} ${PROGRAM} ${BUILT}
  OUTPUT_VARIABLE facts
  COMMAND_ERROR_IS_FATAL ANY)
cmake_language(EVAL CODE "${facts}")
# The sample photograph the build ships (SAMPLE_PHOTO, when given) is the one the programs open.
if(SAMPLE_PHOTO)
  cmake_path(GET SAMPLE_PHOTO FILENAME sample)
  if(NOT sample STREQUAL PHOTO_FILE_NAME)
    message(FATAL_ERROR "the build ships ${sample} as the sample photograph, and the programs "
      "open ${PHOTO_FILE_NAME}")
  endif()
endif()
if(PHRASES)
  include(${PHRASES})
endif()

foreach(named IN LISTS TEXTS)
  string(REGEX MATCH "^([A-Za-z_0-9]+)=(.+)$" _ "${named}")
  file(READ ${CMAKE_MATCH_2} ${CMAKE_MATCH_1})
endforeach()

# IN may be several templates, one after the other.
set(text "")
foreach(template IN LISTS IN)
  file(READ ${template} part)
  string(APPEND text "${part}")
endforeach()
if(PROGRAM STREQUAL "--edition")
  while(text MATCHES "@PROGRAMS\\[([^]|]*)\\|([^]|]*)\\|([^]|]*)\\]@")
    set(placeholder "${CMAKE_MATCH_0}")
    programs_named(named "${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}" "${CMAKE_MATCH_3}")
    string(REPLACE "${placeholder}" "${named}" text "${text}")
  endwhile()
  while(text MATCHES "@EACH_PROGRAM@\n([^@]*)@END_EACH_PROGRAM@\n")
    set(placeholder "${CMAKE_MATCH_0}")
    programs_named(named "${CMAKE_MATCH_1}" "" "")
    string(REPLACE "${placeholder}" "${named}" text "${text}")
  endwhile()
endif()
if(text MATCHES "@PROGRAMS\\[|@EACH_PROGRAM@|@END_EACH_PROGRAM@")
  message(FATAL_ERROR "${IN}: a @PROGRAMS[...]@ that is not <text>|<between>|<before the last>, "
    "an @EACH_PROGRAM@ block unclosed or with an @ in it, or either in a program's own file")
endif()

string(CONFIGURE "${text}" text @ONLY)
# Every line alike, a licence's own lines too.
string(REPLACE "\r\n" "\n" text "${text}")
if(CRLF)
  string(REPLACE "\n" "\r\n" text "${text}")
endif()
# Written each time, so that the build sees the file made.
file(WRITE ${OUT} "${text}")
