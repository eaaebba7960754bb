# The BE 1 window frmBalance1: the ticker run and its panel, and the window as
# the BE 1 timer drives and locks it.
list(APPEND ZERIN_LEVELS_TEXT_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/be1/TickerRun.cpp ${CMAKE_CURRENT_LIST_DIR}/be1/TickerRun.h
    ${CMAKE_CURRENT_LIST_DIR}/be1/TickerPanel.cpp ${CMAKE_CURRENT_LIST_DIR}/be1/TickerPanel.h
    ${CMAKE_CURRENT_LIST_DIR}/be1/frmBalance1.cpp ${CMAKE_CURRENT_LIST_DIR}/be1/frmBalance1.h)
list(APPEND ZERIN_LEVELS_TEXT_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/be1)
