# The BE 5 window frmBalance5 over its own five file objects.
list(APPEND ZERIN_LEVELS_TEXT_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/be5/frmBalance5.cpp ${CMAKE_CURRENT_LIST_DIR}/be5/frmBalance5.h)
list(APPEND ZERIN_LEVELS_TEXT_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/be5)
