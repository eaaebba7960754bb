# The windows BE 4 and BE 6 on the level-window base.
list(APPEND ZERIN_LEVELS_GENERATOR_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/window/GeneratorLevelWindow.cpp ${CMAKE_CURRENT_LIST_DIR}/window/GeneratorLevelWindow.h
    ${CMAKE_CURRENT_LIST_DIR}/window/frmBalance4.cpp ${CMAKE_CURRENT_LIST_DIR}/window/frmBalance4.h
    ${CMAKE_CURRENT_LIST_DIR}/window/frmBalance6.cpp ${CMAKE_CURRENT_LIST_DIR}/window/frmBalance6.h)
list(APPEND ZERIN_LEVELS_GENERATOR_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/window)
