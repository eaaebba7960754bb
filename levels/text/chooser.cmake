# The output chooser frmAusgaenge.
list(APPEND ZERIN_LEVELS_TEXT_SOURCES
    chooser/AusgaengeAddresses.cpp chooser/AusgaengeAddresses.h
    chooser/AusgaengeText.cpp chooser/AusgaengeText.h
    chooser/frmAusgaenge.cpp chooser/frmAusgaenge.h)
list(APPEND ZERIN_LEVELS_TEXT_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/chooser)
