# Run by CPack once it has made the zip: packs the same files again, in the order of their names.
# CPack adds them in the order the folder lists them, and that order differs between file systems,
# so the same sources would give different downloads. cmake -E tar dates every file at
# SOURCE_DATE_EPOCH, which package_time.cmake has set.
foreach(zip IN LISTS CPACK_PACKAGE_FILES)
  file(GLOB_RECURSE entries LIST_DIRECTORIES false RELATIVE ${CPACK_TOPLEVEL_DIRECTORY}
    ${CPACK_TOPLEVEL_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}/*)
  list(SORT entries)
  file(REMOVE ${zip})
  execute_process(
    COMMAND ${CPACK_TAMVELO_CMAKE_COMMAND} -E tar cf ${zip} --format=zip -- ${entries}
    WORKING_DIRECTORY ${CPACK_TOPLEVEL_DIRECTORY} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
