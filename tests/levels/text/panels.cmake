# The level windows' own panels in a small host window that holds them beside
# the shared address tab.
zerin_add_test(levels_text_panels_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/panels/PanelHostStub.h
        ${PROJECT_SOURCE_DIR}/tests/core/ui/panels/AddressTabsHostStub.h
        ${CMAKE_CURRENT_LIST_DIR}/panels/AddressComboTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/panels/AnalysisPanelTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/panels/PanelGrabTest.cpp
    LIBS zerin_levels_text
    GRABS PanelGrab.*)
target_include_directories(levels_text_panels_tests PRIVATE
    ${PROJECT_SOURCE_DIR}/tests/core/ui/panels)
