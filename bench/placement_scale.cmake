# The host program's player with the entry library loaded from the build, as limbor runs it.
target_link_libraries(bench_placement_scale PRIVATE limbor_core)
# The small program that starts each run whose peak memory is read, apart from the benchmark.
add_executable(peak_of_run ${CMAKE_CURRENT_SOURCE_DIR}/tools/peak_of_run.cpp)
add_dependencies(bench_placement_scale orvw orvw_shipped_data limbor peak_of_run)
target_compile_definitions(bench_placement_scale PRIVATE ORVW_BINARY_DIR="${CMAKE_BINARY_DIR}"
                                                         ORVW_SHIPPED_DATA="${ORVW_SHIPPED_DATA}")
