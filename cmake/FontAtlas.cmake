# The renderer's font atlas, baked while the game builds and compiled into it, so the game
# rasterises no font when it starts: pillar-font-bake (tools/fontbake) bakes the characters of
# the cut font (cmake/FontSubset.cmake) into the library pillar_font_atlas, whose
# ShippedFontAtlas() (render/ShippedFontAtlas.h) the renderer draws its text with.
# The web build is a cross build: the baker is built there with the build machine's compiler.
include(${CMAKE_SOURCE_DIR}/cmake/FontSubset.cmake)
pillar_font_subset(${CMAKE_BINARY_DIR}/generated/font/PillarFont.ttf)

set(PILLAR_FONT_BAKE_PIXELS 48)   # the atlas's pixels per em; text of any size is drawn from it
if(CMAKE_CROSSCOMPILING)
  include(ExternalProject)
  set(PILLAR_FONT_BAKER_DIR ${CMAKE_BINARY_DIR}/host/fontbake)
  set(PILLAR_FONT_BAKER ${PILLAR_FONT_BAKER_DIR}/pillar-font-bake)
  # Configured without the cross toolchain; the compiler is the build machine's own.
  ExternalProject_Add(pillar_font_bake_host
    SOURCE_DIR ${CMAKE_SOURCE_DIR}/tools/fontbake
    BINARY_DIR ${PILLAR_FONT_BAKER_DIR}
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
    BUILD_BYPRODUCTS ${PILLAR_FONT_BAKER})
  set(PILLAR_FONT_BAKER_DEPENDS pillar_font_bake_host ${PILLAR_FONT_BAKER})
else()
  add_subdirectory(${CMAKE_SOURCE_DIR}/tools/fontbake ${CMAKE_BINARY_DIR}/tools/fontbake)
  set(PILLAR_FONT_BAKER pillar-font-bake)
  set(PILLAR_FONT_BAKER_DEPENDS pillar-font-bake)
endif()

set(PILLAR_FONT_ATLAS_SOURCE ${CMAKE_BINARY_DIR}/generated/ShippedFontAtlas.cpp)
add_custom_command(OUTPUT ${PILLAR_FONT_ATLAS_SOURCE}
  COMMAND ${PILLAR_FONT_BAKER} ${PILLAR_FONT_FILE} ${PILLAR_FONT_BAKE_PIXELS} ${PILLAR_FONT_UNICODES}
          ${PILLAR_FONT_ATLAS_SOURCE}
  DEPENDS ${PILLAR_FONT_BAKER_DEPENDS} ${PILLAR_FONT_FILE} ${CMAKE_SOURCE_DIR}/cmake/FontAtlas.cmake
  COMMENT "Baking the font atlas")
add_library(pillar_font_atlas STATIC ${PILLAR_FONT_ATLAS_SOURCE})
target_include_directories(pillar_font_atlas PUBLIC ${CMAKE_SOURCE_DIR})
