# Qt for Windows, cross-built by scripts/build-qt-windows into a cache
# outside the checkout; its host tools (moc, uic, rcc) are Debian's.
# TESSARIN_QT_WINDOWS_PREFIX names another Qt for Windows instead.
if(NOT TESSARIN_QT_WINDOWS_PREFIX)
    execute_process(COMMAND "${PROJECT_SOURCE_DIR}/scripts/build-qt-windows" --prefix
                    OUTPUT_VARIABLE prefix OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE result)
    if(NOT result STREQUAL "0")
        message(FATAL_ERROR "scripts/build-qt-windows --prefix failed (${result})")
    endif()
    set(TESSARIN_QT_WINDOWS_PREFIX "${prefix}" CACHE PATH "Qt for Windows (scripts/build-qt-windows)")
endif()
if(NOT EXISTS "${TESSARIN_QT_WINDOWS_PREFIX}/lib/cmake/Qt6/Qt6Config.cmake")
    message(FATAL_ERROR "No Qt for Windows in ${TESSARIN_QT_WINDOWS_PREFIX}: build it with "
                        "scripts/install-deps windows (about a quarter of an hour the first time)")
endif()
list(APPEND CMAKE_PREFIX_PATH "${TESSARIN_QT_WINDOWS_PREFIX}")
list(APPEND CMAKE_FIND_ROOT_PATH "${TESSARIN_QT_WINDOWS_PREFIX}")
set(QT_HOST_PATH /usr CACHE PATH "Qt of the build machine, whose tools build for Windows")
# Debian's CMake folder is multiarch.
execute_process(COMMAND dpkg-architecture -qDEB_HOST_MULTIARCH OUTPUT_VARIABLE multiarch
                OUTPUT_STRIP_TRAILING_WHITESPACE)
set(QT_HOST_PATH_CMAKE_DIR "/usr/lib/${multiarch}/cmake" CACHE PATH "CMake folder of the build machine's Qt")
