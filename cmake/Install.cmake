# Install rules, and CPack for a plain zip of them.
#
# The application id names the desktop entry and the AppStream metainfo; the
# icon keeps the program's own name, which is what the desktop entry asks for.

include(GNUInstallDirs)

set(CFG_APP_ID io.github.cfgeditor.CfgEditor)

install(TARGETS cfg-editor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(UNIX AND NOT APPLE)
    # The manual page as man looks for it, compressed without a name or a
    # time in the header, so that each build gives the same bytes.
    set(CFG_MAN_PAGE ${CMAKE_BINARY_DIR}/cfg-editor.1.gz)
    add_custom_command(OUTPUT ${CFG_MAN_PAGE}
        COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/packaging/cfg-editor.1 > ${CFG_MAN_PAGE}
        DEPENDS ${PROJECT_SOURCE_DIR}/packaging/cfg-editor.1 VERBATIM)
    add_custom_target(man_page ALL DEPENDS ${CFG_MAN_PAGE})

    install(FILES ${PROJECT_SOURCE_DIR}/packaging/${CFG_APP_ID}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/${CFG_APP_ID}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

    set(CFG_ICON_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/cfg-editor.svg
            DESTINATION ${CFG_ICON_DIR}/scalable/apps)
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
            DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)
    install(FILES ${CFG_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    foreach(size 48 256)
        install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/${size}/cfg-editor.png
                DESTINATION ${CFG_ICON_DIR}/${size}x${size}/apps)
    endforeach()
endif()

# The Debian package is made by scripts/package with dpkg-deb, from
# packaging/debian/control; CPack makes a plain zip of the installed files
# elsewhere.
set(CPACK_PACKAGE_NAME cfg-editor)
set(CPACK_PACKAGE_VENDOR "cfg-editor developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for a game's binary settings file")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR ZIP)
include(CPack)
