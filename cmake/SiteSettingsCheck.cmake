# Checks of the build settings that end up in the program: the web site's home page address,
# which the program hands to the system's shell, and the about text's attribution. Usable from a
# project and from a script (cmake -P), so the tests can try values one by one.

# The home page address: "https://" and a host name (letters, digits and inner hyphens in
# dot-separated labels of at most 63 characters), nothing after it: no port, user, path, query,
# fragment or trailing slash. An internationalised host name goes in its xn-- form.
function(zev_check_site_address address)
    set(label "[A-Za-z0-9]([-A-Za-z0-9]*[A-Za-z0-9])?")
    set(fits FALSE)
    if(address MATCHES "^https://(${label}(\\.${label})*)$")
        set(fits TRUE)
        set(host "${CMAKE_MATCH_1}")
        string(LENGTH "${host}" host_length)
        string(REPLACE "." ";" labels "${host}")
        foreach(part IN LISTS labels)
            string(LENGTH "${part}" part_length)
            if(part_length GREATER 63)
                set(fits FALSE)
            endif()
        endforeach()
        if(host_length GREATER 253)
            set(fits FALSE)
        endif()
    endif()
    if(NOT fits)
        message(FATAL_ERROR
            "URL_Sitio must be the https address of the web site's home page: \"https://\" and "
            "the host name alone, with no port, user, path, query, fragment or trailing slash "
            "(for example https://zevoderaviz.velbrano.es). It is \"${address}\".")
    endif()
endfunction()

# The calculator's page on the site, which a copied recipe link starts with: "https://", a host
# name as above, and a path of plain characters, nothing else: no port, user, query or fragment
# (the link's query follows it).
function(zev_check_calculator_address address)
    set(label "[A-Za-z0-9]([-A-Za-z0-9]*[A-Za-z0-9])?")
    if(NOT address MATCHES "^https://${label}(\\.${label})*(/[-A-Za-z0-9._~%/]*)?$")
        message(FATAL_ERROR
            "URL_Calculadora must be the https address of the calculator's page on the web site: "
            "\"https://\", the host name and a path, with no port, user, query or fragment (for "
            "example https://zevoderaviz.velbrano.es/calculadora/). It is \"${address}\".")
    endif()
endfunction()

# The attribution that opens the about text: one line of text, not empty.
function(zev_check_about_attribution text)
    set(control_codes 127)
    foreach(code RANGE 1 31)
        list(APPEND control_codes ${code})
    endforeach()
    set(fits TRUE)
    if(text STREQUAL "")
        set(fits FALSE)
    endif()
    foreach(code IN LISTS control_codes)
        string(ASCII ${code} character)
        string(FIND "${text}" "${character}" at)
        if(NOT at EQUAL -1)
            set(fits FALSE)
        endif()
    endforeach()
    if(NOT fits)
        message(FATAL_ERROR
            "ZEV_ABOUT_ATTRIBUTION must be one line of text naming the maker, without line breaks, "
            "tabs or other control characters. It is \"${text}\".")
    endif()
endfunction()

# Script use: with URL_Sitio, URL_Calculadora or ZEV_ABOUT_ATTRIBUTION set, from the command line
# (cmake -DURL_Sitio=... -P SiteSettingsCheck.cmake) or by a script that includes this file.
if(CMAKE_SCRIPT_MODE_FILE)
    if(DEFINED URL_Sitio)
        zev_check_site_address("${URL_Sitio}")
    endif()
    if(DEFINED URL_Calculadora)
        zev_check_calculator_address("${URL_Calculadora}")
    endif()
    if(DEFINED ZEV_ABOUT_ATTRIBUTION)
        zev_check_about_attribution("${ZEV_ABOUT_ATTRIBUTION}")
    endif()
endif()
