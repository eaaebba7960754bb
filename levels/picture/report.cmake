# The picture-object report and its print and preview launcher.
list(APPEND ZERIN_LEVELS_PICTURE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/report/PictureObjectReport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/report/PictureObjectReport.h)
list(APPEND ZERIN_LEVELS_PICTURE_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/report)
