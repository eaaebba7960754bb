# Compiler settings shared by every target of the project.
add_library(zerin_warnings INTERFACE)
target_compile_options(zerin_warnings INTERFACE -Wall -Wextra)

if(ZERIN_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()

# Adds a GoogleTest executable whose cases CTest runs one by one under the
# offscreen platform.
#   PLATFORM the platform with its options (by default the offscreen platform
#            with one 1280 x 1024 screen at 96 dpi, the screen the windows are
#            designed for).
#   GRABS    gtest filter patterns of the cases that only write pictures for a
#            person to look at (they skip unless ZERIN_GRAB_DIR names a folder);
#            they carry the label "grab", which the everyday run leaves out, so
#            a skip there still means a test could not run.
#   HELPERS  gtest filter patterns of the cases that are no tests but the second
#            process another case of the program starts; CTest never runs them.
function(zerin_add_test name)
    cmake_parse_arguments(ARG "" "PLATFORM" "SOURCES;LIBS;GRABS;HELPERS" ${ARGN})
    if(NOT ARG_PLATFORM)
        set(ARG_PLATFORM "offscreen:configfile=${PROJECT_SOURCE_DIR}/tests/support/Screen1280x1024.json")
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE zerin_test_support ${ARG_LIBS} GTest::gtest zerin_warnings)
    # One variable per property: the discovery script hands a list value to
    # CTest as separate arguments, and all but its first element would be lost.
    set(_environment ENVIRONMENT QT_QPA_PLATFORM=${ARG_PLATFORM} ENVIRONMENT_MODIFICATION LC_ALL=set:C.UTF-8)
    set(_left_out ${ARG_GRABS} ${ARG_HELPERS})
    set(_filter)
    if(_left_out)
        list(JOIN _left_out ":" _patterns)
        set(_filter TEST_FILTER "-${_patterns}")
    endif()
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        ${_filter}
        PROPERTIES ${_environment}
        DISCOVERY_TIMEOUT 60)
    if(ARG_GRABS)
        list(JOIN ARG_GRABS ":" _patterns)
        gtest_discover_tests(${name}
            DISCOVERY_MODE PRE_TEST
            TEST_FILTER "${_patterns}"
            TEST_LIST ${name}_GRABS
            PROPERTIES ${_environment} LABELS grab
            DISCOVERY_TIMEOUT 60)
    endif()
endfunction()

# The library of one subsystem folder: its registration file <registration>.cpp
# and .h, plus what each part of the folder lists in its own <part>.cmake beside
# the folder's CMakeLists.txt, appending to <prefix>_SOURCES, <prefix>_INCLUDES
# and, for more libraries, <prefix>_LIBS.
function(zerin_subsystem_library name prefix registration)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    set(${prefix}_SOURCES
        ${CMAKE_CURRENT_SOURCE_DIR}/${registration}.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${registration}.h)
    set(${prefix}_INCLUDES ${CMAKE_CURRENT_SOURCE_DIR})
    set(${prefix}_LIBS)
    file(GLOB _parts CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cmake)
    foreach(_part IN LISTS _parts)
        include(${_part})
    endforeach()
    add_library(${name} STATIC ${${prefix}_SOURCES})
    target_include_directories(${name} PUBLIC ${${prefix}_INCLUDES})
    target_link_libraries(${name}
        PUBLIC ${ARG_LIBS} Qt6::Widgets ${${prefix}_LIBS}
        PRIVATE zerin_warnings)
endfunction()

# Includes every <part>.cmake beside the calling CMakeLists.txt (a test folder
# whose parts each add their own test programs).
macro(zerin_include_parts)
    file(GLOB _zerin_parts CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cmake)
    foreach(_zerin_part IN LISTS _zerin_parts)
        include(${_zerin_part})
    endforeach()
endmacro()
