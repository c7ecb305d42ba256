# The Debian package: `cpack -G DEB` in the build folder (tools/dev package).
# Its dependencies are found from the libraries the programs link.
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
