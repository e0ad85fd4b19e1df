# component_family_test(<name>): the test program of one component catalogue in the current
# folder, its drawing_test.cpp and creator_test.cpp on the shared expected-drawing reader and
# family fixture (family_test.h), labelled with the catalogues of measuring instruments,
# inductive elements, relays, lamps and acoustic devices.
function(component_family_test name)
  orvw_symbols_test(${name} LABEL instrumentsrelays
    SOURCES
      ${CMAKE_SOURCE_DIR}/tests/symbols/drawing_data.h
      ${CMAKE_SOURCE_DIR}/tests/symbols/drawing_data.cpp
      ${CMAKE_SOURCE_DIR}/tests/symbols/components/family_test.h
      ${CMAKE_SOURCE_DIR}/tests/symbols/components/family_test.cpp
      drawing_test.cpp
      creator_test.cpp)
endfunction()
