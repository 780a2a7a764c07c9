# What "cmake --install" puts in place: the program and, on Linux and other freedesktop systems,
# its manual page, its menu entry, its AppStream metadata and its icon in the hicolor theme's
# sizes. Included where the zevoderaviz target is made.
include(GNUInstallDirs)

# The reverse-DNS id that names the menu entry and the metadata, so software centres match them.
set(ZEV_APP_ID "es.velbrano.zevoderaviz")

install(TARGETS zevoderaviz RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(UNIX AND NOT APPLE)
    set(zev_resources ${PROJECT_SOURCE_DIR}/resources)
    # The metadata names the home page, a build setting, and its maker in the form the AppStream
    # of the system it is built for reads: <developer> since AppStream 1.0 (Debian 13), which calls
    # <developer_name> deprecated; AppStream 0.16 (Debian 12) knows only <developer_name>.
    set(ZEV_METAINFO_DEVELOPER "<developer id=\"es.velbrano\">\n    <name>Velbrano</name>\n  </developer>")
    find_program(ZEV_APPSTREAMCLI appstreamcli)
    if(ZEV_APPSTREAMCLI)
        execute_process(COMMAND ${ZEV_APPSTREAMCLI} --version OUTPUT_VARIABLE appstream_version)
        if(appstream_version MATCHES "version: 0\\.")
            set(ZEV_METAINFO_DEVELOPER "<developer_name>Velbrano</developer_name>")
        endif()
    endif()
    set(zev_metainfo ${PROJECT_BINARY_DIR}/resources/${ZEV_APP_ID}.metainfo.xml)
    configure_file(${zev_resources}/${ZEV_APP_ID}.metainfo.xml.in ${zev_metainfo} @ONLY)

    install(FILES ${zev_resources}/${ZEV_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${zev_metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${PROJECT_SOURCE_DIR}/docs/zevoderaviz.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    # The icon under the program's name and, for the menu entry and software centres, which look
    # it up by the application id, under that id too.
    install(DIRECTORY ${zev_resources}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
    file(GLOB zev_icons RELATIVE ${zev_resources}/icons/hicolor
        ${zev_resources}/icons/hicolor/*/apps/zevoderaviz.png)
    foreach(icon IN LISTS zev_icons)
        get_filename_component(folder ${icon} DIRECTORY)
        install(FILES ${zev_resources}/icons/hicolor/${icon}
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${folder} RENAME ${ZEV_APP_ID}.png)
    endforeach()

    # For the tests that validate the two files.
    set_property(GLOBAL PROPERTY ZEV_DESKTOP_ENTRY ${zev_resources}/${ZEV_APP_ID}.desktop)
    set_property(GLOBAL PROPERTY ZEV_METAINFO ${zev_metainfo})
endif()
