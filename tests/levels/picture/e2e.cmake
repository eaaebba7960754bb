# BE 3 from the main window: the practice pictures, a picture address added
# and previewed, a counted run that drives the sender and ends by itself, an
# object renamed and deleted, a second BE 3 window.
# The picture-object editor's main path through the real windows: the main
# window opens BE 3, "new" builds an object of pictures, colours and a new
# favourite, "edit" saves it under another name, and the report is previewed
# and printed. The favourites manager, opened from a slot of that editor. Two
# BE 3 windows arranged one above the other show their slots whole. Names
# against their columns: a rename refused when too long, a new picture
# object's name cut to 50 characters.
zerin_add_test(levels_picture_e2e_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/e2e/Be3EndToEndTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/e2e/Be3EditorEndToEndTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/e2e/Be3TileEndToEndTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/e2e/FavouritesEndToEndTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/e2e/NameLimitsEndToEndTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/e2e/PracticePictureObject.h
        ${PROJECT_SOURCE_DIR}/tests/imagebox/RecordingReporter.cpp
        ${PROJECT_SOURCE_DIR}/tests/imagebox/RecordingReporter.h
        ${PROJECT_SOURCE_DIR}/tests/imagebox/TestPictures.cpp
        ${PROJECT_SOURCE_DIR}/tests/imagebox/TestPictures.h
    LIBS zerin_levels_picture zerin_shell Qt6::Test)
target_include_directories(levels_picture_e2e_tests PRIVATE
    ${PROJECT_SOURCE_DIR}/tests/imagebox ${CMAKE_CURRENT_LIST_DIR}/favourites)
