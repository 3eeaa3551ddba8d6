# The one way a test is registered, naming what it runs on:
#
#   tamvelo_add_test(NAME <name> RUNNER <runner>... COMMAND <command>... [options])
#   tamvelo_add_test(GTEST <target> RUNNER <runner> [DISCOVERY_TIMEOUT <seconds>] [options])
#
# options: TIMEOUT <seconds>, RESOURCE_LOCK <lock>, and for a COMMAND ENVIRONMENT <var=value>...
# and LABELS <label>...
#
# A runner sets up what the test runs on and labels the test with its name (`ctest -L xvfb`):
#   plain      nothing: a program or script that needs no display
#   offscreen  Qt's offscreen platform
#   xvfb       a private X server (tests/qt/with_xvfb.sh), through Qt's X11 platform
#   wayland    a headless weston, which the test's own script starts with its module
#   wine       Wine, through the Windows build's emulator (tests/win32/run_under_wine.sh)
#   node       Node, through the web build's emulator
#   chromium, firefox, webkit   the page tests' browser engine (TAMVELO_WEB_ENGINE)
# With several runners, the test is registered once on each, as <name>_<runner>. A GTEST suite is
# registered case by case, each case under its own name, listed by the test program when the tests
# run.
include_guard(GLOBAL)
include(GoogleTest)

set(TAMVELO_TEST_RUNNERS plain offscreen xvfb wayland wine node chromium firefox webkit)

function(tamvelo_add_test)
  cmake_parse_arguments(PARSE_ARGV 0 test "" "NAME;GTEST;TIMEOUT;DISCOVERY_TIMEOUT"
    "RUNNER;COMMAND;ENVIRONMENT;LABELS;RESOURCE_LOCK")
  list(LENGTH test_RUNNER runners)
  if(test_UNPARSED_ARGUMENTS OR runners EQUAL 0)
    message(FATAL_ERROR "tamvelo_add_test: unexpected ${test_UNPARSED_ARGUMENTS} or no RUNNER")
  endif()
  foreach(runner IN LISTS test_RUNNER)
    if(NOT runner IN_LIST TAMVELO_TEST_RUNNERS)
      message(FATAL_ERROR "tamvelo_add_test: unknown runner ${runner}")
    endif()
    # The emulators are the cross builds' own.
    if((runner STREQUAL wine AND NOT WIN32) OR (runner STREQUAL node AND NOT EMSCRIPTEN))
      message(FATAL_ERROR "tamvelo_add_test: this build's programs do not run on ${runner}")
    endif()
  endforeach()

  if(DEFINED test_GTEST)
    # Its cases' properties pass through gtest_discover_tests, one value each.
    if(runners GREATER 1 OR DEFINED test_NAME OR test_COMMAND OR test_ENVIRONMENT OR test_LABELS)
      message(FATAL_ERROR "tamvelo_add_test: a GTEST suite takes one RUNNER, and no NAME, "
        "COMMAND, ENVIRONMENT or LABELS")
    endif()
    set(properties LABELS ${test_RUNNER})
    if(DEFINED test_TIMEOUT)
      list(APPEND properties TIMEOUT ${test_TIMEOUT})
    endif()
    if(test_RESOURCE_LOCK)
      list(APPEND properties RESOURCE_LOCK ${test_RESOURCE_LOCK})
    endif()
    set(discovery)
    if(DEFINED test_DISCOVERY_TIMEOUT)
      set(discovery DISCOVERY_TIMEOUT ${test_DISCOVERY_TIMEOUT})
    endif()
    gtest_discover_tests(${test_GTEST} DISCOVERY_MODE PRE_TEST ${discovery} NO_PRETTY_VALUES
      PROPERTIES ${properties})
    return()
  endif()

  if(NOT DEFINED test_NAME OR NOT test_COMMAND)
    message(FATAL_ERROR "tamvelo_add_test: give NAME and COMMAND, or GTEST")
  endif()
  foreach(runner IN LISTS test_RUNNER)
    set(name ${test_NAME})
    if(runners GREATER 1)
      set(name ${test_NAME}_${runner})
    endif()
    set(command ${test_COMMAND})
    set(environment)
    if(runner STREQUAL offscreen)
      set(environment QT_QPA_PLATFORM=offscreen)
    elseif(runner STREQUAL xvfb)
      set(command sh ${PROJECT_SOURCE_DIR}/tests/qt/with_xvfb.sh ${test_COMMAND})
      set(environment QT_QPA_PLATFORM=xcb)
    elseif(runner MATCHES "^(chromium|firefox|webkit)$")
      set(environment TAMVELO_WEB_ENGINE=${runner})
    endif()
    list(APPEND environment ${test_ENVIRONMENT})
    add_test(NAME ${name} COMMAND ${command})
    set(labels ${runner} ${test_LABELS})
    set_tests_properties(${name} PROPERTIES LABELS "${labels}")
    if(environment)
      set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
    endif()
    if(DEFINED test_TIMEOUT)
      set_tests_properties(${name} PROPERTIES TIMEOUT ${test_TIMEOUT})
    endif()
    if(test_RESOURCE_LOCK)
      set_tests_properties(${name} PROPERTIES RESOURCE_LOCK "${test_RESOURCE_LOCK}")
    endif()
  endforeach()
endfunction()
