# What a desktop needs to offer the game in its menus: the menu entry, the
# AppStream entry of software centres, the icon at every hicolor size (drawn at
# build time by the game's own icon art), and the manual page.
set(ZIBOR_APP_ID example.slot_zibor.Zibor)
set(zibor_icons_dir ${CMAKE_BINARY_DIR}/icons)
set(zibor_icon_sizes 16 22 24 32 48 64 128 256)

add_executable(zibor-icons ${CMAKE_SOURCE_DIR}/tools/desktop/zibor_icons.cpp)
target_link_libraries(zibor-icons PRIVATE zibor_ui Qt6::Svg)

set(zibor_icon_files ${zibor_icons_dir}/scalable/apps/${ZIBOR_APP_ID}.svg)
foreach(size IN LISTS zibor_icon_sizes)
  list(APPEND zibor_icon_files ${zibor_icons_dir}/${size}x${size}/apps/${ZIBOR_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${zibor_icon_files}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:zibor-icons> ${zibor_icons_dir} ${ZIBOR_APP_ID}
  DEPENDS zibor-icons ${CMAKE_SOURCE_DIR}/assets/ui/icon_art.cpp
  COMMENT "Drawing the desktop icons")

# Manual pages and the package's change log are shipped compressed, without
# a time stamp, so that every build gives the same bytes.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(zibor_man_page ${CMAKE_BINARY_DIR}/zibor.6.gz)
add_custom_command(OUTPUT ${zibor_man_page}
  COMMAND ${GZIP_PROGRAM} -9n -c ${CMAKE_SOURCE_DIR}/docs/zibor.6 > ${zibor_man_page}
  DEPENDS ${CMAKE_SOURCE_DIR}/docs/zibor.6)
add_custom_target(zibor-desktop-files ALL DEPENDS ${zibor_icon_files} ${zibor_man_page})

include(GNUInstallDirs)
# The documents go where Debian looks for them: /usr/share/doc/<package>.
set(ZIBOR_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/slot-zibor)
install(TARGETS zibor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The display watchdog is the game's own helper, not a command for players.
set(ZIBOR_HELPER_DIR ${CMAKE_INSTALL_LIBEXECDIR}/slot-zibor)
install(TARGETS zibor-display-watchdog RUNTIME DESTINATION ${ZIBOR_HELPER_DIR})
# The game finds the helper from its own place, whatever the install prefix.
file(RELATIVE_PATH zibor_helper_from_program /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${ZIBOR_HELPER_DIR})
target_compile_definitions(zibor_ui PRIVATE ZIBOR_WATCHDOG_FROM_PROGRAM="${zibor_helper_from_program}")

# The menu entry starts the program by its full path under the prefix it is
# installed to (install_menu_entry.cmake); the package moves it to /usr/games.
install(CODE "set(ZIBOR_ENTRY_SOURCE \"${CMAKE_SOURCE_DIR}/assets/desktop/${ZIBOR_APP_ID}.desktop\")
set(ZIBOR_ENTRY_STAGE \"${CMAKE_BINARY_DIR}/installed-entry\")
set(ZIBOR_ENTRY_DIR \"${CMAKE_INSTALL_DATADIR}/applications\")
set(ZIBOR_PROGRAM_DIR \"${CMAKE_INSTALL_BINDIR}\")")
install(SCRIPT ${CMAKE_SOURCE_DIR}/assets/desktop/install_menu_entry.cmake)
install(FILES ${CMAKE_SOURCE_DIR}/assets/desktop/${ZIBOR_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${zibor_icons_dir}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${zibor_man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/tools/package/copyright
              ${CMAKE_SOURCE_DIR}/assets/fonts/ComicNeue-LICENSE.txt
              ${CMAKE_SOURCE_DIR}/assets/fonts/Liberation-LICENSE.txt
        DESTINATION ${ZIBOR_DOC_DIR})
