# The fuzz targets of tests/fuzz/targets, each built twice over:
#  - always, as fuzz_replay_NAME, which runs the target once over every file
#    of tests/fuzz/corpus/NAME: a ctest, so the plain build keeps the seeds
#    (and any input a fuzzer once found, saved beside them) passing;
#  - with VELKARO_FUZZ, as fuzz_NAME, the libFuzzer program `make fuzz` runs.
# Each target names the few game sources it reads beyond the engine, so a
# fuzz build compiles little more than the engine.

function(velkaro_fuzz_target name)
  cmake_parse_arguments(F "" "" "SOURCES;LIBS" ${ARGN})
  list(TRANSFORM F_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/)
  set(target_source ${CMAKE_SOURCE_DIR}/tests/fuzz/targets/${name}.cpp)

  add_executable(fuzz_replay_${name} ${target_source} ${CMAKE_SOURCE_DIR}/tests/fuzz/support/replay_main.cpp
                                     ${F_SOURCES})
  target_link_libraries(fuzz_replay_${name} PRIVATE ${F_LIBS})
  add_test(NAME fuzz_corpus.${name}
           COMMAND fuzz_replay_${name} ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus/${name})

  if(VELKARO_FUZZ)
    add_executable(fuzz_${name} ${target_source} ${F_SOURCES})
    target_link_libraries(fuzz_${name} PRIVATE ${F_LIBS})
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    set_property(GLOBAL APPEND PROPERTY VELKARO_FUZZ_TARGETS fuzz_${name})
  endif()
endfunction()

velkaro_fuzz_target(scene_reader LIBS velkaro_platform)
velkaro_fuzz_target(template_placement LIBS velkaro_platform)
velkaro_fuzz_target(settings_reader LIBS velkaro_platform)
velkaro_fuzz_target(console_words SOURCES src/app/console_words.cpp LIBS velkaro_platform)
velkaro_fuzz_target(language_reader
  SOURCES src/presentation/language_changer_manager.cpp src/state/statics.cpp src/state/pref_keys.cpp
  LIBS velkaro_platform velkaro_store)
velkaro_fuzz_target(country_reply
  SOURCES src/frontend/geo_data.cpp src/state/pref_keys.cpp
  LIBS velkaro_platform velkaro_store)
velkaro_fuzz_target(car_file LIBS velkaro_physics)
velkaro_fuzz_target(picture_reader SOURCES src/platform/render/image_files.cpp LIBS velkaro_platform)

# `make fuzz` builds these alone.
get_property(velkaro_fuzz_targets GLOBAL PROPERTY VELKARO_FUZZ_TARGETS)
if(velkaro_fuzz_targets)
  add_custom_target(fuzz_targets DEPENDS ${velkaro_fuzz_targets})
endif()
