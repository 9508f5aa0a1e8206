# The game: one library over the subsystem folders under game/. New sources are picked up by the
# glob. game/ is an include root of its own, so the game's headers are named by subsystem
# ("play/PillarGame.h") from anywhere, beside the tree's root for engine/, app/, platform/, ...
set(PILLAR_GAME_DIRS levels play box camera progression ui ads audio sdk)
set(PILLAR_GAME_SOURCES)
foreach(dir ${PILLAR_GAME_DIRS})
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/game/${dir}/*.cpp)
  list(APPEND PILLAR_GAME_SOURCES ${_src})
endforeach()
add_library(pillar_game STATIC ${PILLAR_GAME_SOURCES})
target_include_directories(pillar_game PUBLIC ${CMAKE_SOURCE_DIR}/game ${CMAKE_SOURCE_DIR})
target_link_libraries(pillar_game PUBLIC pillar_engine)
pillar_warnings(pillar_game)

# The shipped level text, embedded in the game so it is found from any working directory.
pillar_embed_text(pillar_game ${CMAKE_SOURCE_DIR}/assets/levels.txt levels/ShippedLevels.h ShippedLevels)
