# The output chooser frmAusgaenge.
zerin_add_test(levels_text_chooser_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/chooser/AusgaengeTextTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/chooser/frmAusgaengeTest.cpp
    LIBS zerin_levels_text
    GRABS Chooser.Grab)
