# The file-object editor frmEdit and the store behind it.
list(APPEND ZERIN_LEVELS_TEXT_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/editor/ColorChooser.cpp
    ${CMAKE_CURRENT_LIST_DIR}/editor/ColorChooser.h
    ${CMAKE_CURRENT_LIST_DIR}/editor/DateiStore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/editor/DateiStore.h
    ${CMAKE_CURRENT_LIST_DIR}/editor/EditorIcons.cpp
    ${CMAKE_CURRENT_LIST_DIR}/editor/EditorIcons.h
    ${CMAKE_CURRENT_LIST_DIR}/editor/frmEdit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/editor/frmEdit.h)
list(APPEND ZERIN_LEVELS_TEXT_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/editor)
