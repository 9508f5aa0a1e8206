# The header-only packages the game uses, for the web toolchain. Each package's own folder under
# /usr/include is linked into one folder of the build, and only that folder is put on the include
# path: -I/usr/include would hand the host's C library headers to Emscripten's compiler.
set(PILLAR_WEB_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${PILLAR_WEB_HEADERS})

function(pillar_link_host_headers name source)
  if(NOT EXISTS ${source})
    message(FATAL_ERROR "${source} is missing: install the package that provides it (scripts/packages.txt)")
  endif()
  file(CREATE_LINK ${source} ${PILLAR_WEB_HEADERS}/${name} SYMBOLIC)
endfunction()

pillar_link_host_headers(nlohmann /usr/include/nlohmann)
pillar_link_host_headers(glm /usr/include/glm)
pillar_link_host_headers(tweeny /usr/include/tweeny)
pillar_link_host_headers(stb /usr/include/stb)

add_library(pillar_host_json INTERFACE)
target_include_directories(pillar_host_json SYSTEM INTERFACE ${PILLAR_WEB_HEADERS})
add_library(nlohmann_json::nlohmann_json ALIAS pillar_host_json)
add_library(pillar_host_glm INTERFACE)
target_include_directories(pillar_host_glm SYSTEM INTERFACE ${PILLAR_WEB_HEADERS})
add_library(glm::glm ALIAS pillar_host_glm)

set(TWEENY_INCLUDE ${PILLAR_WEB_HEADERS})
set(STB_INCLUDE ${PILLAR_WEB_HEADERS}/stb)
