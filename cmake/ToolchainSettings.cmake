# Prints what a toolchain file sets for a build, as the -D options that
# would set the same, one a line on standard error:
#   cmake -DTOOLCHAIN=cmake/mingw-w64-x86_64.cmake -P ToolchainSettings.cmake
# scripts/build-qt-windows keys its Qt cache by them, so that only a change
# that reaches the build (a compiler, a find rule) makes a new Qt.
include("${TOOLCHAIN}")
foreach(name IN ITEMS CMAKE_SYSTEM_NAME CMAKE_SYSTEM_PROCESSOR CMAKE_C_COMPILER CMAKE_CXX_COMPILER
                      CMAKE_RC_COMPILER CMAKE_FIND_ROOT_PATH CMAKE_FIND_ROOT_PATH_MODE_PROGRAM
                      CMAKE_FIND_ROOT_PATH_MODE_LIBRARY CMAKE_FIND_ROOT_PATH_MODE_INCLUDE
                      CMAKE_FIND_ROOT_PATH_MODE_PACKAGE)
    if(NOT DEFINED ${name})
        message(FATAL_ERROR "${TOOLCHAIN} sets no ${name}")
    endif()
    message("-D${name}=${${name}}")
endforeach()
