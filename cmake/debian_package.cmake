# `cpack -G DEB` in a build tree makes an installable Debian package of the Qt program.
set(CPACK_PACKAGE_NAME tamvelo)
set(CPACK_PACKAGE_VENDOR "Tamvelo")
set(CPACK_PACKAGE_CONTACT "Tamvelo <tamvelo@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "solves three linear equations in x, y and z")
set(CPACK_PACKAGE_DESCRIPTION
  "A small desktop calculator: type the twelve whole-number coefficients of three equations,\
 press \"Ausrechnen\" and read the solution. The program speaks German.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Tahoma for the window; without it the system's sans font stands in.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-wine)
set(CPACK_STRIP_FILES ON)
include(CPack)
