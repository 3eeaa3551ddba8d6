# The program's icon as PNG images, drawn from data/tamvelo.svg at build time for both programs:
# tamvelo_icon_images(<var> <folder> <size>...) sets <var> to the images <folder>/tamvelo-<size>.png.
find_program(TAMVELO_RSVG_CONVERT rsvg-convert REQUIRED)

function(tamvelo_icon_images var folder)
  set(svg ${PROJECT_SOURCE_DIR}/data/tamvelo.svg)
  set(images)
  foreach(size IN LISTS ARGN)
    set(png ${folder}/tamvelo-${size}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND ${TAMVELO_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${svg}
      DEPENDS ${svg} VERBATIM)
    list(APPEND images ${png})
  endforeach()
  set(${var} ${images} PARENT_SCOPE)
endfunction()
