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

# Every file is copied without its debug sections and symbols (Qt's and
# GCC's DLLs come with them: 59 MB installed against 24 MB), and the tests
# under Wine run the very files that ship, from the build folder.
find_program(TESSARIN_WINDOWS_STRIP NAMES x86_64-w64-mingw32-strip REQUIRED)
set(strip_copy ${CMAKE_COMMAND} -DSTRIP=${TESSARIN_WINDOWS_STRIP} -P ${CMAKE_CURRENT_LIST_DIR}/StripCopy.cmake)

add_custom_target(tessarin_windows_runtime ALL VERBATIM)
foreach(dll IN LISTS runtime_dlls)
    add_custom_command(TARGET tessarin_windows_runtime POST_BUILD
        COMMAND ${strip_copy} "${dll}" "${CMAKE_BINARY_DIR}"
        VERBATIM)
endforeach()
foreach(library IN LISTS qt_libraries ITEMS Qt6::Test)
    if(TARGET ${library})
        add_custom_command(TARGET tessarin_windows_runtime POST_BUILD
            COMMAND ${strip_copy} "$<TARGET_FILE:${library}>" "${CMAKE_BINARY_DIR}"
            VERBATIM)
    endif()
endforeach()
foreach(entry IN LISTS qt_plugins test_plugins)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 folder)
    list(GET entry 1 plugin)
    add_custom_command(TARGET tessarin_windows_runtime POST_BUILD
        COMMAND ${strip_copy} "$<TARGET_FILE:${plugin}>" "${CMAKE_BINARY_DIR}/${folder}"
        VERBATIM)
endforeach()

# What is installed is the build folder's stripped copies.
foreach(dll IN LISTS runtime_dlls)
    get_filename_component(name "${dll}" NAME)
    install(FILES "${CMAKE_BINARY_DIR}/${name}" DESTINATION .)
endforeach()
foreach(library IN LISTS qt_libraries)
    install(FILES "${CMAKE_BINARY_DIR}/$<TARGET_FILE_NAME:${library}>" DESTINATION .)
endforeach()
foreach(entry IN LISTS qt_plugins)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 folder)
    list(GET entry 1 plugin)
    install(FILES "${CMAKE_BINARY_DIR}/${folder}/$<TARGET_FILE_NAME:${plugin}>" DESTINATION ${folder})
endforeach()
