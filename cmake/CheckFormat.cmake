# Fails when a source file of the tree differs from the house format that
# .clang-format sets. Run as a test:
#   cmake -DROOT=<source folder> -DCLANG_FORMAT=<clang-format> -P CheckFormat.cmake
# "scripts/dev.sh format" formats the tree.
if(NOT CLANG_FORMAT)
    message(FATAL_ERROR "clang-format was not found; scripts/dev.sh installs it")
endif()
file(GLOB_RECURSE files RELATIVE "${ROOT}" "${ROOT}/*.cpp" "${ROOT}/*.h")
# Build folders hold generated sources.
list(FILTER files EXCLUDE REGEX "^(build|\\.cache)/")
execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror ${files}
                WORKING_DIRECTORY "${ROOT}"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Some files differ from .clang-format (see above); "
                        "scripts/dev.sh format formats the tree.")
endif()
