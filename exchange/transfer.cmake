# The exchange's work on the database and the picture files: export, the copy
# cache and free names, reading an exchange file and taking its objects over.
list(APPEND ZERIN_EXCHANGE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/transfer/PictureCopies.cpp ${CMAKE_CURRENT_LIST_DIR}/transfer/PictureCopies.h
    ${CMAKE_CURRENT_LIST_DIR}/transfer/ExchangeExport.cpp ${CMAKE_CURRENT_LIST_DIR}/transfer/ExchangeExport.h
    ${CMAKE_CURRENT_LIST_DIR}/transfer/ImportedRows.cpp ${CMAKE_CURRENT_LIST_DIR}/transfer/ImportedRows.h
    ${CMAKE_CURRENT_LIST_DIR}/transfer/ExchangeImport.cpp ${CMAKE_CURRENT_LIST_DIR}/transfer/ExchangeImport.h
    ${CMAKE_CURRENT_LIST_DIR}/transfer/ExchangeTakeOver.cpp ${CMAKE_CURRENT_LIST_DIR}/transfer/ExchangeTakeOver.h)
list(APPEND ZERIN_EXCHANGE_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/transfer)
# The key of an inserted object is read from the connection itself.
list(APPEND ZERIN_EXCHANGE_LIBS PkgConfig::SQLCIPHER)
