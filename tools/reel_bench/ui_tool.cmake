# Reel animation benchmark: zibor-reel-bench [spins per speed]
# Runs the reel animation in a real window under its own Xvfb and prints, per
# speed, its wall time against the sum of its pauses and the draw time of a
# frame, then the CPU the game uses while the win animations run.

add_executable(zibor-reel-bench tools/reel_bench/reel_bench.cpp
  tests/e2e/support/child_process.cpp tests/e2e/support/x_server.cpp)
target_include_directories(zibor-reel-bench PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(zibor-reel-bench PRIVATE zibor_ui)
