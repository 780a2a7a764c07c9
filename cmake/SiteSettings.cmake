# The maker's web site and the about text are fixed when the program is built:
#
#   URL_Sitio              the site's home page, opened by "Acceder al Blog" and the logo;
#                          "Ver Moldes" opens URL_Sitio followed by /amz.php
#   URL_Calculadora        the calculator's page on the site, which "Copiar enlace" on the
#                          desktop puts before the figures' query (default: URL_Sitio followed
#                          by /calculadora/)
#   ZEV_ABOUT_ATTRIBUTION  the about message's attribution; " - Ver <project version>" ends it
#
# They are checked here, so a wrong value stops the configuration instead of reaching the shell.
# Sets ZEV_URL_SITIO_LITERAL, ZEV_URL_MOLDES_LITERAL, ZEV_URL_CALCULADORA_LITERAL and
# ZEV_ABOUT_TEXT_LITERAL, the values as C++ string literals, for the generated SiteSettings.h.
include(${CMAKE_CURRENT_LIST_DIR}/SiteSettingsCheck.cmake)

set(URL_Sitio "https://zevoderaviz.velbrano.es" CACHE STRING
    "Home page of the maker's web site: https and the host name, no path and no trailing slash")
set(URL_Calculadora "" CACHE STRING
    "The calculator's page on the web site, which a copied recipe link starts with (empty: URL_Sitio followed by /calculadora/)")
set(ZEV_ABOUT_ATTRIBUTION "Zevoderaviz, calculadora de ingredientes y moldes, por Velbrano"
    CACHE STRING "Attribution naming the maker, shown in the about message before the version")

zev_check_site_address("${URL_Sitio}")
set(zev_calculator_page "${URL_Calculadora}")
if(zev_calculator_page STREQUAL "")
    set(zev_calculator_page "${URL_Sitio}/calculadora/")
endif()
zev_check_calculator_address("${zev_calculator_page}")
zev_check_about_attribution("${ZEV_ABOUT_ATTRIBUTION}")
if(NOT PROJECT_VERSION MATCHES "^[0-9]+(\\.[0-9]+)*$")
    message(FATAL_ERROR "The about text needs the project's version; it is \"${PROJECT_VERSION}\".")
endif()

# A C++ string literal holding the text as it is (UTF-8 stays as it is).
function(zev_string_literal variable text)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    set(${variable} "\"${text}\"" PARENT_SCOPE)
endfunction()

zev_string_literal(ZEV_URL_SITIO_LITERAL "${URL_Sitio}")
zev_string_literal(ZEV_URL_MOLDES_LITERAL "${URL_Sitio}/amz.php")
zev_string_literal(ZEV_URL_CALCULADORA_LITERAL "${zev_calculator_page}")
zev_string_literal(ZEV_ABOUT_TEXT_LITERAL "${ZEV_ABOUT_ATTRIBUTION} - Ver ${PROJECT_VERSION}")
