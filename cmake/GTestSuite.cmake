# add_gtest_suite: declares a GoogleTest suite and the verdict it is judged by.
#
#   add_gtest_suite(<name> [TARGET <exe>] [SOURCES <file>...] [LINK <lib>...]
#                   [ARGS <arg>...] [DISCOVER] [HEADLESS] [ENVIRONMENT <VAR=value>...]
#                   [LABELS <label>...] [TIMEOUT <seconds>] [RUN_SERIAL])
#
# With SOURCES it makes the program TARGET (default <name>) from them, linked with LINK and
# gtest_main; without, it runs a program made before (a second run with other ARGS).
# The suite is one test <name> running the program with ARGS, or with DISCOVER one test per
# case. HEADLESS runs it without a window (BGI_HEADLESS=1).
#
# The verdict: a test passes only on gtest's own summary, "[  PASSED  ] N tests.", and fails
# on a failed case or a sanitizer report. A headless program that waits for input with
# nothing left to deliver is closed with status 0, so a case that blocks by mistake ends the
# program early and would look passed by its status alone.
include(GoogleTest)

set(GTEST_SUITE_VERDICT
  PASS_REGULAR_EXPRESSION "\\[  PASSED  \\] [0-9]+ tests?\\."
  FAIL_REGULAR_EXPRESSION
    "\\[  FAILED  \\]|ERROR: AddressSanitizer|ERROR: LeakSanitizer|WARNING: ThreadSanitizer|runtime error:")

function(add_gtest_suite name)
  cmake_parse_arguments(PARSE_ARGV 1 suite "DISCOVER;HEADLESS;RUN_SERIAL" "TARGET;TIMEOUT"
                        "SOURCES;LINK;ARGS;ENVIRONMENT;LABELS")
  if(suite_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "add_gtest_suite(${name}): unknown arguments ${suite_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT suite_TARGET)
    set(suite_TARGET ${name})
  endif()
  if(suite_SOURCES)
    add_executable(${suite_TARGET} ${suite_SOURCES})
    target_link_libraries(${suite_TARGET} PRIVATE ${suite_LINK} GTest::gtest_main)
    # The ThreadSanitizer run builds only what it runs: the target threaded_suites.
    if("threaded" IN_LIST suite_LABELS)
      if(NOT TARGET threaded_suites)
        add_custom_target(threaded_suites)
      endif()
      add_dependencies(threaded_suites ${suite_TARGET})
    endif()
  endif()

  if(suite_HEADLESS)
    list(APPEND suite_ENVIRONMENT BGI_HEADLESS=1)
  endif()
  set(properties ${GTEST_SUITE_VERDICT})
  if(suite_TIMEOUT)
    list(APPEND properties TIMEOUT ${suite_TIMEOUT})
  endif()
  if(suite_RUN_SERIAL)
    list(APPEND properties RUN_SERIAL TRUE)
  endif()

  # Cross-built suites run whole under their emulator: one start each instead of one a case.
  if(suite_DISCOVER AND NOT CMAKE_CROSSCOMPILING)
    # The properties reach the discovered tests as one flat list: escape list values.
    foreach(property ENVIRONMENT LABELS)
      if(suite_${property})
        string(REPLACE ";" "\\;" value "${suite_${property}}")
        list(APPEND properties ${property} "${value}")
      endif()
    endforeach()
    gtest_discover_tests(${suite_TARGET} EXTRA_ARGS ${suite_ARGS} PROPERTIES ${properties})
  else()
    add_test(NAME ${name} COMMAND ${suite_TARGET} ${suite_ARGS})
    set_tests_properties(${name} PROPERTIES ${properties})
    foreach(property ENVIRONMENT LABELS)
      if(suite_${property})
        set_tests_properties(${name} PROPERTIES ${property} "${suite_${property}}")
      endif()
    endforeach()
  endif()
endfunction()
