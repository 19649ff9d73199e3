# A paper configured from the edition's facts as configure_from_facts.cmake writes it: its programs
# named by one pattern or one block of lines, the facts and the texts given filled in, every line ended alike; and a
# pattern it cannot read refused.
#   cmake -DPROGRAM_FACTS=<program_facts> -DSCRIPT=<configure_from_facts.cmake> -DWORK=<folder>
#         -P facts_file_test.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/licence.txt "Licence, line one.\nLine two.\n")

function(configured name template crlf result_var)
  file(WRITE ${WORK}/${name}.in "${template}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DPROGRAM_FACTS=${PROGRAM_FACTS} -DPROGRAM=--edition
      "-DBUILT=vorlenta4;vorlenta5" -DIN=${WORK}/${name}.in -DOUT=${WORK}/${name} -DCRLF=${crlf}
      -DTEXTS=LICENCE=${WORK}/licence.txt -DVERSION=9.8 -P ${SCRIPT}
    RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
  if(failed)
    set(${result_var} FAILED PARENT_SCOPE)
  else()
    file(READ ${WORK}/${name} text HEX)
    set(${result_var} ${text} PARENT_SCOPE)
  endif()
endfunction()

function(expect name template crlf expected)
  configured(${name} "${template}" ${crlf} text)
  string(HEX "${expected}" expected_hex)
  if(NOT text STREQUAL expected_hex)
    if(NOT text STREQUAL "FAILED")
      file(READ ${WORK}/${name} text)
    endif()
    message(SEND_ERROR "${name}: expected\n[${expected}]\ngot\n[${text}]")
  endif()
endfunction()

expect(names
  "Start @PROGRAMS[%.exe|, | or ]@; @PROGRAMS[\"%\"|, | and ]@ in the menu.\n" OFF
  "Start vorlenta5.exe or vorlenta4.exe; \"vorlenta5\" and \"vorlenta4\" in the menu.\n")
expect(facts
  "vorlenta @VERSION@: row @STOP_ROW@, @PHOTO_FILE_NAME@; @PROGRAM_vorlenta4_FIXED_AREA@.\n" OFF
  "vorlenta 9.8: row 400, Quarvelinoth.bmp; 1024 x 768.\n")
expect(block "<list>\n@EACH_PROGRAM@\n  <item id=\"%\"/>\n@END_EACH_PROGRAM@\n</list>\n" OFF
  "<list>\n  <item id=\"vorlenta5\"/>\n  <item id=\"vorlenta4\"/>\n</list>\n")
expect(crlf "Notes\n@LICENCE@End\n" ON
  "Notes\r\nLicence, line one.\r\nLine two.\r\nEnd\r\n")

configured(unread "@PROGRAMS[%.exe, or]@\n" OFF text)
if(NOT text STREQUAL "FAILED")
  message(SEND_ERROR "a @PROGRAMS[...]@ without its separators was configured")
endif()
