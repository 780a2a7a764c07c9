# "cpack" in the build folder makes a Debian package of what "cmake --install" installs, with
# the shared-library dependencies worked out by dpkg-shlibdeps (from dpkg-dev). Without the
# window there is nothing to package.
if(NOT TARGET zevoderaviz)
    return()
endif()

set(ZEV_PACKAGE_MAINTAINER "Velbrano <zevoderaviz@velbrano.es>" CACHE STRING
    "Maintainer of the Debian package: a name and an e-mail address")

set(CPACK_PACKAGE_NAME "zevoderaviz")
set(CPACK_PACKAGE_VENDOR "Velbrano")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${ZEV_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# The long description, in lines that fit the package tools' 80 columns.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Calculadora de escritorio, en español, para cocina y repostería: recalcula\n"
    "los gramos de hasta tres ingredientes de una receta según el número de\n"
    "comensales, el diámetro de un molde redondo o los lados de un molde\n"
    "rectangular o cuadrado.")
set(CPACK_STRIP_FILES ON)

if(UNIX AND NOT APPLE)
    set(CPACK_GENERATOR "DEB")
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZEV_PACKAGE_MAINTAINER}")
    set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
    set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
    if(DEFINED URL_Sitio)
        set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${URL_Sitio}")
    endif()
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    # Qt's libraries only recommend their platform plugins, without which no window opens.
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
endif()

include(CPack)
