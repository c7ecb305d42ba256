# The display watchdog ships with the game and sits beside it: a tiny program
# with X11 and RandR only (no Qt), built from the mode switch the game uses.
add_executable(zibor-display-watchdog
  ${CMAKE_SOURCE_DIR}/tools/display_watchdog/zibor_display_watchdog.cpp
  ${CMAKE_SOURCE_DIR}/platform/qt/xrandr_mode_switch.cpp)
target_include_directories(zibor-display-watchdog PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(zibor-display-watchdog PRIVATE PkgConfig::XRANDR X11::X11)
set_target_properties(zibor-display-watchdog PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
# Whatever uses the display layer finds the watchdog built beside it.
add_dependencies(zibor_ui zibor-display-watchdog)
set_target_properties(zibor-display-watchdog PROPERTIES AUTOMOC OFF AUTORCC OFF)
