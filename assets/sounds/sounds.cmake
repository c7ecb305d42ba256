# The nineteen waves of the game are synthesized at build time by our own
# generator and compiled into the program as resources ":/WAVE/RESOURCE_ID_101"
# .. ":/WAVE/RESOURCE_ID_119".
#
# Sets ZIBOR_WAVE_DIR (where the waves are written), ZIBOR_GENERATED_QRC (the
# resource list for them) and ZIBOR_GENERATED_TARGETS (the target that makes them).

# The loudness meter the generator levels the waves with, and the tests and
# the report measure them with.
add_library(zibor_loudness STATIC ${CMAKE_CURRENT_LIST_DIR}/loudness/loudness_meter.cpp)
target_include_directories(zibor_loudness PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_options(zibor_loudness PRIVATE -O2)

file(GLOB zibor_wave_generator_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/generator/*.cpp)
add_executable(zibor_wave_generator ${zibor_wave_generator_sources})
target_link_libraries(zibor_wave_generator PRIVATE zibor_loudness)
# The synthesis is arithmetic-heavy; keep it quick in debug builds too.
target_compile_options(zibor_wave_generator PRIVATE -O2)

set(ZIBOR_WAVE_DIR ${CMAKE_BINARY_DIR}/waves)
set(ZIBOR_GENERATED_QRC ${ZIBOR_WAVE_DIR}/waves.qrc)

set(zibor_wave_files "")
set(zibor_wave_qrc_lines "")
foreach(id RANGE 101 119)
  list(APPEND zibor_wave_files ${ZIBOR_WAVE_DIR}/RESOURCE_ID_${id}.wav)
  string(APPEND zibor_wave_qrc_lines "    <file alias=\"RESOURCE_ID_${id}\">RESOURCE_ID_${id}.wav</file>\n")
endforeach()

file(MAKE_DIRECTORY ${ZIBOR_WAVE_DIR})
file(CONFIGURE OUTPUT ${ZIBOR_GENERATED_QRC} CONTENT
"<RCC>\n  <qresource prefix=\"/WAVE\">\n${zibor_wave_qrc_lines}  </qresource>\n</RCC>\n")
# Stored as they are: the game plays each wave where it lies in the program,
# with nothing unpacked or copied at start-up.
set_source_files_properties(${ZIBOR_GENERATED_QRC} PROPERTIES AUTORCC_OPTIONS "-no-compress")

add_custom_command(
  OUTPUT ${zibor_wave_files}
  COMMAND zibor_wave_generator ${ZIBOR_WAVE_DIR}
  DEPENDS zibor_wave_generator
  COMMENT "Synthesizing the nineteen waves"
  VERBATIM)
add_custom_target(zibor_waves ALL DEPENDS ${zibor_wave_files})
set(ZIBOR_GENERATED_TARGETS zibor_waves)

# zibor-sound-report [folder]: loudness, true peak and role of every wave.
add_executable(zibor-sound-report ${CMAKE_SOURCE_DIR}/tools/sound_report/sound_report.cpp
  ${CMAKE_CURRENT_LIST_DIR}/loudness/wave_sound.cpp)
target_link_libraries(zibor-sound-report PRIVATE zibor_loudness zibor_core)
target_compile_definitions(zibor-sound-report PRIVATE ZIBOR_WAVE_DIR="${ZIBOR_WAVE_DIR}")
add_dependencies(zibor-sound-report zibor_waves)

# The core tests read the waves from where they are written.
if(TARGET zibor_core_tests)
  target_sources(zibor_core_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/loudness/wave_sound.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generator/pcm_wave.cpp)
  target_link_libraries(zibor_core_tests PRIVATE zibor_loudness)
  target_compile_definitions(zibor_core_tests PRIVATE ZIBOR_WAVE_DIR="${ZIBOR_WAVE_DIR}")
  add_dependencies(zibor_core_tests zibor_waves)
endif()
