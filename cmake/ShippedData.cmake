# The library's shipped data, staged into the build: ${ORVW_SHIPPED_DATA} holds the files of the
# source tree's share/ that the repository tracks, and nothing else. The tests, the tools and the
# benchmarks that run the library without the host read their data from there, so that what a
# run of the checkout left in its share/ (or a file not yet added) never changes their outcome.
# In a source tree that is not a git checkout (a tarball) every file of share/ is shipped.
#
# Included, it defines the target orvw_shipped_data, which brings the stage up to date at every
# build. Run as a script (cmake -DSOURCE=<tree> -DSTAGE=<folder> -P ShippedData.cmake), it does
# that work.

if(NOT CMAKE_SCRIPT_MODE_FILE)
  set(ORVW_SHIPPED_DATA "${CMAKE_BINARY_DIR}/share")
  add_custom_target(orvw_shipped_data
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR} -DSTAGE=${ORVW_SHIPPED_DATA}
            -P ${CMAKE_CURRENT_LIST_DIR}/ShippedData.cmake
    COMMENT "Staging the tracked files of share/"
    VERBATIM)
  return()
endif()

cmake_minimum_required(VERSION 3.20)

# The shipped files, as paths below SOURCE that begin with share/.
set(_from_git FALSE)
execute_process(COMMAND git rev-parse --show-toplevel
                WORKING_DIRECTORY "${SOURCE}"
                OUTPUT_VARIABLE _top RESULT_VARIABLE _rc
                OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(_rc EQUAL 0)
  # A tarball unpacked inside some other checkout is no checkout of its own.
  file(REAL_PATH "${_top}" _top)
  file(REAL_PATH "${SOURCE}" _source)
  if(_top STREQUAL _source)
    set(_from_git TRUE)
  endif()
endif()
if(_from_git)
  execute_process(COMMAND git -c core.quotePath=false ls-files -- share
                  WORKING_DIRECTORY "${SOURCE}"
                  OUTPUT_VARIABLE _listing RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "git ls-files failed in ${SOURCE}")
  endif()
  string(REGEX REPLACE "\n$" "" _listing "${_listing}")
  # A name git has to quote, or one that CMake's lists cannot hold, is refused rather than
  # staged wrongly.
  if(_listing MATCHES "(^|\n)\"|[;\\[\\]\\\\]")
    message(FATAL_ERROR "share/ holds a file whose name cannot be staged (a quote, a semicolon, "
                        "a bracket or a backslash in it):\n${_listing}")
  endif()
  string(REPLACE "\n" ";" _files "${_listing}")
else()
  file(GLOB_RECURSE _files LIST_DIRECTORIES false RELATIVE "${SOURCE}" "${SOURCE}/share/*")
endif()

set(_wanted "")
foreach(_file IN LISTS _files)
  # A tracked file deleted in the working tree is not shipped.
  if(NOT EXISTS "${SOURCE}/${_file}" OR IS_DIRECTORY "${SOURCE}/${_file}")
    continue()
  endif()
  string(REGEX REPLACE "^share/" "" _rel "${_file}")
  list(APPEND _wanted "${_rel}")
  # Copied only when it differs, so that the stage's dates change with its contents alone.
  configure_file("${SOURCE}/${_file}" "${STAGE}/${_rel}" COPYONLY)
endforeach()

# Whatever else lies in the stage (a file untracked or deleted since) goes.
file(MAKE_DIRECTORY "${STAGE}")
file(GLOB_RECURSE _present LIST_DIRECTORIES false RELATIVE "${STAGE}" "${STAGE}/*")
foreach(_rel IN LISTS _present)
  if(NOT _rel IN_LIST _wanted)
    file(REMOVE "${STAGE}/${_rel}")
  endif()
endforeach()
file(GLOB_RECURSE _folders LIST_DIRECTORIES true "${STAGE}/*")
list(SORT _folders)
list(REVERSE _folders)
foreach(_folder IN LISTS _folders)
  if(IS_DIRECTORY "${_folder}")
    file(GLOB _inside "${_folder}/*")
    if(NOT _inside)
      file(REMOVE_RECURSE "${_folder}")
    endif()
  endif()
endforeach()
