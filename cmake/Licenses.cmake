# The licence notices of what the Windows install ships, in licenses/
# beside the program (and so in the setup and the zip), made at configure
# time from their sources on this machine, never from copies kept here:
#   - Tessarin's own terms (resources/debian/copyright);
#   - Qt's licence texts and the notices of the third-party code built into
#     the Windows Qt, from the Qt source tree it was built from;
#   - the copyright files of the Debian packages that the MinGW runtime DLLs
#     and the embedded Qt translation come from, and the GPL v3 they name.
# licenses/README.txt says which file covers what.
#
# Needs runtime_dlls (cmake/WindowsRuntime.cmake), the Windows Qt found, and
# TESSARIN_QT_TRANSLATIONS_DIR (ui/CMakeLists.txt).

# scripts/build-qt-windows keeps the source beside the Qt it built:
# <cache>/qt-<version>-<key> was built from <cache>/source-<version>.
set(TESSARIN_QT_WINDOWS_SOURCE "" CACHE PATH
    "Source tree of the Windows Qt, whose licence notices the install carries (empty: the one beside it)")
set(qt_source "${TESSARIN_QT_WINDOWS_SOURCE}")
if(NOT qt_source)
    get_filename_component(qt_cache "${TESSARIN_QT_WINDOWS_PREFIX}" DIRECTORY)
    get_filename_component(qt_name "${TESSARIN_QT_WINDOWS_PREFIX}" NAME)
    string(REGEX REPLACE "^qt-(.+)-[0-9a-f]+$" "source-\\1" qt_source_name "${qt_name}")
    set(qt_source "${qt_cache}/${qt_source_name}")
endif()
if(NOT EXISTS "${qt_source}/LICENSES/LGPL-3.0-only.txt")
    message(FATAL_ERROR "No Qt source tree in ${qt_source}: the Windows install carries Qt's licence notices "
                        "from it. scripts/build-qt-windows leaves it in its cache; set TESSARIN_QT_WINDOWS_SOURCE "
                        "for another Qt.")
endif()

set(licenses_dir "${CMAKE_BINARY_DIR}/licenses")
# Written afresh, so that a notice of something no longer built in goes.
file(REMOVE_RECURSE "${licenses_dir}")
set(licenses_list "")

# licence_copy(SOURCE DESTINATION WHAT): a file copied as it is; WHAT goes to
# README.txt.
function(licence_copy source destination what)
    if(NOT EXISTS "${source}")
        message(FATAL_ERROR "The licence notice ${source} is missing")
    endif()
    configure_file("${source}" "${licenses_dir}/${destination}" COPYONLY)
    string(APPEND licenses_list "${destination}\n    ${what}\n")
    set(licenses_list "${licenses_list}" PARENT_SCOPE)
endfunction()

# The Debian package a file on this machine comes from, and its copyright file.
function(debian_copyright file out_package out_copyright)
    execute_process(COMMAND dpkg-query -S "${file}" OUTPUT_VARIABLE owner RESULT_VARIABLE result
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    string(REGEX REPLACE ":.*" "" package "${owner}")
    if(NOT result EQUAL 0 OR package STREQUAL "" OR NOT EXISTS "/usr/share/doc/${package}/copyright")
        message(FATAL_ERROR "No Debian package with a copyright file owns ${file}")
    endif()
    set(${out_package} "${package}" PARENT_SCOPE)
    set(${out_copyright} "/usr/share/doc/${package}/copyright" PARENT_SCOPE)
endfunction()

licence_copy("${PROJECT_SOURCE_DIR}/resources/debian/copyright" Tessarin.txt
    "Tessarin itself (tessarin.exe, tessarin.com), and Qt's Russian translation that tessarin.exe holds")

# Qt is used as DLLs under the LGPL v3, which is the GPL v3 with further
# permissions; the translation is under the GPL v3 with Qt's exception.
licence_copy("${qt_source}/LICENSES/LGPL-3.0-only.txt" Qt/LGPL-3.0-only.txt
    "Qt ${Qt6_VERSION} (Qt6*.dll, platforms/, styles/): GNU Lesser General Public License v3")
licence_copy("${qt_source}/LICENSES/GPL-3.0-only.txt" Qt/GPL-3.0-only.txt
    "the GNU General Public License v3, which the LGPL v3 adds its permissions to")
licence_copy("${qt_source}/LICENSES/Qt-GPL-exception-1.0.txt" Qt/Qt-GPL-exception-1.0.txt
    "The Qt Company GPL Exception 1.0, of Qt's translations")

# Qt's third-party code, as its qt_attribution.json files describe it: the
# folder that holds the file, the Qt feature that builds it in (empty:
# always, on Windows) and the feature that takes the system's copy instead.
set(qt_attributions
    "src/corelib/text||"
    "src/corelib/tools||"
    "src/3rdparty/blake2||system_libb2"
    "src/3rdparty/double-conversion|doubleconversion|system_doubleconversion"
    "src/3rdparty/easing|easingcurve|"
    "src/3rdparty/md4||"
    "src/3rdparty/md5||"
    "src/3rdparty/rfc6234||"
    "src/3rdparty/sha1||"
    "src/3rdparty/sha3||"
    "src/3rdparty/pcre2|pcre2|system_pcre2"
    "src/3rdparty/tinycbor|cborstreamwriter|"
    "src/3rdparty/zlib||system_zlib"
    "src/gui/painting||"
    "src/gui/text||"
    "util/gradientgen||"
    "src/3rdparty/icc|pdf|"
    "src/3rdparty/freetype|freetype|system_freetype"
    "src/3rdparty/harfbuzz-ng|harfbuzz|system_harfbuzz"
    "src/3rdparty/libpng|png|system_png"
    "src/3rdparty/libjpeg|jpeg|system_jpeg"
    "src/3rdparty/md4c|textmarkdownreader|system_textmarkdownreader")

function(qt_feature name out)
    if(NOT DEFINED QT_FEATURE_${name})
        message(FATAL_ERROR "The Windows Qt does not say whether its feature ${name} is on")
    endif()
    set(${out} ${QT_FEATURE_${name}} PARENT_SCOPE)
endfunction()

# attribution_field(JSON KEY OUT): the text of KEY, empty where absent.
function(attribution_field json key out)
    string(JSON value ERROR_VARIABLE missing GET "${json}" "${key}")
    if(missing)
        set(value "")
    endif()
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

set(built_in "")
foreach(entry IN LISTS qt_attributions)
    if(NOT entry MATCHES "^([^|]+)\\|([^|]*)\\|([^|]*)$")
        message(FATAL_ERROR "qt_attributions: '${entry}' is not FOLDER|FEATURE|SYSTEM_FEATURE")
    endif()
    set(folder "${CMAKE_MATCH_1}")
    set(needs "${CMAKE_MATCH_2}")
    set(system "${CMAKE_MATCH_3}")
    if(needs)
        qt_feature(${needs} enabled)
        if(NOT enabled)
            continue()
        endif()
    endif()
    if(system)
        qt_feature(${system} enabled)
        if(enabled)
            continue()
        endif()
    endif()
    set(file "${qt_source}/${folder}/qt_attribution.json")
    if(NOT EXISTS "${file}")
        message(FATAL_ERROR "${file} is missing: is ${qt_source} the Qt that was built?")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
    file(READ "${file}" json)
    string(JSON type TYPE "${json}")
    if(type STREQUAL "OBJECT")
        set(json "[${json}]")
    endif()
    string(JSON count LENGTH "${json}")
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
        string(JSON item GET "${json}" ${index})
        foreach(key IN ITEMS Id Name Version Homepage QtUsage License LicenseId LicenseFile Copyright)
            attribution_field("${item}" ${key} ${key})
        endforeach()
        set(text "${Name}\n")
        if(Version)
            set(text "${Name}, version ${Version}\n")
        endif()
        if(Homepage)
            string(APPEND text "${Homepage}\n")
        endif()
        string(APPEND text "${QtUsage}\n\nLicence: ${License}")
        if(LicenseId)
            string(APPEND text " (${LicenseId})")
        endif()
        string(APPEND text "\n\n${Copyright}\n")
        if(LicenseFile)
            set(licence "${qt_source}/${folder}/${LicenseFile}")
            if(NOT EXISTS "${licence}")
                message(FATAL_ERROR "${licence}, which ${file} names, is missing")
            endif()
            file(READ "${licence}" licence_text)
            string(APPEND text "\n----\n\n${licence_text}")
        endif()
        file(WRITE "${licenses_dir}/Qt/third-party/${Id}.txt" "${text}")
        string(APPEND licenses_list "Qt/third-party/${Id}.txt\n    ${Name}: ${License}\n")
        list(APPEND built_in "${Id}")
        if(Id STREQUAL "freetype")
            string(REGEX MATCHALL "[12][0-9][0-9][0-9]" years "${Copyright}")
            list(SORT years ORDER DESCENDING)
            list(GET years 0 freetype_year)
        endif()
    endforeach()
endforeach()

# The MinGW runtime: libstdc++ and libgcc are GPL v3 with the GCC Runtime
# Library Exception (in the GCC package's copyright file), winpthreads is the
# mingw-w64 project's.
set(runtime_packages "")
foreach(dll IN LISTS runtime_dlls)
    debian_copyright("${dll}" package copyright)
    get_filename_component(dll_name "${dll}" NAME)
    list(APPEND runtime_packages "${package}")
    list(APPEND dlls_of_${package} "${dll_name}")
    set(copyright_of_${package} "${copyright}")
endforeach()
list(REMOVE_DUPLICATES runtime_packages)
foreach(package IN LISTS runtime_packages)
    list(JOIN dlls_of_${package} ", " dll_names)
    licence_copy("${copyright_of_${package}}" "MinGW-w64/${package}.txt"
        "${dll_names}: Debian's copyright file of ${package}")
endforeach()
licence_copy(/usr/share/common-licenses/GPL-3 MinGW-w64/GPL-3.txt
    "the GNU General Public License v3, which the files above name")

debian_copyright("${TESSARIN_QT_TRANSLATIONS_DIR}/qtbase_ru.qm" package copyright)
licence_copy("${copyright}" "Qt/translations-${package}.txt"
    "Qt's Russian translation (qtbase_ru.qm, inside tessarin.exe): Debian's copyright file of ${package}")

# What README.txt says of Qt's source: Debian's version of it, and the
# options scripts/build-qt-windows configures it with that choose what is
# built in.
get_filename_component(qt_debian_version "${qt_source}" NAME)
string(REGEX REPLACE "^source-" "" qt_debian_version "${qt_debian_version}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/scripts/build-qt-windows")
file(STRINGS "${PROJECT_SOURCE_DIR}/scripts/build-qt-windows" qt_options
     REGEX "^ +-D(FEATURE_|INPUT_|BUILD_SHARED_LIBS|QT_BUILD_)")
if(NOT qt_options)
    message(FATAL_ERROR "Found no configure options of Qt in scripts/build-qt-windows")
endif()
list(TRANSFORM qt_options STRIP)
list(JOIN qt_options "\n  " qt_configure_options)
set(qt_configure_options "  -DCMAKE_BUILD_TYPE=Release\n  ${qt_configure_options}")
set(freetype_credit "")
if("freetype" IN_LIST built_in)
    # The FreeType License asks for this sentence in the documentation,
    # with the year of the FreeType release.
    set(freetype_credit "\nPortions of this software are copyright (C) ${freetype_year} The FreeType Project\n(www.freetype.org). All rights reserved.\n")
endif()
configure_file("${PROJECT_SOURCE_DIR}/resources/windows/licenses-README.txt.in" "${licenses_dir}/README.txt" @ONLY)
list(JOIN built_in ", " built_in)
message(STATUS "Licence notices of Qt's built-in third-party code: ${built_in}")

install(DIRECTORY "${licenses_dir}/" DESTINATION licenses)
