# The picture-object editor: loading, the slot commands, the save and the
# refresh of the BE 3 windows, with scripted prompts and choosers.
zerin_add_test(levels_picture_editor_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/editor/frmBalance3EditTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/editor/PictureDialogGrabs.cpp
        ${PROJECT_SOURCE_DIR}/tests/imagebox/RecordingReporter.cpp
        ${PROJECT_SOURCE_DIR}/tests/imagebox/RecordingReporter.h
        ${PROJECT_SOURCE_DIR}/tests/imagebox/TestPictures.cpp
        ${PROJECT_SOURCE_DIR}/tests/imagebox/TestPictures.h
    LIBS zerin_levels_picture
    GRABS PictureDialogGrabs.*)
target_include_directories(levels_picture_editor_tests PRIVATE
    ${PROJECT_SOURCE_DIR}/tests/imagebox ${CMAKE_CURRENT_LIST_DIR}/favourites)
