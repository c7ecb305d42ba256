# Tools for the people who draw and check the game's pictures.

# art_preview [out.png]: every picture of the game on one contact sheet.
add_executable(art_preview tools/art_preview.cpp)
target_link_libraries(art_preview PRIVATE zibor_ui)

# scene_shots [folder]: the main window drawn in staged scenes (a winning line,
# the gamble, free spins) for checking the art without playing for them.
add_executable(scene_shots tools/scene_shots.cpp)
target_link_libraries(scene_shots PRIVATE zibor_ui zibor_virtual)

# Each tool folder that needs the Qt front-end brings its own ui_tool.cmake.
file(GLOB zibor_ui_tool_files CONFIGURE_DEPENDS tools/*/ui_tool.cmake)
foreach(tool_file IN LISTS zibor_ui_tool_files)
  include(${tool_file})
endforeach()
