# The web build's toolchain: emscripten's own CMake platform, found through em-config so that no
# install path is written down here, with the flags every target of that build needs.
find_program(TAMVELO_EM_CONFIG em-config REQUIRED)
execute_process(COMMAND ${TAMVELO_EM_CONFIG} EMSCRIPTEN_ROOT
  OUTPUT_VARIABLE emscripten_root OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

# Node runs the built tests. Emscripten 3.1.6 loads the .wasm with fetch() whenever a global fetch
# exists, which Node 18 and later have and which cannot read a file path; without it the loader
# reads the file. Older Node versions know neither the fetch nor the flag.
find_program(TAMVELO_NODE NAMES node nodejs REQUIRED)
execute_process(COMMAND ${TAMVELO_NODE} --no-experimental-fetch -e ""
  RESULT_VARIABLE node_refuses_the_flag OUTPUT_QUIET ERROR_QUIET)
if(node_refuses_the_flag)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TAMVELO_NODE})
else()
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TAMVELO_NODE} --no-experimental-fetch)
endif()

include(${emscripten_root}/cmake/Modules/Platform/Emscripten.cmake)

# A conversion error leaves the commands as a C++ exception; emscripten catches exceptions only when
# built for it, and WebAssembly's own exceptions are smaller and faster than emulated ones. Texts of
# megabytes need memory beyond the initial 16 MB.
set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1")
