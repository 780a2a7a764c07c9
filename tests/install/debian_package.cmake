# cmake -DSOURCE_DIR=<source> -DWORK_DIR=<scratch> -DVERSION=<version> -DHOMEPAGE=<URL_Sitio>
#       -DATTRIBUTION=<ZEV_ABOUT_ATTRIBUTION> -P debian_package.cmake
# Builds the package that is shipped, the way a user does ("make package", with this build's
# settings), then reads its control fields and file list, and runs lintian and hardening-check on
# it when they are installed.
foreach(tool make git dpkg-buildpackage dpkg-deb dh)
    find_program(found_${tool} ${tool})
    if(NOT found_${tool})
        message("SKIPPED: ${tool} is not installed (Debian: make, git, dpkg-dev, debhelper)")
        return()
    endif()
endforeach()
set(dpkg_deb ${found_dpkg-deb})

file(REMOVE_RECURSE ${WORK_DIR})
# A make of its own: not the jobs of a make that may have started these tests.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=MAKEFLAGS --unset=MFLAGS --unset=MAKELEVEL
        URL_Sitio=${HOMEPAGE} ZEV_ABOUT_ATTRIBUTION=${ATTRIBUTION}
        ${found_make} --no-print-directory -C ${SOURCE_DIR} package PACKAGE_DIR=${WORK_DIR}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "make package failed:\n${output}\n${errors}")
endif()
# The last line of output names the package.
string(STRIP "${output}" output)
string(REGEX REPLACE ".*\n" "" package "${output}")
if(NOT package MATCHES "/zevoderaviz_${VERSION}_[a-z0-9]+\\.deb$" OR NOT EXISTS ${package})
    message(FATAL_ERROR "make package ended with \"${package}\", not the path of the package")
endif()

set(failures "")
foreach(field Package Version Section Maintainer Depends Homepage Description)
    execute_process(COMMAND ${dpkg_deb} --field ${package} ${field}
        OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(${field} "${value}")
    if(value STREQUAL "")
        string(APPEND failures "\n  no ${field} field")
    endif()
endforeach()
if(NOT Package STREQUAL "zevoderaviz" OR NOT Version STREQUAL "${VERSION}")
    string(APPEND failures "\n  package ${Package} version ${Version}")
endif()
if(NOT Homepage STREQUAL "${HOMEPAGE}")
    string(APPEND failures "\n  the home page is ${Homepage}, not the build's ${HOMEPAGE}")
endif()
# The Qt libraries come from dpkg-shlibdeps; the platform plugins, without which no window opens,
# and Qt's Spanish texts are named in debian/control. Since Debian 13 the Qt libraries' package
# names end in "t64" (the 64-bit time_t transition), and either name is the same library.
foreach(dependency libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins qt6-translations-l10n)
    if(NOT Depends MATCHES "(^|, )${dependency}(t64)?( |,|$)")
        string(APPEND failures "\n  Depends lacks ${dependency}: ${Depends}")
    endif()
endforeach()

set(id es.velbrano.zevoderaviz)
execute_process(COMMAND ${dpkg_deb} --contents ${package} OUTPUT_VARIABLE contents)
foreach(path
        ./usr/bin/zevoderaviz
        ./usr/share/man/man1/zevoderaviz.1.gz
        ./usr/share/doc/zevoderaviz/copyright
        ./usr/share/doc/zevoderaviz/changelog.gz
        ./usr/share/applications/${id}.desktop
        ./usr/share/metainfo/${id}.metainfo.xml
        ./usr/share/icons/hicolor/512x512/apps/zevoderaviz.png
        ./usr/share/icons/hicolor/512x512/apps/${id}.png)
    string(FIND "${contents}" " ${path}\n" at)
    if(at EQUAL -1)
        string(APPEND failures "\n  ${path} is not in the package")
    endif()
endforeach()

# Debian policy, pedantic notes included; informational tags are shown only.
find_program(lintian lintian)
if(lintian)
    execute_process(COMMAND ${lintian} --pedantic --fail-on error,warning ${package}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    message("lintian:\n${output}")
    if(NOT result EQUAL 0)
        string(APPEND failures "\n  lintian finds errors or warnings")
    endif()
else()
    message("lintian is not installed (Debian: lintian): policy not checked")
endif()

# The installed program is hardened as Debian builds it. Control-flow protection is not among
# Debian 12's default flags. The fortified libc calls show only where a call's buffer size is
# known; a program whose only checkable calls are memcpy, memmove and memset with sizes known only
# at run time (as in std::string and std::vector moving their elements, or a string of n zeros)
# has nothing to fortify, which hardening-check reports as "no" and lintian ignores. Any other
# unprotected call fails.
find_program(hardening_check hardening-check)
if(hardening_check)
    execute_process(COMMAND ${dpkg_deb} --extract ${package} ${WORK_DIR}/unpacked)
    execute_process(COMMAND ${hardening_check} --verbose ${WORK_DIR}/unpacked/usr/bin/zevoderaviz
        OUTPUT_VARIABLE output ERROR_VARIABLE output)
    message("${output}")
    foreach(protection "Position Independent Executable" "Stack protected"
            "Read-only relocations" "Immediate binding")
        if(NOT output MATCHES "${protection}: yes")
            string(APPEND failures "\n  hardening-check: no ${protection}")
        endif()
    endforeach()
    string(REGEX MATCH "Fortify Source functions: [^\n]*(\n\t[^\n]*)*" fortify "${output}")
    string(REGEX REPLACE "\n\tunprotected: mem(cpy|move|set)" "" fortify_beyond_copies "${fortify}")
    if(NOT fortify MATCHES ": yes" AND fortify_beyond_copies MATCHES "\n\tunprotected: ")
        string(APPEND failures "\n  hardening-check: unfortified calls: ${fortify}")
    endif()
else()
    message("hardening-check is not installed (Debian: devscripts): hardening not checked")
endif()

if(failures)
    message(FATAL_ERROR "In ${package}:${failures}")
endif()
