# The tools run whole, each started apart from the benchmark by peak_of_run.
add_dependencies(bench_tool_runs orvw_gallery orvw_dialogs orvw_reference peak_of_run)
target_compile_definitions(bench_tool_runs PRIVATE ORVW_BINARY_DIR="${CMAKE_BINARY_DIR}")
