# The level windows' own panels: the address combo and the analysis list. The
# address tab they share with the recurring-entry editor is in core/ui/panels.
list(APPEND ZERIN_LEVELS_TEXT_SOURCES
    panels/AddressCombo.cpp panels/AddressCombo.h
    panels/AnalysisPanel.cpp panels/AnalysisPanel.h
    panels/AnalysisStore.cpp panels/AnalysisStore.h)
list(APPEND ZERIN_LEVELS_TEXT_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/panels)
