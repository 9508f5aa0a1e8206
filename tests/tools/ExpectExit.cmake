# Runs TOOL with ARGS (separated by commas) and fails unless it exits with EXPECT and, when MATCH
# is given, its standard output or error contains MATCH.
string(REPLACE "," ";" args "${ARGS}")
execute_process(COMMAND ${TOOL} ${args} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT "${result}" STREQUAL "${EXPECT}")
  message(FATAL_ERROR "exit ${result}, expected ${EXPECT}\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(DEFINED MATCH)
  string(FIND "${out}${err}" "${MATCH}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no \"${MATCH}\" in the output\nstdout:\n${out}\nstderr:\n${err}")
  endif()
endif()
