# The house is one-way: a core file (anything outside a ui/ or qt/ subfolder)
# includes its own folder and the floors below it, never a floor above.
# Run by CTest:
#   cmake -DZIBOR_SOURCE_DIR=<tree> -DZIBOR_SUBSYSTEMS="a;b;..." -P check_layering.cmake
# It fails on any include that runs upward, naming the file and the folder.

cmake_minimum_required(VERSION 3.25)

# The floors, from the ground up. A folder may include the folders before it.
set(floors
  platform
  storage
  machine
  reels
  presentation
  players
  gamble
  evaluation
  info
  game
)

if(NOT ZIBOR_SOURCE_DIR)
  message(FATAL_ERROR "ZIBOR_SOURCE_DIR is not set")
endif()

set(failures "")
foreach(dir IN LISTS ZIBOR_SUBSYSTEMS)
  if(NOT dir IN_LIST floors)
    string(APPEND failures "  ${dir}/ is a subsystem on no floor: add it to the floors\n")
  endif()
endforeach()

foreach(from IN LISTS floors)
  list(FIND floors ${from} from_floor)
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${ZIBOR_SOURCE_DIR}
       ${ZIBOR_SOURCE_DIR}/${from}/*.h ${ZIBOR_SOURCE_DIR}/${from}/*.cpp)
  foreach(file IN LISTS files)
    if(file MATCHES "/(ui|qt)/")
      continue()
    endif()
    file(STRINGS ${ZIBOR_SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"/]+)/.*$" "\\1" to "${line}")
      list(FIND floors ${to} to_floor)
      if(to_floor LESS_EQUAL from_floor)
        continue()
      endif()
      string(APPEND failures "  ${file} includes ${to}/, a floor above ${from}/\n")
    endforeach()
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "The include graph runs the wrong way:\n${failures}")
endif()
message(STATUS "One-way: no core file includes a floor above its own")
