# Tests of the BE 1 window: the ticker run, the window with its lock and
# closing refusal while the BE 1 timer is on, and BE 1 from the main window.
zerin_add_test(levels_text_be1_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/window/FakeMainWindow.h
        ${CMAKE_CURRENT_LIST_DIR}/window/LevelWindowTestSupport.h
        ${CMAKE_CURRENT_LIST_DIR}/be1/TickerRunTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/be1/frmBalance1Test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/be1/Be1Be5EndToEndTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/be1/Be1Be5Grabs.cpp
    LIBS zerin_levels_text zerin_shell Qt6::Test
    GRABS Be1Be5Grabs.*)
target_include_directories(levels_text_be1_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/window)

# The ticker's cost per tick and per rebuild of its run text.
find_package(benchmark REQUIRED)
add_executable(levels_text_be1_bench ${CMAKE_CURRENT_LIST_DIR}/be1/TickerBench.cpp)
target_link_libraries(levels_text_be1_bench PRIVATE zerin_levels_text benchmark::benchmark
    zerin_warnings)
