# What the Windows programs load beside them: the shared C++ runtime, the
# Qt DLLs and the Qt plugins, laid out as Qt looks for them next to the
# executable (platforms/, styles/). They are copied into the build folder,
# so that the programs and tests run from there under Wine as they run
# installed, and installed beside tessarin.exe.

set(runtime_dlls "")
foreach(dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "The MinGW runtime ${dll} is missing (g++-mingw-w64-x86-64-posix)")
    endif()
    get_filename_component(path "${path}" REALPATH)
    list(APPEND runtime_dlls "${path}")
endforeach()

# The program's Qt: the libraries and the plugins it loads. The offscreen
# platform is for the tests alone and is not installed.
set(qt_libraries Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport)
set(qt_plugins "platforms|Qt6::QWindowsIntegrationPlugin" "styles|Qt6::QWindowsVistaStylePlugin")
set(test_plugins "platforms|Qt6::QOffscreenIntegrationPlugin")

add_custom_target(tessarin_windows_runtime ALL
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${runtime_dlls} "${CMAKE_BINARY_DIR}"
    VERBATIM)
foreach(library IN LISTS qt_libraries ITEMS Qt6::Test)
    if(TARGET ${library})
        add_custom_command(TARGET tessarin_windows_runtime POST_BUILD
            COMMAND ${CMAKE_COMMAND} -E copy_if_different "$<TARGET_FILE:${library}>" "${CMAKE_BINARY_DIR}"
            VERBATIM)
    endif()
endforeach()
foreach(entry IN LISTS qt_plugins test_plugins)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 folder)
    list(GET entry 1 plugin)
    add_custom_command(TARGET tessarin_windows_runtime POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/${folder}"
        COMMAND ${CMAKE_COMMAND} -E copy_if_different "$<TARGET_FILE:${plugin}>" "${CMAKE_BINARY_DIR}/${folder}"
        VERBATIM)
endforeach()

install(FILES ${runtime_dlls} DESTINATION .)
foreach(library IN LISTS qt_libraries)
    install(FILES "$<TARGET_FILE:${library}>" DESTINATION .)
endforeach()
foreach(entry IN LISTS qt_plugins)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 folder)
    list(GET entry 1 plugin)
    install(FILES "$<TARGET_FILE:${plugin}>" DESTINATION ${folder})
endforeach()
