# Run by CPack once it has made the Debian package: writes the Installed-Size that the installed
# files take, as dpkg-gencontrol counts it (each file in whole KiB, 1 for each folder). CPack adds
# up the sizes its own folders have on the disk it packs on, which differ between file systems, so
# the same sources would give different packages. The control archive is made again as CPack makes
# it: the same two members, owned by root, dated at SOURCE_DATE_EPOCH, which package_time.cmake
# has set.
set(root ${CPACK_TEMPORARY_DIRECTORY})
file(GLOB_RECURSE installed LIST_DIRECTORIES true ${root}${CPACK_PACKAGING_INSTALL_PREFIX}/*)
set(kib 0)
foreach(path IN LISTS installed)
  if(IS_DIRECTORY ${path})
    math(EXPR kib "${kib} + 1")
  else()
    file(SIZE ${path} bytes)
    math(EXPR kib "${kib} + (${bytes} + 1023) / 1024")
  endif()
endforeach()

set(work ${CPACK_TOPLEVEL_DIRECTORY}/installed-size)
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  file(REMOVE_RECURSE ${work})
  file(MAKE_DIRECTORY ${work}/control)
  execute_process(COMMAND ${CPACK_TAMVELO_AR} x ${deb} control.tar.gz
    WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND tar -xzf ../control.tar.gz
    WORKING_DIRECTORY ${work}/control COMMAND_ERROR_IS_FATAL ANY)
  file(READ ${work}/control/control fields)
  string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${kib}\n" fields "${fields}")
  file(WRITE ${work}/control/control "${fields}")
  execute_process(
    COMMAND tar -cf - --format=gnu --owner=root:0 --group=root:0 --mode=0644
      --mtime=@$ENV{SOURCE_DATE_EPOCH} ./md5sums ./control
    COMMAND gzip -9n
    OUTPUT_FILE ${work}/control.tar.gz WORKING_DIRECTORY ${work}/control
    COMMAND_ERROR_IS_FATAL ANY)
  # Deterministic: the member keeps its place and gets no time or owner of this machine.
  execute_process(COMMAND ${CPACK_TAMVELO_AR} rD ${deb} control.tar.gz
    WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${work})
endforeach()
