# `cpack -G DEB` in a build tree makes an installable Debian package of the Qt program.
include(cmake/debian_documents.cmake)

# Escape the values in CPack's configuration, so quotes in the description arrive intact.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME tamvelo)
set(CPACK_PACKAGE_VENDOR "Tamvelo")
set(CPACK_PACKAGE_CONTACT "Tamvelo maintainers <maintainers@tamvelo.org>")
# The synopsis on the first line, then the paragraphs of lines of at most 80 characters, as the
# package test reads them too.
set(description ${PROJECT_SOURCE_DIR}/data/debian/description)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${description})
file(READ ${description} description_text)
string(FIND "${description_text}" "\n" synopsis_end)
string(SUBSTRING "${description_text}" 0 ${synopsis_end} CPACK_PACKAGE_DESCRIPTION_SUMMARY)
math(EXPR paragraphs_start "${synopsis_end} + 1")
string(SUBSTRING "${description_text}" ${paragraphs_start} -1 CPACK_PACKAGE_DESCRIPTION)
string(STRIP "${CPACK_PACKAGE_DESCRIPTION}" CPACK_PACKAGE_DESCRIPTION)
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
