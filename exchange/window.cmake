# The exchange window frmDatenaustausch and the models of its import lists.
list(APPEND ZERIN_EXCHANGE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/window/frmDatenaustausch.cpp ${CMAKE_CURRENT_LIST_DIR}/window/frmDatenaustausch.h
    ${CMAKE_CURRENT_LIST_DIR}/window/ImportListModel.cpp ${CMAKE_CURRENT_LIST_DIR}/window/ImportListModel.h
    ${CMAKE_CURRENT_LIST_DIR}/window/ImportTermsModel.cpp ${CMAKE_CURRENT_LIST_DIR}/window/ImportTermsModel.h)
list(APPEND ZERIN_EXCHANGE_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/window)
