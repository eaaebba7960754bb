# The exchange file format: the rows of a saved recordset in the ADO XML
# persistence form, read and written on a QIODevice without any widget.
list(APPEND ZERIN_EXCHANGE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/format/ExchangeRowSet.cpp ${CMAKE_CURRENT_LIST_DIR}/format/ExchangeRowSet.h
    ${CMAKE_CURRENT_LIST_DIR}/format/AdoXmlReader.cpp ${CMAKE_CURRENT_LIST_DIR}/format/AdoXmlReader.h
    ${CMAKE_CURRENT_LIST_DIR}/format/AdoRowSink.h
    ${CMAKE_CURRENT_LIST_DIR}/format/AdoNamespaces.h ${CMAKE_CURRENT_LIST_DIR}/format/AdoXmlWriter.cpp ${CMAKE_CURRENT_LIST_DIR}/format/AdoXmlWriter.h
    ${CMAKE_CURRENT_LIST_DIR}/format/ExchangeKind.cpp ${CMAKE_CURRENT_LIST_DIR}/format/ExchangeKind.h)
list(APPEND ZERIN_EXCHANGE_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/format)
