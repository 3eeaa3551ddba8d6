# Run by CPack on the staged files of the Windows download: gives every file and folder the time
# of SOURCE_DATE_EPOCH (see package_time.cmake), since the ZIP generator stores the times it
# finds on disk.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  file(GLOB_RECURSE staged LIST_DIRECTORIES true ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*)
  execute_process(COMMAND touch -h -d @$ENV{SOURCE_DATE_EPOCH} ${staged}
    COMMAND_ERROR_IS_FATAL ANY)
endif()
