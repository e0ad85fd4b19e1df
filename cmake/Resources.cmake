# orvw_add_resources(<target> <module> [DIR <folder>])
# Compiles the UTF-8 resource texts of resources/<module>/ (or of <folder>) into a table of
# Windows-1251 data that registers itself under <module> when <target> is loaded.
function(orvw_add_resources target module)
  cmake_parse_arguments(R "" "DIR" "" ${ARGN})
  if(NOT R_DIR)
    set(R_DIR ${CMAKE_SOURCE_DIR}/resources/${module})
  endif()
  file(GLOB _srcs CONFIGURE_DEPENDS ${R_DIR}/*.txt)
  # The picture files the bitmaps name are compiled in too.
  file(GLOB_RECURSE _pictures CONFIGURE_DEPENDS ${R_DIR}/*.bmp)
  set(_out ${CMAKE_CURRENT_BINARY_DIR}/${target}_${module}_resources.cpp)
  add_custom_command(
    OUTPUT ${_out}
    COMMAND rescomp --module ${module} --out ${_out} ${_srcs}
    DEPENDS rescomp ${_srcs} ${_pictures}
    COMMENT "Compiling resources of ${module}"
    VERBATIM)
  target_sources(${target} PRIVATE ${_out})
  target_link_libraries(${target} PRIVATE plat_res)
endfunction()
