# Tools for the people who draw and check the game's pictures.

# art_preview [out.png]: every picture of the game on one contact sheet.
add_executable(art_preview tools/art_preview.cpp)
target_link_libraries(art_preview PRIVATE zibor_ui)

# The staged scenes of the main window, shared by scene_shots and the
# front-end tests that measure them.
add_library(zibor_scenes STATIC tools/scenes/staged_scenes.cpp)
target_link_libraries(zibor_scenes PUBLIC zibor_core)
if(TARGET zibor_ui_tests)
  target_link_libraries(zibor_ui_tests PRIVATE zibor_scenes)
endif()

# scene_shots [folder]: the main window drawn in staged scenes (a winning line
# in each colour, the gamble, free spins, short credit) and the about window,
# for checking the art without playing for them.
add_executable(scene_shots tools/scene_shots.cpp)
target_link_libraries(scene_shots PRIVATE zibor_scenes zibor_ui zibor_virtual)

# Each tool folder that needs the Qt front-end brings its own ui_tool.cmake.
file(GLOB zibor_ui_tool_files CONFIGURE_DEPENDS tools/*/ui_tool.cmake)
foreach(tool_file IN LISTS zibor_ui_tool_files)
  include(${tool_file})
endforeach()
