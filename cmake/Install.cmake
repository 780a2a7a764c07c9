# What "cmake --install" puts in place: the program and, on Linux and other freedesktop systems,
# its menu entry, its AppStream metadata and its icon in the hicolor theme's sizes. Included
# where the zevoderaviz target is made.
include(GNUInstallDirs)

# The reverse-DNS id that names the menu entry and the metadata, so software centres match them.
set(ZEV_APP_ID "es.velbrano.zevoderaviz")

install(TARGETS zevoderaviz RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(UNIX AND NOT APPLE)
    set(zev_resources ${PROJECT_SOURCE_DIR}/resources)
    # The metadata names the home page, a build setting.
    set(zev_metainfo ${PROJECT_BINARY_DIR}/resources/${ZEV_APP_ID}.metainfo.xml)
    configure_file(${zev_resources}/${ZEV_APP_ID}.metainfo.xml.in ${zev_metainfo} @ONLY)

    install(FILES ${zev_resources}/${ZEV_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${zev_metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(DIRECTORY ${zev_resources}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

    # For the tests that validate the two files.
    set_property(GLOBAL PROPERTY ZEV_DESKTOP_ENTRY ${zev_resources}/${ZEV_APP_ID}.desktop)
    set_property(GLOBAL PROPERTY ZEV_METAINFO ${zev_metainfo})
endif()
