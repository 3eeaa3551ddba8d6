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

# The icon as an app's maskable image, <folder>/tamvelo-maskable-<size>.png: a launcher cuts it to
# its own shape, keeping at least the circle of 80 % of the size about the centre. The icon is drawn
# at 60 % of the size, so that the corners of its square (60 of its 64 units wide) lie 39.8 % of
# the size from the centre, on the icon's own blue to the image's edges.
function(tamvelo_maskable_icon_image var folder size)
  set(svg ${PROJECT_SOURCE_DIR}/data/tamvelo.svg)
  set(png ${folder}/tamvelo-maskable-${size}.png)
  math(EXPR drawn "${size} * 60 / 100")
  math(EXPR margin "(${size} - ${drawn}) / 2")
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${TAMVELO_RSVG_CONVERT} -w ${drawn} -h ${drawn} --page-width ${size}
      --page-height ${size} --left ${margin} --top ${margin} --background-color "#2f5d8a"
      -o ${png} ${svg}
    DEPENDS ${svg} VERBATIM)
  set(${var} ${png} PARENT_SCOPE)
endfunction()
