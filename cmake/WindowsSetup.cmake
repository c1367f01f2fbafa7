# The licence notices that the install carries (licenses/).
include(${CMAKE_CURRENT_LIST_DIR}/Licenses.cmake)

# The target windows_setup: the Windows setup program and the portable zip
# (build/windows/setup), made from an install of this build into a stage
# folder by scripts/make-windows-setup. scripts/package windows builds it,
# and so does the installer test's fixture.
set(TESSARIN_WINDOWS_SETUP_DIR "${CMAKE_BINARY_DIR}/setup")
set(TESSARIN_WINDOWS_SETUP "${TESSARIN_WINDOWS_SETUP_DIR}/tessarin-${PROJECT_VERSION}-setup.exe")
add_custom_target(windows_setup
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DSTAGE=${CMAKE_BINARY_DIR}/stage
            -DOUT=${TESSARIN_WINDOWS_SETUP_DIR} "-DMAKE_SETUP=${PROJECT_SOURCE_DIR}/scripts/make-windows-setup"
            -DVERSION=${PROJECT_VERSION} "-DPUBLISHER=${TESSARIN_PACKAGE_MAINTAINER}" -DAPP_ID=${TESSARIN_APP_ID}
            -P ${CMAKE_CURRENT_LIST_DIR}/MakeWindowsSetup.cmake
    VERBATIM)
add_dependencies(windows_setup tessarin tessarin_console tessarin_windows_runtime)
