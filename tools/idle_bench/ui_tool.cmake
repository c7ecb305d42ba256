# Idle benchmark: zibor-idle-bench build/zibor [seconds]
# Runs the game under an Xvfb and a PulseAudio null sink of its own and reads
# the processor time and wake-ups of its process while it sits idle, after
# start-up and after a spin.

add_executable(zibor-idle-bench tools/idle_bench/idle_bench.cpp
  tests/e2e/support/child_process.cpp tests/e2e/support/x_server.cpp tests/e2e/support/x_windows.cpp
  tests/e2e/support/x_input.cpp)
target_include_directories(zibor-idle-bench PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(zibor-idle-bench PRIVATE zibor_core X11::X11 PkgConfig::XRANDR)
add_dependencies(zibor-idle-bench zibor)
