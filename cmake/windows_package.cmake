# `cpack -G ZIP` in the Windows build makes the download: one folder tamvelo-<version>-win64 with
# the program, the licence and a short README, in Windows line endings for Notepad.
install(TARGETS tamvelo RUNTIME DESTINATION .)
set(package_texts ${PROJECT_BINARY_DIR}/windows-package)
configure_file(${TAMVELO_LICENCE_FILE} ${package_texts}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/data/windows/README.txt.in ${package_texts}/README.txt @ONLY
  NEWLINE_STYLE CRLF)
install(FILES ${package_texts}/LICENSE.txt ${package_texts}/README.txt DESTINATION .)

set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME tamvelo)
set(CPACK_PACKAGE_VENDOR "Tamvelo")
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME tamvelo-${PROJECT_VERSION}-win64)
# CPack takes every time stamp from SOURCE_DATE_EPOCH.
set(CPACK_TAMVELO_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/package_time.cmake)
set(CPACK_TAMVELO_CMAKE_COMMAND ${CMAKE_COMMAND})
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/zip_in_name_order.cmake)
include(CPack)
