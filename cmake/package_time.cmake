# Read by CPack before it packs: every time stamp in the package is the time of the last commit,
# so the same sources give the same package, whenever and wherever it is made. A SOURCE_DATE_EPOCH
# already set stays in force. ZIP stores local times, so the local time is UTC here.
set(ENV{TZ} UTC)
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git log -1 --format=%ct
    WORKING_DIRECTORY ${CPACK_TAMVELO_SOURCE_DIR}
    OUTPUT_VARIABLE last_commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE git_failed ERROR_QUIET)
  if(NOT git_failed AND last_commit_time MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} ${last_commit_time})
  endif()
endif()
