# The symbol families run through the entry library's real placement services: both libraries'
# objects in one program, with the build's copy of the shipped data for the attribute types.
# The gallery is drawn by the code of orvw_gallery.
target_sources(bench_symbols_pass PRIVATE ${CMAKE_SOURCE_DIR}/tools/gallery/gallery.cpp)
target_link_libraries(bench_symbols_pass PRIVATE orvw_objects orvw2_objects)
target_include_directories(bench_symbols_pass PRIVATE ${CMAKE_SOURCE_DIR}
                                                      ${CMAKE_SOURCE_DIR}/tools/gallery)
target_compile_definitions(bench_symbols_pass PRIVATE ORVW_SHIPPED_DATA="${ORVW_SHIPPED_DATA}")
add_dependencies(bench_symbols_pass orvw_shipped_data)
set_target_properties(bench_symbols_pass PROPERTIES ENABLE_EXPORTS ON)
