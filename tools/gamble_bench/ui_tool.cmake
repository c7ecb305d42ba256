# Gamble ball benchmark: zibor-gamble-bench [rounds]
# Runs bets on RED and BLACK in a real window under its own Xvfb, the ball ending
# on each of the eight sector middles, and prints the ball's wall time against the
# sum of the pauses it asks for.

add_executable(zibor-gamble-bench tools/gamble_bench/gamble_bench.cpp
  tests/e2e/support/child_process.cpp tests/e2e/support/x_server.cpp)
target_include_directories(zibor-gamble-bench PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(zibor-gamble-bench PRIVATE zibor_ui)
