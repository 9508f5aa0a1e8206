# Fails when the program TOOL loads a shared library whose name matches the regular expression
# LIBRARIES (as ldd lists them).
execute_process(COMMAND ldd ${TOOL} OUTPUT_VARIABLE listed RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ldd ${TOOL} failed")
endif()
string(REGEX MATCHALL "[^\n]*(${LIBRARIES})[^\n]*" found "${listed}")
if(found)
  message(FATAL_ERROR "${TOOL} loads ${found}")
endif()
message(STATUS "${TOOL} loads none of ${LIBRARIES}")
