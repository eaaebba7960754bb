# Tests of the BE 5 window over its own five file objects.
zerin_add_test(levels_text_be5_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/window/FakeMainWindow.h
        ${CMAKE_CURRENT_LIST_DIR}/window/LevelWindowTestSupport.h
        ${CMAKE_CURRENT_LIST_DIR}/be5/frmBalance5Test.cpp
    LIBS zerin_levels_text zerin_shell Qt6::Test)
target_include_directories(levels_text_be5_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/window)
