# orvw_add_resources(<target> <module>)
# Compiles the UTF-8 resource texts of resources/<module>/ into a table of Windows-1251 data
# that registers itself under <module> when <target> is loaded.
function(orvw_add_resources target module)
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/${module}/*.txt)
  set(_out ${CMAKE_CURRENT_BINARY_DIR}/${module}_resources.cpp)
  add_custom_command(
    OUTPUT ${_out}
    COMMAND rescomp --module ${module} --out ${_out} ${_srcs}
    DEPENDS rescomp ${_srcs}
    COMMENT "Compiling resources of ${module}"
    VERBATIM)
  target_sources(${target} PRIVATE ${_out})
  target_link_libraries(${target} PRIVATE plat_res)
endfunction()
