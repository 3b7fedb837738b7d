# Under Wine every process start costs about a second, and GoogleTest's discovery would start one
# per test case (some hundreds). A cross build therefore runs each test executable as one CTest
# test; GoogleTest still reports every case in the test's output.
function(gtest_discover_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TEST_PREFIX;TEST_FILTER" "PROPERTIES")
  set(name "${arg_TEST_PREFIX}${target}")
  set(filter "")
  if(arg_TEST_FILTER)
    set(filter "--gtest_filter=${arg_TEST_FILTER}")
  endif()
  add_test(NAME ${name} COMMAND ${target} ${filter})
  if(arg_PROPERTIES)
    set_tests_properties(${name} PROPERTIES ${arg_PROPERTIES})
  endif()
endfunction()
