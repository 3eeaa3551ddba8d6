# Read by CPack before it packs: every time stamp in the package is the time of the last commit,
# so the same sources give the same package, whenever and wherever it is made. A tree without git,
# such as a source archive that a distribution builds from, takes the date of the changelog's
# latest entry instead, as dpkg does. A SOURCE_DATE_EPOCH already set stays in force. ZIP stores
# local times, so the local time is UTC here.
set(ENV{TZ} UTC)
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(source_time "")
  # Only the tree's own repository: an archive unpacked inside another one is not its history.
  if(EXISTS ${CPACK_TAMVELO_SOURCE_DIR}/.git)
    execute_process(COMMAND git log -1 --format=%ct
      WORKING_DIRECTORY ${CPACK_TAMVELO_SOURCE_DIR}
      OUTPUT_VARIABLE source_time OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  if(NOT source_time MATCHES "^[0-9]+$")
    execute_process(COMMAND dpkg-parsechangelog -l ${CPACK_TAMVELO_SOURCE_DIR}/data/debian/changelog
      -S Timestamp
      OUTPUT_VARIABLE source_time OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  if(source_time MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} ${source_time})
  else()
    message(WARNING "Neither git nor dpkg-parsechangelog gave the sources' time: the package is "
      "dated at the time it is made.")
  endif()
endif()
