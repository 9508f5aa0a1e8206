# A level played by touch in the headless runner plays again in the window to the same end:
#   cmake -DPILLAR=program -DXVFB_RUN=with-xvfb.sh -DDATA=dir -P AppReplay.cmake
# The runner finds where the box is drawn, a second run touches it there (the level is won and
# its recording written), and the window replays that recording: status 0 and its word on it.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
set(start "wait 1\npress Play\nbuildline 1|2|1|56\nwait 3\n")
file(WRITE ${DATA}/find.txt "${start}point 1 0 0\n")
execute_process(COMMAND ${PILLAR} --headless --screen 360x640 --data-dir ${DATA}/find ${DATA}/find.txt
                OUTPUT_VARIABLE answers RESULT_VARIABLE status)
string(REGEX MATCH "[^\n]+\n?$" point "${answers}")
string(JSON x GET "${point}" x)
string(JSON y GET "${point}" y)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the runner could not find the box:\n${answers}")
endif()
# The right box first, then the left one: the level is won by two touches.
file(WRITE ${DATA}/play.txt "${start}touch 0 down ${x} ${y}\nframes 1\ntouch 0 up ${x} ${y}\nwait 1\npoint 0 0 0\n")
execute_process(COMMAND ${PILLAR} --headless --screen 360x640 --data-dir ${DATA}/play ${DATA}/play.txt
                OUTPUT_VARIABLE answers RESULT_VARIABLE status)
string(REGEX MATCH "[^\n]+\n?$" point "${answers}")
string(JSON x GET "${point}" x)
string(JSON y GET "${point}" y)
file(APPEND ${DATA}/play.txt "touch 0 down ${x} ${y}\nframes 1\ntouch 0 up ${x} ${y}\nwait 2\nstate\n")
file(REMOVE_RECURSE ${DATA}/play)
execute_process(COMMAND ${PILLAR} --headless --screen 360x640 --data-dir ${DATA}/play ${DATA}/play.txt
                OUTPUT_VARIABLE answers RESULT_VARIABLE status)
string(REGEX MATCH "[^\n]+\n?$" last "${answers}")
string(JSON won GET "${last}" state)
if(NOT status EQUAL 0 OR NOT won STREQUAL "Win")
  message(FATAL_ERROR "the level was not won by touch (${won}):\n${answers}")
endif()
file(GLOB recordings ${DATA}/play/replays/*.json)
list(SORT recordings)
list(GET recordings -1 recording)
execute_process(COMMAND ${XVFB_RUN} ${PILLAR} --replay ${recording} --data-dir ${DATA}/window
                RESULT_VARIABLE status ERROR_VARIABLE log)
if(NOT status EQUAL 0 OR NOT log MATCHES "replay: level 1 ended as recorded: moves [0-9]+, boxes 0, coins 200, Win")
  message(FATAL_ERROR "the window's replay of ${recording} ended with status ${status}:\n${log}")
endif()
if(EXISTS ${DATA}/window/replays OR EXISTS ${DATA}/window/prefs.json)
  message(FATAL_ERROR "the window's replay wrote into its data folder")
endif()
