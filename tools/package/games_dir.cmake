# Run by CPack on the files staged for the Debian package: Debian keeps the
# programs of games in /usr/games, and the menu entry names it there. The
# display watchdog's place relative to the program (../libexec/slot-zibor) is
# the same from there.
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
# The menu entry names the program where the package puts it.
file(GLOB entries "${staged}/usr/share/applications/*.desktop")
if(NOT entries)
  message(FATAL_ERROR "the staged package holds no menu entry")
endif()
foreach(entry IN LISTS entries)
  file(READ "${entry}" text)
  string(REGEX REPLACE "\nExec=[^\n]*" "\nExec=/usr/games/zibor" text "${text}")
  file(WRITE "${entry}" "${text}")
endforeach()
