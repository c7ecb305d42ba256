# The Debian package: `cpack -G DEB` in the build folder (tools/dev package).
# Its dependencies are found from the libraries the programs link, and named
# below for the libraries they open at run time.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME slot-zibor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Slot Zibor team")
set(CPACK_PACKAGE_CONTACT "The Slot Zibor team <team@slot-zibor.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "video slot machine with free spins and a red/black gamble")
set(CPACK_PACKAGE_DESCRIPTION "Slot Zibor is a single-player video slot machine for the desktop: five
reels of three cells, twenty paylines, a WILD that doubles line pays, SCATTER
pays and free spins, and a red/black double-up gamble after every win. Up to
six named players keep their credit, statistics and preferences from one game
to the next. The credit is play money only.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://slot-zibor.example/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the linked libraries do not show: the sound library the game opens at its
# first sound (libpulse.so.0), and Qt's X11 platform plug-in, without
# which no window opens. tools/package/check_runtime_libraries.sh holds the
# first half of this list to the program's own dlopen calls.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libpulse0, qt6-qpa-plugins")
set(CPACK_THREADS 2)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/tools/package/games_dir.cmake)

# Debian's change log, compressed as the policy asks.
set(zibor_changelog ${CMAKE_BINARY_DIR}/changelog.Debian.gz)
add_custom_command(OUTPUT ${zibor_changelog}
  COMMAND ${GZIP_PROGRAM} -9n -c ${CMAKE_SOURCE_DIR}/tools/package/changelog > ${zibor_changelog}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/package/changelog)
add_custom_target(zibor-changelog ALL DEPENDS ${zibor_changelog})
install(FILES ${zibor_changelog} DESTINATION ${ZIBOR_DOC_DIR})

include(CPack)
