# Cross-compiling for 64-bit Windows with Debian's MinGW-w64
# (g++-mingw-w64-x86-64-posix, binutils-mingw-w64-x86-64); the programs run
# here under Wine (wine64).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TESSARIN_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_CXX_COMPILER ${TESSARIN_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TESSARIN_MINGW_PREFIX}-windres)

# Libraries and headers come from the MinGW root only; programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${TESSARIN_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C++ runtime is shared (libstdc++-6, libgcc_s_seh-1, libwinpthread-1
# DLLs beside the executables), as it is for the Qt DLLs: one copy of it,
# its heap, its exception state and its thread library serves the whole
# process. cmake/WindowsRuntime.cmake puts the DLLs beside the programs.
set(CMAKE_C_COMPILER ${TESSARIN_MINGW_PREFIX}-gcc-posix)

# Debian installs the Wine loader outside PATH.
find_program(TESSARIN_WINE NAMES wine64 wine PATHS /usr/lib/wine
             DOC "Wine loader that runs the cross-built programs")
find_program(TESSARIN_WINESERVER NAMES wineserver PATHS /usr/lib/wine
             DOC "Wine server of the same Wine, stopped after the tests")
if(TESSARIN_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${TESSARIN_WINE})
endif()

# Boost is header-only here, so the host's headers serve. They are reached
# through a folder that holds nothing else, so that no glibc header from
# /usr/include comes before MinGW's. Only a build makes that folder, not a
# script that reads this file for its settings (cmake/ToolchainSettings.cmake).
get_property(tessarin_in_try_compile GLOBAL PROPERTY IN_TRY_COMPILE)
if(NOT tessarin_in_try_compile AND NOT CMAKE_SCRIPT_MODE_FILE AND EXISTS /usr/include/boost/version.hpp)
    set(tessarin_boost_only "${CMAKE_BINARY_DIR}/host-boost")
    if(NOT EXISTS "${tessarin_boost_only}/boost")
        file(MAKE_DIRECTORY "${tessarin_boost_only}")
        file(CREATE_LINK /usr/include/boost "${tessarin_boost_only}/boost" SYMBOLIC)
    endif()
    set(Boost_INCLUDE_DIR "${tessarin_boost_only}" CACHE PATH "Boost headers (the host's, header-only)")
    set(Boost_NO_BOOST_CMAKE ON)
endif()
