# Runs COMMAND (a list: the program, after its emulator if any) with ARGS (a command line) and
# fails unless it ends with STATUS and its standard error holds MESSAGE.
separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${COMMAND} ${args}
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL STATUS)
  message(FATAL_ERROR "${COMMAND} ${ARGS} ended with ${status}, not ${STATUS}: ${errors}")
endif()
string(FIND "${errors}" "${MESSAGE}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${COMMAND} ${ARGS} wrote\n${errors}\nwithout\n${MESSAGE}")
endif()
