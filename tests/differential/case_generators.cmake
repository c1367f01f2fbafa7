# The case generator, one executable per backend of the extended type
# (backend_cases_native, backend_cases_portable), each linked with the
# numeric library of its backend: plain C++, so that a cross build for
# Windows runs the same cases too.
foreach(backend IN ITEMS NATIVE PORTABLE)
    string(TOLOWER ${backend} name)
    add_executable(backend_cases_${name}
        ${CMAKE_CURRENT_LIST_DIR}/backend_cases.cpp
        ${CMAKE_CURRENT_LIST_DIR}/canonical_text.cpp ${CMAKE_CURRENT_LIST_DIR}/canonical_text.h
        ${CMAKE_CURRENT_LIST_DIR}/case_source.cpp ${CMAKE_CURRENT_LIST_DIR}/case_source.h)
    target_link_libraries(backend_cases_${name} PRIVATE tessarin_estimate_${name} tessarin_warnings)
    target_include_directories(backend_cases_${name} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../support)
    set_property(GLOBAL APPEND PROPERTY TESSARIN_TEST_PROGRAMS "$<TARGET_FILE:backend_cases_${name}>")
    # Optimised in every build, as the portable library is: a quarter of a
    # million cases take most of a minute unoptimised under the sanitizers.
    target_compile_options(backend_cases_${name} PRIVATE $<$<CONFIG:Debug>:-O2>)
endforeach()
