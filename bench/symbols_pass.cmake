# The symbol families run through the entry library's real placement services: both libraries'
# objects in one program, with the checkout's data folder for the attribute types.
target_link_libraries(bench_symbols_pass PRIVATE orvw_objects orvw2_objects)
target_include_directories(bench_symbols_pass PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_definitions(bench_symbols_pass PRIVATE ORVW_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
set_target_properties(bench_symbols_pass PROPERTIES ENABLE_EXPORTS ON)
