# Tools for the people who draw and check the game's pictures.

# art_preview [out.png]: every picture of the game on one contact sheet.
add_executable(art_preview tools/art_preview.cpp)
target_link_libraries(art_preview PRIVATE zibor_ui)
