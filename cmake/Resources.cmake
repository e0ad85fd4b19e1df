# orvw_add_resources(<target> <module> [DIR <folder>])
# Compiles the UTF-8 resource texts of resources/<module>/ (or of <folder>) into a table of
# Windows-1251 data that registers itself under <module> when <target> is loaded, and writes the
# header of the ids the texts name, <module>_ids.h (namespace <module>). <target> and what links
# it include that header as "<module>_ids.h". rescomp rewrites the header only when the names
# change, and the build re-checks its date (restat), so that a change of a text recompiles the
# table alone.
function(orvw_add_resources target module)
  cmake_parse_arguments(R "" "DIR" "" ${ARGN})
  if(NOT R_DIR)
    set(R_DIR ${CMAKE_SOURCE_DIR}/resources/${module})
  endif()
  file(GLOB _srcs CONFIGURE_DEPENDS ${R_DIR}/*.txt)
  # The picture files the bitmaps and icons name are compiled in too.
  file(GLOB_RECURSE _pictures CONFIGURE_DEPENDS ${R_DIR}/*.bmp ${R_DIR}/*.ico)
  # One folder a target: a target's modules lie side by side there, and two targets that compile
  # the same module each have their own header.
  set(_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_rescomp)
  file(MAKE_DIRECTORY ${_dir})
  set(_out ${_dir}/${module}_resources.cpp)
  set(_ids ${_dir}/${module}_ids.h)
  add_custom_command(
    OUTPUT ${_out} ${_ids}
    COMMAND rescomp --module ${module} --out ${_out} ${_srcs}
    DEPENDS rescomp ${_srcs} ${_pictures}
    COMMENT "Compiling resources of ${module}"
    VERBATIM)
  target_sources(${target} PRIVATE ${_out} ${_ids})
  target_include_directories(${target} PUBLIC ${_dir})
  target_link_libraries(${target} PRIVATE plat_res)
endfunction()
