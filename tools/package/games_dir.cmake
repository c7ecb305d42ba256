# Run by CPack on the files staged for the Debian package: Debian keeps the
# programs of games in /usr/games. The display watchdog's place relative to the
# program (../libexec/slot-zibor) is the same from there.
set(staged "${CPACK_TEMPORARY_DIRECTORY}")
if(NOT EXISTS "${staged}/usr/bin/zibor")
  message(FATAL_ERROR "the staged package holds no usr/bin/zibor: ${staged}")
endif()
file(MAKE_DIRECTORY "${staged}/usr/games")
file(RENAME "${staged}/usr/bin/zibor" "${staged}/usr/games/zibor")
file(GLOB left "${staged}/usr/bin/*")
if(NOT left)
  file(REMOVE_RECURSE "${staged}/usr/bin")
endif()
