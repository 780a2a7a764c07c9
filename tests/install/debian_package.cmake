# cmake -DCPACK=<cpack> -DBUILD_DIR=<build> -DWORK_DIR=<scratch> -DVERSION=<version>
#       -P debian_package.cmake
# Builds the Debian package with the build's CPack settings and reads its control fields and its
# file list. CPack is handed a tree installed beforehand: packaging the project directly would
# first run the build's "preinstall" target, a build in the middle of the tests.
find_program(dpkg_deb dpkg-deb)
find_program(dpkg_shlibdeps dpkg-shlibdeps)
if(NOT dpkg_deb OR NOT dpkg_shlibdeps)
    message("SKIPPED: dpkg-deb or dpkg-shlibdeps is not installed (Debian: dpkg-dev)")
    return()
endif()

file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/stage
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()
# A Debian package installs under /usr.
execute_process(
    COMMAND ${CPACK} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR}/package
        -D CPACK_INSTALL_CMAKE_PROJECTS=
        -D "CPACK_INSTALLED_DIRECTORIES=${WORK_DIR}/stage;usr"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(GLOB packages ${WORK_DIR}/package/*.deb)
list(LENGTH packages count)
if(NOT result EQUAL 0 OR NOT count EQUAL 1)
    message(FATAL_ERROR "cpack made ${count} packages:\n${output}")
endif()
if(NOT packages MATCHES "/zevoderaviz_${VERSION}_[a-z0-9]+\\.deb$")
    message(FATAL_ERROR "Unexpected package name: ${packages}")
endif()

set(failures "")
foreach(field Package Version Section Maintainer Depends Description)
    execute_process(COMMAND ${dpkg_deb} --field ${packages} ${field}
        OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(${field} "${value}")
    if(value STREQUAL "")
        string(APPEND failures "\n  no ${field} field")
    endif()
endforeach()
if(NOT Package STREQUAL "zevoderaviz" OR NOT Version STREQUAL "${VERSION}")
    string(APPEND failures "\n  package ${Package} version ${Version}")
endif()
# The Qt libraries come from dpkg-shlibdeps; the platform plugins are named by the build.
foreach(dependency libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins)
    if(NOT Depends MATCHES "(^|, )${dependency}( |,|$)")
        string(APPEND failures "\n  Depends lacks ${dependency}: ${Depends}")
    endif()
endforeach()

execute_process(COMMAND ${dpkg_deb} --contents ${packages} OUTPUT_VARIABLE contents)
foreach(path
        ./usr/bin/zevoderaviz
        ./usr/share/applications/es.velbrano.zevoderaviz.desktop
        ./usr/share/metainfo/es.velbrano.zevoderaviz.metainfo.xml
        ./usr/share/icons/hicolor/512x512/apps/zevoderaviz.png)
    string(FIND "${contents}" " ${path}\n" at)
    if(at EQUAL -1)
        string(APPEND failures "\n  ${path} is not in the package")
    endif()
endforeach()

if(failures)
    message(FATAL_ERROR "In ${packages}:${failures}")
endif()
