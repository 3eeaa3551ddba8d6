# The hardening Debian gives its own programs (dpkg-buildflags): the strong stack protector,
# glibc's checked variants of buffer functions where the compiler knows the buffer's size, a
# position-independent program, and relocations read-only after start-up and bound at once.
if(NOT WIN32 AND NOT EMSCRIPTEN)
  add_compile_options(-fstack-protector-strong)
  # The checks need optimisation; without it glibc warns, and warnings are errors here.
  add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
