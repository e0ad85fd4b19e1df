# The host's document files, and capacitors placed by the host program's player with the entry
# library loaded from the build, as limbor runs it.
target_link_libraries(bench_host_document PRIVATE limbor_core lapi2d5 plat_fs)
add_dependencies(bench_host_document orvw)
target_compile_definitions(bench_host_document PRIVATE ORVW_BINARY_DIR="${CMAKE_BINARY_DIR}"
                                                       ORVW_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
