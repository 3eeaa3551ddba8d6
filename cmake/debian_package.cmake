# `cpack -G DEB` in a build tree makes an installable Debian package of the Qt program.
include(cmake/debian_documents.cmake)

# Escape the values in CPack's configuration, so quotes in the description arrive intact.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME tamvelo)
set(CPACK_PACKAGE_VENDOR "Tamvelo")
set(CPACK_PACKAGE_CONTACT "Tamvelo maintainers <maintainers@tamvelo.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for three linear equations in x, y and z")
# Lines of at most 80 characters; an empty line separates paragraphs.
set(CPACK_PACKAGE_DESCRIPTION "\
A small desktop calculator for a system of three linear equations in x, y and z
with whole-number coefficients: type the twelve numbers into a grid of fields,
press \"Ausrechnen\" and read the three equations and the result line.
\"Eingabe löschen\" puts 1 back into every field.

The result line shows the one whole-number solution that the fixed elimination
sequence reaches, such as |L = {(1/2/3)}, and \"Fehler beim berechnen\"
otherwise: when the system has no single solution, when its solution is not
whole, when the fixed sequence cannot solve it (the first or second equation
has no x term, or the second and third equations have proportional x and y
terms), or when the sequence's intermediate values leave 32 bits and so miss
the solution. What it shows is always an exact solution of the system.

The program speaks German, keeps no settings and runs on X11 and Wayland.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Tahoma for the window (otherwise the system's sans font stands in), the Wayland platform plugin,
# and Qt's own texts in German.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine, qt6-wayland, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
set(CPACK_TAMVELO_OBJCOPY ${CMAKE_OBJCOPY})
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/remove_comment_section.cmake)
set(CPACK_TAMVELO_AR ${CMAKE_AR})
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/deb_installed_size.cmake)
# CPack takes every time stamp from SOURCE_DATE_EPOCH.
set(CPACK_TAMVELO_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/package_time.cmake)
include(CPack)
