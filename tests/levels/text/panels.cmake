# The shared panels of the level windows, each alone in a small host window.
zerin_add_test(levels_text_panels_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/panels/PanelHostStub.h
        ${CMAKE_CURRENT_LIST_DIR}/panels/PictureFitTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/panels/AddressComboTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/panels/AddressTabsTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/panels/AnalysisPanelTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/panels/PanelGrabTest.cpp
    LIBS zerin_levels_text
    GRABS PanelGrab.*)
