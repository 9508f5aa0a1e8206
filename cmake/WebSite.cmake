# The web build of the game: one folder of static files, site/ in the build folder, that any web
# server can serve: our index.html, pillar.js, pillar.wasm (the font's atlas inside it), the
# manifest, the icons, favicon.ico and the service worker that keeps them all for offline play.
set(PILLAR_SITE_DIR ${CMAKE_BINARY_DIR}/site)
set(PILLAR_WEB_DIR ${CMAKE_SOURCE_DIR}/platform/web)

function(pillar_web_site target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PILLAR_SITE_DIR} SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432
    "-sEXPORTED_FUNCTIONS=_main,_pillar_command,_pillar_wake,_pillar_page_hidden,_pillar_page_shown,_malloc,_free"
    "-sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,stringToUTF8,lengthBytesUTF8"
    --pre-js ${PILLAR_WEB_DIR}/WebStore.js)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PILLAR_WEB_DIR}/WebStore.js)

  file(GLOB page CONFIGURE_DEPENDS ${PILLAR_WEB_DIR}/site/* ${PILLAR_WEB_DIR}/site/icons/*.png)
  add_custom_command(OUTPUT ${PILLAR_SITE_DIR}/sw.js
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PILLAR_WEB_DIR}/site -DSITE=${PILLAR_SITE_DIR}
            -P ${PILLAR_WEB_DIR}/MakeSite.cmake
    DEPENDS ${target} ${page} ${PILLAR_WEB_DIR}/MakeSite.cmake
    COMMENT "Writing the site: page, manifest, icons and service worker")
  add_custom_target(${target}_site ALL DEPENDS ${PILLAR_SITE_DIR}/sw.js)
endfunction()
