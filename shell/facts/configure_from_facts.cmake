# Configures one file, at build time, with what shell/program.h says of a program:
#   cmake -DPROGRAM_FACTS=<program_facts> -DPROGRAM=<name> -DBUILT=<the build's programs>
#         -DIN=<file>.in -DOUT=<file> [-D<VAR>=<value>...] -P configure_from_facts.cmake
# IN's @VAR@ take the values program_facts prints for PROGRAM and those given with -D.
execute_process(
  COMMAND ${PROGRAM_FACTS} ${PROGRAM} ${BUILT}
  OUTPUT_VARIABLE facts
  COMMAND_ERROR_IS_FATAL ANY)
cmake_language(EVAL CODE "${facts}")
configure_file(${IN} ${OUT} @ONLY)
# configure_file leaves a file whose text has not changed as it was; the build must see it made.
file(TOUCH_NOCREATE ${OUT})
