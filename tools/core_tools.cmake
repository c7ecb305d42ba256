# Programs for the people who build the game that need only the core.

# The math of the game. The enumeration is the one hot loop, so it is always optimised.
add_library(zibor_math STATIC tools/math/spin_enumeration.cpp tools/math/simulation.cpp)
target_link_libraries(zibor_math PUBLIC zibor_virtual zibor_core)
target_compile_options(zibor_math PRIVATE -O2)

add_executable(zibor-math tools/math/zibor_math_main.cpp)
target_link_libraries(zibor-math PRIVATE zibor_math)

target_link_libraries(zibor_core_tests PRIVATE zibor_math)
