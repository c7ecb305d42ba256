# Installs the menu entry with its Exec naming the program by its full path, so
# that a session whose PATH lacks the program's folder (root's has no
# /usr/games) still starts it. Run at install time, where CMAKE_INSTALL_PREFIX
# is the prefix installed to; the caller sets ZIBOR_ENTRY_SOURCE (the entry as
# written), ZIBOR_ENTRY_STAGE (a folder of the build), ZIBOR_ENTRY_DIR and
# ZIBOR_PROGRAM_DIR (relative to the prefix).
set(program "${CMAKE_INSTALL_PREFIX}/${ZIBOR_PROGRAM_DIR}/zibor")
# A path with a blank or a character the entry's command line reserves is quoted,
# and ", `, $ and \ in it escaped, as the desktop entry format asks.
if(program MATCHES "[] \t\n\"'\\\\><~|&;$*?#()`[]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" program "${program}")
  set(program "\"${program}\"")
endif()
# The entry's own string escape: a backslash is written twice.
string(REPLACE "\\" "\\\\" program "${program}")
file(READ "${ZIBOR_ENTRY_SOURCE}" entry)
string(REGEX REPLACE "\nExec=[^\n]*" "\nExec=@zibor_program@" entry "${entry}")
string(REPLACE "@zibor_program@" "${program}" entry "${entry}")
get_filename_component(name "${ZIBOR_ENTRY_SOURCE}" NAME)
file(WRITE "${ZIBOR_ENTRY_STAGE}/${name}" "${entry}")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${ZIBOR_ENTRY_DIR}" TYPE FILE FILES "${ZIBOR_ENTRY_STAGE}/${name}")
