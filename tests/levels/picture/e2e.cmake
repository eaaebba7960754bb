# The BE 3 main path through the real windows: the main window opens BE 3 on
# the practice pictures, a picture address is added and previewed, a counted
# run drives the sender and ends by itself, an object is renamed and deleted,
# and a second BE 3 opens.
zerin_add_test(levels_picture_e2e_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/e2e/Be3EndToEndTest.cpp
        ${PROJECT_SOURCE_DIR}/tests/imagebox/TestPictures.cpp
        ${PROJECT_SOURCE_DIR}/tests/imagebox/TestPictures.h
    LIBS zerin_levels_picture zerin_shell Qt6::Test)
target_include_directories(levels_picture_e2e_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/imagebox)
