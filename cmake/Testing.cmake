# orvw_test(<name> LABEL <label> SOURCES <files...> LIBS <libs...>)
# One GoogleTest program; every test in it is registered with CTest under <label>.
# Tests run with LIMBOR_HOME inside the build tree, one folder per program and test
# (tests/support makes them below ORVW_TEST_HOME), so they never touch the user's own files nor
# each other's.
function(orvw_test name)
  cmake_parse_arguments(T "" "LABEL" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE orvw_test_main GTest::gtest GTest::gmock ${T_LIBS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/platform ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE ORVW_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                             ORVW_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # Each test is named after its program too: two programs may hold tests of one name, and CTest
  # gives the properties of a name (the home folder above) to every test that carries it.
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    TEST_PREFIX "${name}."
    PROPERTIES LABELS "${T_LABEL}"
               ENVIRONMENT "ORVW_TEST_HOME=${CMAKE_BINARY_DIR}/test-home/${name}")
endfunction()
