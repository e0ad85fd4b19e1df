# The folders of the libraries as layers. Each folder of entry/, core/ and symbols/ is an object
# library that links only the folders below it; the stand-ins and the interface name their
# folders too. At the end of the configuration the graph is written to layers.txt in the build
# folder, and the layering test checks every include of those folders against it: a folder may
# include its own headers and those of the folders it links, directly or through them.

# orvw_layer(<target> <folder> [DEPENDS <targets>...])
# The sources of <folder> (below the current source folder) as an object library <target>.
function(orvw_layer target folder)
  cmake_parse_arguments(L "" "" "DEPENDS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  add_library(${target} OBJECT ${_sources})
  target_link_libraries(${target} PUBLIC ${L_DEPENDS})
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden
                                             VISIBILITY_INLINES_HIDDEN ON)
  orvw_layer_folder(${target} ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
endfunction()

# orvw_layer_folder(<target> <folder>)
# Names the source folder of a target that orvw_layer did not make.
function(orvw_layer_folder target folder)
  file(RELATIVE_PATH _rel ${CMAKE_SOURCE_DIR} ${folder})
  set_property(TARGET ${target} PROPERTY ORVW_FOLDER ${_rel})
  set_property(GLOBAL APPEND PROPERTY ORVW_LAYERS ${target})
endfunction()

# The folders of the layer targets that <target> links, looking through the targets that have
# no folder of their own (the groups of dependencies).
function(_orvw_linked_folders target out)
  get_target_property(_type ${target} TYPE)
  set(_links "")
  if(NOT _type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(_direct ${target} LINK_LIBRARIES)
    if(_direct)
      list(APPEND _links ${_direct})
    endif()
  endif()
  get_target_property(_public ${target} INTERFACE_LINK_LIBRARIES)
  if(_public)
    list(APPEND _links ${_public})
  endif()
  set(_folders "")
  foreach(_l ${_links})
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" _l "${_l}")
    if(NOT TARGET ${_l})
      continue()
    endif()
    get_target_property(_f ${_l} ORVW_FOLDER)
    if(_f)
      list(APPEND _folders ${_f})
    else()
      _orvw_linked_folders(${_l} _more)
      list(APPEND _folders ${_more})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES _folders)
  set(${out} ${_folders} PARENT_SCOPE)
endfunction()

# orvw_write_layers(<file>): one line a folder, "<folder>: <linked folders...>".
function(orvw_write_layers file)
  get_property(_targets GLOBAL PROPERTY ORVW_LAYERS)
  set(_text "")
  foreach(_t ${_targets})
    get_target_property(_folder ${_t} ORVW_FOLDER)
    _orvw_linked_folders(${_t} _deps)
    list(JOIN _deps " " _deps)
    string(APPEND _text "${_folder}: ${_deps}\n")
  endforeach()
  file(CONFIGURE OUTPUT ${file} CONTENT "${_text}" @ONLY)
endfunction()
