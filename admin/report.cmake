# The address report and its launcher.
list(APPEND ZERIN_ADMIN_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/report/AdressenReport.cpp ${CMAKE_CURRENT_LIST_DIR}/report/AdressenReport.h
    ${CMAKE_CURRENT_LIST_DIR}/report/PrintAdressen.cpp ${CMAKE_CURRENT_LIST_DIR}/report/PrintAdressen.h)
list(APPEND ZERIN_ADMIN_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/report)
