# The BE 3 window: its run without widgets, the layout of its slot rows, and
# the window itself with its list, slot rows, addresses and runs.
zerin_add_test(levels_picture_window_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/window/Balance3RunTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/window/SlotGridLayoutTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/window/Balance3TestSupport.h
        ${CMAKE_CURRENT_LIST_DIR}/window/frmBalance3Test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/window/frmBalance3RunTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/window/Balance3Grabs.cpp
        ${PROJECT_SOURCE_DIR}/tests/imagebox/TestPictures.cpp
        ${PROJECT_SOURCE_DIR}/tests/imagebox/TestPictures.h
    LIBS zerin_levels_picture Qt6::Test)
target_include_directories(levels_picture_window_tests PRIVATE
    ${PROJECT_SOURCE_DIR}/tests/imagebox
    ${PROJECT_SOURCE_DIR}/tests/levels/text/window)
