# The check of the site address setting: an http or https scheme and a host
# (a name or an IPv4 address, an optional port); no path, query or trailing
# slash. Run with -P and -DTESSARIN_SITE_ADDRESS=... it checks that value.
function(tessarin_check_site_address address)
    if(NOT address MATCHES "^https?://[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?(:[0-9]+)?$")
        message(FATAL_ERROR
            "TESSARIN_SITE_ADDRESS \"${address}\" must be an http or https address "
            "of a host alone, with no path and no trailing slash, such as https://tessarin.example")
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    tessarin_check_site_address("${TESSARIN_SITE_ADDRESS}")
endif()
