# The solver's and the commands' test program, one target for every build:
# tamvelo_core_tests(GTEST_MAIN) links the given GoogleTest main, the build's own or the one
# cross-built for Windows.
function(tamvelo_core_tests gtest_main)
  set(core ${PROJECT_SOURCE_DIR}/tests)
  add_executable(tamvelo_core_tests
    ${core}/calculator_commands_test.cpp
    ${core}/error_report_text_test.cpp
    ${core}/first_line_test.cpp
    ${core}/integer_text_test.cpp
    ${core}/solver_test.cpp)
  target_link_libraries(tamvelo_core_tests PRIVATE
    tamvelo_commands tamvelo_memory_window tamvelo_text tamvelo_warnings ${gtest_main})
endfunction()
