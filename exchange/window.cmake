# The exchange window frmDatenaustausch.
list(APPEND ZERIN_EXCHANGE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/window/frmDatenaustausch.cpp ${CMAKE_CURRENT_LIST_DIR}/window/frmDatenaustausch.h)
list(APPEND ZERIN_EXCHANGE_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/window)
