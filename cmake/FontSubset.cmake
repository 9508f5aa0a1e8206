# The game's font cut down to the characters the game draws: the one list of them. The renderer's
# atlas is baked from the cut (cmake/FontAtlas.cmake); the whole DejaVu Sans Bold is 700 KB, the
# cut 20 KB.
#   pillar_font_subset(OUTPUT)   sets PILLAR_FONT_FILE to OUTPUT, made by pyftsubset (fonttools)
#                                when the target pillar_font is built
set(PILLAR_FONT_SOURCE /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
# A test checks that every character of the game's texts is among them.
set(PILLAR_FONT_UNICODES
  "U+0020-007E,U+00A0-00FF,U+2013,U+2014,U+2018,U+2019,U+201C,U+201D,U+2022,U+2026,U+20AC,U+2190-2192,U+2197,U+2199,U+2605")

function(pillar_font_subset output)
  find_program(PILLAR_PYFTSUBSET pyftsubset)
  if(NOT PILLAR_PYFTSUBSET)
    message(FATAL_ERROR "pyftsubset is missing: install fonttools (scripts/packages.txt)")
  endif()
  get_filename_component(folder ${output} DIRECTORY)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${PILLAR_PYFTSUBSET} ${PILLAR_FONT_SOURCE} --unicodes=${PILLAR_FONT_UNICODES}
            --output-file=${output} --no-hinting --desubroutinize
    DEPENDS ${PILLAR_FONT_SOURCE} ${CMAKE_SOURCE_DIR}/cmake/FontSubset.cmake
    COMMENT "Cutting the font down to the characters the game draws")
  add_custom_target(pillar_font DEPENDS ${output})
  set(PILLAR_FONT_FILE ${output} PARENT_SCOPE)
endfunction()
