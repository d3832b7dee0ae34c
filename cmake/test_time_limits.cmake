# SPDX-License-Identifier: GPL-3.0-or-later
# Every test has a time limit, so that a regression that hangs fails
# instead. Tests added with add_test set their TIMEOUT themselves.
set(CORVANE_TEST_TIMEOUT 60)

# gtest_discover_tests with the time limit on each discovered test.
# TIMEOUT seconds replaces the default for tests that play whole games;
# TEST_FILTER and PROPERTIES are passed on.
function(corvane_discover_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT;TEST_FILTER" "PROPERTIES")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "corvane_discover_tests: unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  set(timeout ${CORVANE_TEST_TIMEOUT})
  if(arg_TIMEOUT)
    set(timeout ${arg_TIMEOUT})
  endif()
  set(filter "")
  if(arg_TEST_FILTER)
    set(filter TEST_FILTER ${arg_TEST_FILTER})
  endif()
  gtest_discover_tests(${target} ${filter} PROPERTIES TIMEOUT ${timeout} ${arg_PROPERTIES})
endfunction()

# No test may ask for more than this.
set(CORVANE_LONGEST_TEST_TIMEOUT 900)
