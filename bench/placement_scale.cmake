# The host program's player with the entry library loaded from the build, as limbor runs it.
target_link_libraries(bench_placement_scale PRIVATE limbor_core)
add_dependencies(bench_placement_scale orvw orvw_shipped_data limbor)
target_compile_definitions(bench_placement_scale PRIVATE ORVW_BINARY_DIR="${CMAKE_BINARY_DIR}"
                                                         ORVW_SHIPPED_DATA="${ORVW_SHIPPED_DATA}")
