# cmake -DCHECKS=<cmake/SiteSettingsCheck.cmake> -P site_settings.cmake
# Which values of the build settings the configuration accepts. Each value is checked in a
# cmake of its own, since a refused one stops it.
string(REPEAT "a" 63 label63)
string(REPEAT "a" 64 label64)

set(accepted_addresses
    "https://zevoderaviz.velbrano.es"
    "https://localhost"
    "https://Moldes-2.Velbrano.ES"
    "https://xn--reposteria-ixa.es"
    "https://${label63}.es")
set(refused_addresses
    "http://zevoderaviz.velbrano.es"
    "HTTPS://zevoderaviz.velbrano.es"
    "https://zevoderaviz.velbrano.es/"
    "https://zevoderaviz.velbrano.es/amz.php"
    "https://zevoderaviz.velbrano.es?a=1"
    "https://zevoderaviz.velbrano.es#arriba"
    "https://zevoderaviz.velbrano.es:8443"
    "https://usuario@zevoderaviz.velbrano.es"
    "https://zevoderaviz.velbrano.es\\otra"
    "https://zevoderaviz.velbrano.es\nhttps://otra.es"
    " https://zevoderaviz.velbrano.es"
    "https://zevoderaviz.velbrano.es "
    "https://"
    "https://-velbrano.es"
    "https://velbrano-.es"
    "https://velbrano..es"
    "https://.velbrano.es"
    "https://velbrano.es."
    "https://repostería.es"
    "https://${label64}.es"
    "file:///etc/passwd"
    "zevoderaviz.velbrano.es")

set(accepted_calculator_addresses
    "https://zevoderaviz.velbrano.es/calculadora/"
    "https://zevoderaviz.velbrano.es/recetas/calculadora.html"
    "https://otra.es")
set(refused_calculator_addresses
    "http://zevoderaviz.velbrano.es/calculadora/"
    "https://zevoderaviz.velbrano.es/calculadora/?comensales=4"
    "https://zevoderaviz.velbrano.es/calculadora/#arriba"
    "https://zevoderaviz.velbrano.es:8443/calculadora/"
    "https://zevoderaviz.velbrano.es/calcu ladora/"
    "https://zevoderaviz.velbrano.es/\"onclick"
    "javascript:alert(1)")

set(accepted_attributions
    "Zevoderaviz, calculadora de ingredientes y moldes, por Velbrano"
    "Diseño de Ñoño \"el pastelero\" \\ 100% casero")
set(refused_attributions
    "dos\nlíneas"
    "con\ttabulador"
    "retorno\rde carro")

# Each value goes into a script of its own as a bracket argument, so that it reaches the check
# exactly as written (a command-line -D would trim trailing blanks).
set(case ${CMAKE_CURRENT_BINARY_DIR}/site_settings_case.cmake)
set(failures "")
function(try setting value expect_accepted)
    file(WRITE ${case} "set(${setting} [==[${value}]==])\ninclude(${CHECKS})\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -P ${case}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(result EQUAL 0)
        set(accepted TRUE)
    else()
        set(accepted FALSE)
        if(NOT output MATCHES "${setting} must be")
            set(failures "${failures}\n  ${setting}=\"${value}\" fails without saying why: ${output}"
                PARENT_SCOPE)
            return()
        endif()
    endif()
    if(NOT accepted STREQUAL expect_accepted)
        set(failures "${failures}\n  ${setting}=\"${value}\": accepted is ${accepted}" PARENT_SCOPE)
    endif()
endfunction()

foreach(value IN LISTS accepted_addresses)
    try(URL_Sitio "${value}" TRUE)
endforeach()
foreach(value IN LISTS refused_addresses)
    try(URL_Sitio "${value}" FALSE)
endforeach()
foreach(value IN LISTS accepted_calculator_addresses)
    try(URL_Calculadora "${value}" TRUE)
endforeach()
foreach(value IN LISTS refused_calculator_addresses)
    try(URL_Calculadora "${value}" FALSE)
endforeach()
# Lists drop empty values: the empty ones are tried on their own.
try(URL_Sitio "" FALSE)
try(URL_Calculadora "" FALSE)
try(ZEV_ABOUT_ATTRIBUTION "" FALSE)
foreach(value IN LISTS accepted_attributions)
    try(ZEV_ABOUT_ATTRIBUTION "${value}" TRUE)
endforeach()
foreach(value IN LISTS refused_attributions)
    try(ZEV_ABOUT_ATTRIBUTION "${value}" FALSE)
endforeach()

if(failures)
    message(FATAL_ERROR "Wrong verdicts:${failures}")
endif()
