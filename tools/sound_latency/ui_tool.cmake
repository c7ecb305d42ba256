# Sound latency benchmark: zibor-sound-latency-bench [runs]
# Starts its own PulseAudio server with a null sink and measures how long a
# sound takes from the play request to its first sample at the sink.

add_executable(zibor-sound-latency-bench tools/sound_latency/sound_latency_bench.cpp)
target_include_directories(zibor-sound-latency-bench PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(zibor-sound-latency-bench PRIVATE zibor_ui)
