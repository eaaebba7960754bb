# The frame every level window shares (BE 3's too), the text level-window base
# with its run logic and the BE 2 window; the factories of the text balancing
# windows.
list(APPEND ZERIN_LEVELS_TEXT_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TextWindows.cpp ${CMAKE_CURRENT_LIST_DIR}/TextWindows.h
    ${CMAKE_CURRENT_LIST_DIR}/window/FieldDisplayRun.cpp ${CMAKE_CURRENT_LIST_DIR}/window/FieldDisplayRun.h
    ${CMAKE_CURRENT_LIST_DIR}/window/FileListStore.cpp ${CMAKE_CURRENT_LIST_DIR}/window/FileListStore.h
    ${CMAKE_CURRENT_LIST_DIR}/window/LevelFrame.cpp ${CMAKE_CURRENT_LIST_DIR}/window/LevelFrame.h
    ${CMAKE_CURRENT_LIST_DIR}/window/LevelRuleText.cpp ${CMAKE_CURRENT_LIST_DIR}/window/LevelRuleText.h
    ${CMAKE_CURRENT_LIST_DIR}/window/LevelWindow.cpp ${CMAKE_CURRENT_LIST_DIR}/window/LevelWindow.h
    ${CMAKE_CURRENT_LIST_DIR}/window/ListRow.h
    ${CMAKE_CURRENT_LIST_DIR}/window/RunPanel.cpp ${CMAKE_CURRENT_LIST_DIR}/window/RunPanel.h
    ${CMAKE_CURRENT_LIST_DIR}/window/VbColor.h
    ${CMAKE_CURRENT_LIST_DIR}/window/frmBalance2.cpp ${CMAKE_CURRENT_LIST_DIR}/window/frmBalance2.h)
list(APPEND ZERIN_LEVELS_TEXT_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/window)
