# The text-to-code coder.
zerin_add_test(levels_codecreator_coder_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/coder/TextToCodeTest.cpp
    LIBS zerin_levels_codecreator)

# TextToCode on 1, 8 and 64 KB against building the digit string alone.
find_package(benchmark REQUIRED)
add_executable(levels_codecreator_coder_bench ${CMAKE_CURRENT_LIST_DIR}/coder/TextToCodeBench.cpp)
target_link_libraries(levels_codecreator_coder_bench PRIVATE zerin_levels_codecreator
    benchmark::benchmark zerin_warnings)
target_include_directories(levels_codecreator_coder_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
