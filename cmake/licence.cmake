# LICENSE is the one place of the copyright line; the Debian copyright file and the Windows version
# resource take it from here.
set(TAMVELO_LICENCE_FILE ${PROJECT_SOURCE_DIR}/LICENSE)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TAMVELO_LICENCE_FILE})
file(READ ${TAMVELO_LICENCE_FILE} licence)
if(NOT licence MATCHES "\nCopyright \\(c\\) ([^\n]+)\n\n(.+)\n$")
  message(FATAL_ERROR "LICENSE has no line \"Copyright (c) ...\" followed by the licence text")
endif()
# The holder line without "Copyright (c) ", e.g. "2026 The Tamvelo authors".
set(TAMVELO_COPYRIGHT ${CMAKE_MATCH_1})
# The permission text below it.
set(TAMVELO_LICENCE_TERMS ${CMAKE_MATCH_2})
