# Installs the Windows build into a stage folder and makes the setup program
# and the zip from it (the target windows_setup).
#   cmake -DBUILD_DIR=... -DSTAGE=... -DOUT=... -DMAKE_SETUP=... -DVERSION=...
#         -DPUBLISHER=... -DAPP_ID=... -P make_setup.cmake
file(REMOVE_RECURSE "${STAGE}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${STAGE}" --strip
                OUTPUT_QUIET RESULT_VARIABLE result)
if(NOT result STREQUAL "0")
    message(FATAL_ERROR "cmake --install ${BUILD_DIR} ended with ${result}")
endif()
execute_process(COMMAND "${MAKE_SETUP}" "${STAGE}" "${OUT}" "${VERSION}" "${PUBLISHER}" "${APP_ID}"
                RESULT_VARIABLE result)
if(NOT result STREQUAL "0")
    message(FATAL_ERROR "make-windows-setup ended with ${result}")
endif()
