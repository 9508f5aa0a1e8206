# Values a release build sets on the command line (-DPILLAR_...). The defaults are development
# values. They reach the code through one generated header and are never logged or shown.
set(PILLAR_STORE_URL "https://example.invalid/pillar" CACHE STRING "Store listing address")
configure_file(${CMAKE_SOURCE_DIR}/cmake/BuildSettings.h.in ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY)
