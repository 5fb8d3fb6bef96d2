# Install rules and the Debian package.
#
# The application id names the desktop entry and the AppStream metainfo; the
# icon keeps the program's own name, which is what the desktop entry asks for.

include(GNUInstallDirs)

set(CFG_APP_ID io.github.cfgeditor.CfgEditor)

install(TARGETS cfg-editor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(UNIX AND NOT APPLE)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/${CFG_APP_ID}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/${CFG_APP_ID}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

    set(CFG_ICON_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/cfg-editor.svg
            DESTINATION ${CFG_ICON_DIR}/scalable/apps)
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
            DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)
    foreach(size 48 256)
        install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/${size}/cfg-editor.png
                DESTINATION ${CFG_ICON_DIR}/${size}x${size}/apps)
    endforeach()
endif()

set(CPACK_PACKAGE_NAME cfg-editor)
set(CPACK_PACKAGE_VENDOR "cfg-editor developers")
set(CPACK_PACKAGE_CONTACT "cfg-editor developers <cfg-editor@users.noreply.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for a game's binary settings file")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "cfg-editor opens a game's binary settings file (*.cfg) and shows the screen\n"
    "resolution, shadow, mouse and hotkey levels, the three volumes and the on/off\n"
    "switches in one small window. Save writes the file back in place, and every\n"
    "byte that the editor does not show is kept as it was.")
set(CPACK_STRIP_FILES ON)

if(UNIX AND NOT APPLE)
    set(CPACK_GENERATOR DEB)
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
    set(CPACK_DEBIAN_PACKAGE_SECTION games)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    # dpkg-shlibdeps turns the linked Qt libraries into the Depends line.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    # Added to what dpkg-shlibdeps finds. The window is laid out for the
    # font it sets (WenQuanYi Micro Hei; without a Chinese font every caption
    # is boxes), and Qt cannot open a window without its platform plugins,
    # which the Qt libraries only recommend.
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei, qt6-qpa-plugins")
    # Qt's own dialog texts in Chinese, without which they are English; and
    # the narrow Latin faces that show English captions whole, without which
    # a few more are cut short and shown whole in their tooltips.
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-liberation, fonts-dejavu-extra")
else()
    set(CPACK_GENERATOR ZIP)
endif()

include(CPack)
