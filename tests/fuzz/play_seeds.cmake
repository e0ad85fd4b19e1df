# The playing target's corpus is what its scenarios make today: each input of corpus/play/ with
# a scenario in seeds/play/ is made again from it (the target's seed maker plays the scenario)
# and must have the same bytes. An input's bytes are choices among what waits; when what waits
# changes, an input kept for a failure would play something else and no longer test it, so
# seeds/make-seeds must make them again.
#   cmake -DTARGET=<fuzz_play> -DSEEDS=<seeds/play> -DCORPUS=<corpus/play> -DWORK=<folder>
#         -P play_seeds.cmake
file(GLOB _scenarios "${SEEDS}/*.scn")
if(NOT _scenarios)
  message(FATAL_ERROR "no scenario in ${SEEDS}")
endif()
file(MAKE_DIRECTORY "${WORK}")
set(_stale "")
foreach(_s ${_scenarios})
  get_filename_component(_name "${_s}" NAME_WE)
  set(_made "${WORK}/${_name}.bin")
  file(REMOVE "${_made}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "FUZZ_PLAY_SEED=${_s}" "FUZZ_PLAY_SEED_OUT=${_made}"
            "${TARGET}" /dev/null
    RESULT_VARIABLE _code OUTPUT_QUIET ERROR_VARIABLE _err)
  if(NOT _code EQUAL 0)
    message(SEND_ERROR "${_name}.scn no longer plays as it did:\n${_err}")
    continue()
  endif()
  file(SHA256 "${_made}" _new)
  if(EXISTS "${CORPUS}/${_name}.bin")
    file(SHA256 "${CORPUS}/${_name}.bin" _kept)
  else()
    set(_kept "none")
  endif()
  if(NOT _new STREQUAL _kept)
    list(APPEND _stale "${_name}")
  endif()
endforeach()
if(_stale)
  message(FATAL_ERROR "corpus/play is not what its scenarios make now (run tests/fuzz/seeds/make-seeds): ${_stale}")
endif()
