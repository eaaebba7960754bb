# Picture objects: the slot reader, the existence test and the display and
# clear rules on a row of twelve image boxes.
zerin_add_test(levels_picture_slots_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/slots/PictureSlotsTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/slots/PictureSlotRowTest.cpp
        ${PROJECT_SOURCE_DIR}/tests/imagebox/TestPictures.cpp
        ${PROJECT_SOURCE_DIR}/tests/imagebox/TestPictures.h
    LIBS zerin_levels_picture)
target_include_directories(levels_picture_slots_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/imagebox)
