# Makes a picture of the game from a fresh profile:
#   cmake -DPILLAR=program -DXVFB_RUN=with-xvfb.sh -DOUT=file.png -DDATA=dir -DFRAMES=N [-DSCRIPT=file]
#         [-DSCREEN=WxH] [-DSCALE=S] [-DALSO=file] -P AppScreenshot.cmake
# ALSO names another file the run makes (a sound recording), removed first like the picture.
file(REMOVE_RECURSE ${DATA})
file(REMOVE ${OUT})
if(ALSO)
  file(REMOVE ${ALSO})
endif()
set(script_arg)
if(SCRIPT)
  set(script_arg ${SCRIPT})
endif()
if(SCREEN)
  list(APPEND script_arg --screen ${SCREEN})
endif()
if(SCALE)
  list(APPEND script_arg --scale ${SCALE})
endif()
# The data folder first: the options come in any order, the mode option among them.
execute_process(
  COMMAND ${XVFB_RUN}
          ${PILLAR} --data-dir ${DATA} --screenshot ${OUT} --frames ${FRAMES} ${script_arg}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT EXISTS ${OUT})
  message(FATAL_ERROR "pillar --screenshot ended with status ${status}")
endif()
if(ALSO AND NOT EXISTS ${ALSO})
  message(FATAL_ERROR "pillar --screenshot made no ${ALSO}")
endif()
