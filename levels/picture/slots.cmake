# Picture objects: reading a picture object's slots and showing them in a row
# of twelve image boxes (display rule and clear rule), shared by every window
# that shows slot values.
list(APPEND ZERIN_LEVELS_PICTURE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/slots/PictureSlots.cpp
    ${CMAKE_CURRENT_LIST_DIR}/slots/PictureSlots.h
    ${CMAKE_CURRENT_LIST_DIR}/slots/PictureSlotRow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/slots/PictureSlotRow.h)
list(APPEND ZERIN_LEVELS_PICTURE_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/slots)
