# cmake -DBUILD_DIR=<build> -DWORK_DIR=<scratch> -DHOMEPAGE=<URL_Sitio> -DVERSION=<version>
#       -DCHANGELOG=<debian/changelog> -P install_tree.cmake
# Installs the build into a scratch prefix and checks that exactly the expected files land there,
# that the menu entry, the metadata, the program and the icons name one another rightly, and that
# the metadata and the package's changelog both announce this version.
set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

set(id es.velbrano.zevoderaviz)
set(sizes 16 32 48 64 128 256 512)
set(expected
    bin/zevoderaviz
    share/applications/${id}.desktop
    share/man/man1/zevoderaviz.1
    share/metainfo/${id}.metainfo.xml)
foreach(size IN LISTS sizes)
    foreach(name zevoderaviz ${id})
        list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${name}.png)
    endforeach()
endforeach()
list(SORT expected)
file(GLOB_RECURSE installed RELATIVE ${prefix} ${prefix}/*)
list(SORT installed)
if(NOT installed STREQUAL expected)
    string(REPLACE ";" "\n  " installed_lines "${installed}")
    string(REPLACE ";" "\n  " expected_lines "${expected}")
    message(FATAL_ERROR "Installed:\n  ${installed_lines}\nexpected:\n  ${expected_lines}")
endif()

set(failures "")

# The program: an executable ELF file.
file(READ ${prefix}/bin/zevoderaviz magic LIMIT 4 HEX)
execute_process(COMMAND test -x ${prefix}/bin/zevoderaviz RESULT_VARIABLE not_executable)
if(NOT magic STREQUAL "7f454c46" OR not_executable)
    string(APPEND failures "\n  bin/zevoderaviz is not an executable program")
endif()

# Each icon is a PNG of the size its folder names (width and height at bytes 16 to 23).
foreach(icon IN LISTS expected)
    if(NOT icon MATCHES "/([0-9]+)x[0-9]+/apps/")
        continue()
    endif()
    set(size ${CMAKE_MATCH_1})
    set(icon ${prefix}/${icon})
    file(READ ${icon} signature LIMIT 8 HEX)
    file(READ ${icon} dimensions OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING "${dimensions}" 0 8 width)
    string(SUBSTRING "${dimensions}" 8 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
        string(APPEND failures "\n  ${icon} is ${width}x${height} (${signature})")
    endif()
endforeach()

# The menu entry starts the installed program, with the one address of a recipe link where one
# of the program's own (zevoderaviz:) is opened, and shows the icon installed under the id.
file(STRINGS ${prefix}/share/applications/${id}.desktop exec REGEX "^Exec=")
file(STRINGS ${prefix}/share/applications/${id}.desktop icon REGEX "^Icon=")
file(STRINGS ${prefix}/share/applications/${id}.desktop handles REGEX "^MimeType=")
if(NOT exec STREQUAL "Exec=zevoderaviz %u")
    string(APPEND failures "\n  the menu entry says ${exec}, not the installed bin/zevoderaviz %u")
endif()
# (file(STRINGS) gives the ";" as a list's "\;")
if(NOT handles MATCHES "^MimeType=x-scheme-handler/zevoderaviz\\\\?;$")
    string(APPEND failures "\n  the menu entry says ${handles}, not the zevoderaviz: links")
endif()
if(NOT icon STREQUAL "Icon=${id}")
    string(APPEND failures "\n  the menu entry says ${icon}, not the icon installed as ${id}")
endif()

# The metadata points at the menu entry and carries the configured home page.
file(READ ${prefix}/share/metainfo/${id}.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<id>${id}</id>"
        OR NOT metainfo MATCHES "<launchable type=\"desktop-id\">${id}.desktop</launchable>")
    string(APPEND failures "\n  the metadata's id or launchable is not ${id}")
endif()
string(FIND "${metainfo}" "<url type=\"homepage\">${HOMEPAGE}</url>" at)
if(at EQUAL -1 OR metainfo MATCHES "@[A-Za-z_]+@")
    string(APPEND failures "\n  the metadata's home page is not ${HOMEPAGE}, or a placeholder is left")
endif()

# The newest release in the metadata and the package's changelog are this version.
set(dated_release "<release version=\"([^\"]*)\" date=\"[0-9]+-[0-9]+-[0-9]+\"")
if(NOT metainfo MATCHES "<releases>[ \n]*${dated_release}")
    string(APPEND failures "\n  the metadata lists no dated release")
elseif(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    string(APPEND failures "\n  the metadata's newest release is ${CMAKE_MATCH_1}, not ${VERSION}")
endif()
file(STRINGS ${CHANGELOG} changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^zevoderaviz \\(${VERSION}\\) ")
    string(APPEND failures "\n  the package's changelog starts with ${changelog_top}, not ${VERSION}")
endif()

if(failures)
    message(FATAL_ERROR "In the installed tree:${failures}")
endif()
