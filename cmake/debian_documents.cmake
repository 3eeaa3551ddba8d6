# What Debian wants beside the program: the copyright file, made from LICENSE so the two cannot
# drift apart, the changelog and the man pages, compressed as dh_compress does, and lintian's
# note on the one check of its that does not fit the program.
include(GNUInstallDirs)
find_program(TAMVELO_GZIP gzip REQUIRED)
set(documents ${PROJECT_BINARY_DIR}/debian-documents)

# A DEP-5 field: every line indented by one space, an empty line written as " .". The template
# names the licence Expat, Debian's unambiguous name for this MIT licence.
string(REPLACE "\n\n" "\n.\n" text "${TAMVELO_LICENCE_TERMS}")
string(REPLACE "\n" "\n " text "${text}")
set(TAMVELO_LICENCE_FIELD " ${text}")
configure_file(${PROJECT_SOURCE_DIR}/data/debian/copyright.in ${documents}/copyright @ONLY)

configure_file(${PROJECT_SOURCE_DIR}/data/debian/changelog ${documents}/changelog COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/docs/man/tamvelo.1.in ${documents}/man1/tamvelo.1 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/docs/man/tamvelo.de.1.in ${documents}/de/man1/tamvelo.1 @ONLY)
set(compressed)
foreach(document changelog man1/tamvelo.1 de/man1/tamvelo.1)
  # -n: no name and no time stamp in the header, so the package builds the same every time.
  add_custom_command(OUTPUT ${documents}/${document}.gz
    COMMAND ${TAMVELO_GZIP} -9nkf ${documents}/${document}
    DEPENDS ${documents}/${document} VERBATIM)
  list(APPEND compressed ${documents}/${document}.gz)
endforeach()
add_custom_target(tamvelo_debian_documents ALL DEPENDS ${compressed})

install(FILES ${documents}/copyright ${documents}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${documents}/man1/tamvelo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${documents}/de/man1/tamvelo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1)
install(FILES ${PROJECT_SOURCE_DIR}/data/debian/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME tamvelo)
