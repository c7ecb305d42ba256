# The house is one-way: a core file (anything outside a ui/ or qt/ subfolder)
# includes its own folder and the floors below it, never a floor above.
# Run by CTest:
#   cmake -DZIBOR_SOURCE_DIR=<tree> -DZIBOR_SUBSYSTEMS="a;b;..." -P check_layering.cmake
# It prints every include that runs upward and fails if there is one not listed
# below as still to go, or if a listed one has gone (then take it off the list).

# The floors, from the ground up. A folder may include the folders before it.
set(floors
  platform
  reels
  presentation
  players
  gamble
  evaluation
  info
  game
)

# Upward includes that are still there, as folder>folder. Each one is a job for
# the ground floor the machine is to stand on; none may be added.
set(still_to_go
  platform>reels
  reels>evaluation
  reels>game
  presentation>game
  players>game
  gamble>game
  evaluation>game
  info>game
)

cmake_minimum_required(VERSION 3.25)

if(NOT ZIBOR_SOURCE_DIR)
  message(FATAL_ERROR "ZIBOR_SOURCE_DIR is not set")
endif()

set(failures "")
foreach(dir IN LISTS ZIBOR_SUBSYSTEMS)
  if(NOT dir IN_LIST floors)
    string(APPEND failures "  ${dir}/ is a subsystem on no floor: add it to the floors\n")
  endif()
endforeach()

set(seen "")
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
      list(APPEND seen "${from}>${to}")
      if(NOT "${from}>${to}" IN_LIST still_to_go)
        string(APPEND failures "  ${file} includes ${to}/, a floor above ${from}/\n")
      endif()
    endforeach()
  endforeach()
endforeach()

foreach(arrow IN LISTS still_to_go)
  if(NOT arrow IN_LIST seen)
    string(APPEND failures "  ${arrow} runs upward no more: take it off the list still to go\n")
  endif()
endforeach()

list(REMOVE_DUPLICATES seen)
list(LENGTH seen upward)
if(failures)
  message(FATAL_ERROR "The include graph runs the wrong way:\n${failures}")
endif()
message(STATUS "One-way: ${upward} upward folder includes, all on the list still to go")
