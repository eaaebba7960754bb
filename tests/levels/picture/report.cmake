# The picture-object report, checked through the PDF it writes.
zerin_add_test(levels_picture_report_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/report/PictureObjectReportTest.cpp
        ${PROJECT_SOURCE_DIR}/tests/core/report/PdfText.cpp
        ${PROJECT_SOURCE_DIR}/tests/core/report/PdfText.h
        ${PROJECT_SOURCE_DIR}/tests/imagebox/TestPictures.cpp
        ${PROJECT_SOURCE_DIR}/tests/imagebox/TestPictures.h
    LIBS zerin_levels_picture)
target_include_directories(levels_picture_report_tests PRIVATE
    ${PROJECT_SOURCE_DIR}/tests/imagebox ${PROJECT_SOURCE_DIR}/tests/core/report)
