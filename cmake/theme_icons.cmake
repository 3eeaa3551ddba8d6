# The icon in the desktop's icon theme, under the desktop entry's icon name: the SVG, and PNG
# images at the theme's usual sizes for toolkits and menus that read no SVG (Qt's SVG icon engine
# is a separate package).
set(TAMVELO_THEME_ICON_SIZES 16 22 24 32 48 64 128 256)
set(theme_icon_name org.tamvelo.Tamvelo)
set(theme_dir ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

include(${PROJECT_SOURCE_DIR}/cmake/icon_images.cmake)
tamvelo_icon_images(theme_images ${CMAKE_CURRENT_BINARY_DIR}/theme-icons
  ${TAMVELO_THEME_ICON_SIZES})
add_custom_target(tamvelo_theme_icons ALL DEPENDS ${theme_images})
foreach(size image IN ZIP_LISTS TAMVELO_THEME_ICON_SIZES theme_images)
  install(FILES ${image} DESTINATION ${theme_dir}/${size}x${size}/apps
    RENAME ${theme_icon_name}.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/data/tamvelo.svg DESTINATION ${theme_dir}/scalable/apps
  RENAME ${theme_icon_name}.svg)
