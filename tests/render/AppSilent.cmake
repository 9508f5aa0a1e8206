# Runs the game with no sound device to be had and checks that it plays on, silent, saying so once:
#   cmake -DPILLAR=program -DXVFB_RUN=with-xvfb.sh -DOUT=file.png -DDATA=dir -P AppSilent.cmake
file(REMOVE_RECURSE ${DATA})
execute_process(
  COMMAND ${XVFB_RUN}
          ${PILLAR} --screenshot ${OUT} --frames 90 --screen 270x480 --data-dir ${DATA}
  RESULT_VARIABLE status ERROR_VARIABLE log)
if(NOT status EQUAL 0 OR NOT EXISTS ${OUT})
  message(FATAL_ERROR "without a sound device the game ended with status ${status}:\n${log}")
endif()
string(REGEX MATCHALL "warning: Sound: no sound device" said "${log}")
list(LENGTH said times)
if(NOT times EQUAL 1)
  message(FATAL_ERROR "the missing sound device was reported ${times} times, not once:\n${log}")
endif()
