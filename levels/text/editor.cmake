# The file-object editor frmEdit and the store behind it.
list(APPEND ZERIN_LEVELS_TEXT_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/editor/DateiStore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/editor/DateiStore.h)
list(APPEND ZERIN_LEVELS_TEXT_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/editor)
