# Relocations read-only after start-up and bound at once, as Debian builds its programs.
if(NOT WIN32 AND NOT EMSCRIPTEN)
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
