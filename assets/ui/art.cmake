# The artwork: the drawing code (zibor_art_drawing), and every picture that never
# changes drawn once at build time by that same code into a block linked into
# the program, so a start draws nothing.
#
# Defines zibor_art_drawing, zibor_art_baker and zibor_art (the pictures as the
# game uses them).

# Artwork itself hands out the baked pictures; everything else draws them.
file(GLOB_RECURSE zibor_art_drawing_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/ui/*.cpp)
list(FILTER zibor_art_drawing_sources EXCLUDE REGEX "/assets/ui/artwork\\.cpp$")
file(GLOB zibor_art_qrc CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*.qrc)
# The fonts are stored unpacked: the font database reads them where they lie.
set_source_files_properties(${zibor_art_qrc} PROPERTIES AUTORCC_OPTIONS "-no-compress")
add_library(zibor_art_drawing STATIC ${zibor_art_drawing_sources} ${zibor_art_qrc})
target_link_libraries(zibor_art_drawing PUBLIC zibor_core Qt6::Gui PkgConfig::FONTCONFIG)

add_executable(zibor_art_baker ${CMAKE_SOURCE_DIR}/assets/art_baker/art_baker_main.cpp)
target_link_libraries(zibor_art_baker PRIVATE zibor_art_drawing)

set(zibor_art_block ${CMAKE_BINARY_DIR}/art/pictures.bin)
set(ZIBOR_ART_SOURCE ${CMAKE_BINARY_DIR}/art/linked_pictures.cpp)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/art)
add_custom_command(
  OUTPUT ${zibor_art_block} ${ZIBOR_ART_SOURCE}
  COMMAND zibor_art_baker ${zibor_art_block} ${ZIBOR_ART_SOURCE}
  DEPENDS zibor_art_baker
  COMMENT "Drawing the pictures"
  VERBATIM)
set_source_files_properties(${ZIBOR_ART_SOURCE} PROPERTIES OBJECT_DEPENDS ${zibor_art_block})

add_library(zibor_art STATIC ${CMAKE_SOURCE_DIR}/assets/ui/artwork.cpp ${ZIBOR_ART_SOURCE})
target_link_libraries(zibor_art PUBLIC zibor_art_drawing)
