# The symbol families run through the entry library's real placement services: both libraries'
# objects in one program, with the checkout's data folder for the attribute types.
target_sources(bench_symbols_pass PRIVATE $<TARGET_OBJECTS:orvw_objects>
               $<TARGET_OBJECTS:orvw2_objects>)
target_link_libraries(bench_symbols_pass PRIVATE orvw_deps orvw2_deps)
target_include_directories(bench_symbols_pass PRIVATE ${CMAKE_SOURCE_DIR}/entry
                           ${CMAKE_SOURCE_DIR}/core ${CMAKE_SOURCE_DIR}/symbols
                           ${CMAKE_SOURCE_DIR}/platform ${CMAKE_SOURCE_DIR})
target_compile_definitions(bench_symbols_pass PRIVATE ORVW_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
set_target_properties(bench_symbols_pass PROPERTIES ENABLE_EXPORTS ON)
