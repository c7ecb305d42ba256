# Tools for the people who draw and check the game's pictures.

# art_preview [out.png]: every picture of the game on one contact sheet.
add_executable(art_preview tools/art_preview.cpp)
target_link_libraries(art_preview PRIVATE zibor_ui)

# Each tool folder that needs the Qt front-end brings its own ui_tool.cmake.
file(GLOB zibor_ui_tool_files CONFIGURE_DEPENDS tools/*/ui_tool.cmake)
foreach(tool_file IN LISTS zibor_ui_tool_files)
  include(${tool_file})
endforeach()
