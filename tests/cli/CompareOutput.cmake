# Runs COMMAND (a list: the program, after its emulator if any) with ARGS (a command line) and
# fails unless it succeeds and its standard output is EXPECTED's text, line ends aside.
separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${COMMAND} ${args}
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${COMMAND} ${ARGS} ended with ${status}: ${errors}")
endif()
file(READ ${EXPECTED} expected)
string(REPLACE "\r\n" "\n" output "${output}")
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "${COMMAND} ${ARGS} printed\n${output}\ninstead of\n${expected}")
endif()
