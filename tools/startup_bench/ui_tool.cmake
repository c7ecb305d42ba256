# Start-up benchmark: zibor-startup-bench build/zibor build/zibor-minimal-window [runs]

add_executable(zibor-minimal-window tools/startup_bench/minimal_window.cpp platform/qt/first_frame_probe.cpp)
target_include_directories(zibor-minimal-window PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(zibor-minimal-window PRIVATE Qt6::Widgets)

add_executable(zibor-startup-bench tools/startup_bench/startup_bench.cpp
  tests/e2e/support/child_process.cpp tests/e2e/support/x_server.cpp)
target_include_directories(zibor-startup-bench PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(zibor-startup-bench PRIVATE X11::xcb)
add_dependencies(zibor-startup-bench zibor zibor-minimal-window)
