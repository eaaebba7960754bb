# The address book window and its statements.
list(APPEND ZERIN_ADMIN_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/addresses/AdresseStore.cpp ${CMAKE_CURRENT_LIST_DIR}/addresses/AdresseStore.h
    ${CMAKE_CURRENT_LIST_DIR}/addresses/frmAdresse.cpp ${CMAKE_CURRENT_LIST_DIR}/addresses/frmAdresse.h)
list(APPEND ZERIN_ADMIN_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/addresses)
