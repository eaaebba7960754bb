list(APPEND ZERIN_LEVELS_CODECREATOR_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/panel/CodeCreator.cpp
    ${CMAKE_CURRENT_LIST_DIR}/panel/CodeCreator.h
    ${CMAKE_CURRENT_LIST_DIR}/panel/CodeCreatorPanel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/panel/CodeCreatorPanel.h
    ${CMAKE_CURRENT_LIST_DIR}/panel/CodeCreatorPictures.cpp
    ${CMAKE_CURRENT_LIST_DIR}/panel/CodeCreatorPictures.h)
list(APPEND ZERIN_LEVELS_CODECREATOR_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/panel)
