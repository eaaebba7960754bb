# Tests of the level-window base, its run and the BE 2 window.
zerin_add_test(levels_text_window_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/window/FakeMainWindow.h
        ${CMAKE_CURRENT_LIST_DIR}/window/LevelWindowTestSupport.h
        ${CMAKE_CURRENT_LIST_DIR}/window/FieldDisplayRunTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/window/frmBalance2Test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/window/LevelConfigurationTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/window/MdiActivationTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/window/WindowGrabs.cpp
    LIBS zerin_levels_text zerin_shell Qt6::Test
    GRABS WindowGrabs.*)

# init_Datei_BE over 10,000 file objects against a bare list fill.
find_package(benchmark REQUIRED)
add_executable(levels_text_window_bench ${CMAKE_CURRENT_LIST_DIR}/window/FileListBench.cpp)
target_link_libraries(levels_text_window_bench PRIVATE zerin_levels_text PkgConfig::SQLCIPHER
    benchmark::benchmark zerin_warnings)
target_include_directories(levels_text_window_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
