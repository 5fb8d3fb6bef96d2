# Install rules, and CPack for the Debian package (scripts/package) and a
# plain zip of them.
#
# The application id names the desktop entry and the AppStream metainfo; the
# icon keeps the program's own name, which is what the desktop entry asks for.

include(GNUInstallDirs)

set(CFG_APP_ID io.github.cfgeditor.CfgEditor)

if(CFG_DEBIAN_PACKAGE)
    # Folders as Debian has them, whatever the umask of the build.
    set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
        OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endif()

# The command line on the PATH; the window's program where the command line
# looks for it (CFG_WINDOW_PROGRAM): beside it, or in the package's own
# folder, which is on nobody's PATH.
install(TARGETS cfg-editor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(CFG_DEBIAN_PACKAGE)
    set(CFG_WINDOW_DIR ${CMAKE_INSTALL_LIBEXECDIR}/cfg-editor)
else()
    set(CFG_WINDOW_DIR ${CMAKE_INSTALL_BINDIR})
endif()
install(TARGETS cfg-editor-window RUNTIME DESTINATION ${CFG_WINDOW_DIR})

if(UNIX AND NOT APPLE)
    # The manual page as man looks for it, compressed without a name or a
    # time in the header, so that each build gives the same bytes.
    set(CFG_MAN_PAGE ${CMAKE_BINARY_DIR}/cfg-editor.1.gz)
    add_custom_command(OUTPUT ${CFG_MAN_PAGE}
        COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/packaging/cfg-editor.1 > ${CFG_MAN_PAGE}
        DEPENDS ${PROJECT_SOURCE_DIR}/packaging/cfg-editor.1 VERBATIM)
    add_custom_target(man_page ALL DEPENDS ${CFG_MAN_PAGE})

    # The completions of bash and zsh, from the program's own tables.
    if(TARGET write_completions)
        set(CFG_COMPLETIONS ${CMAKE_BINARY_DIR}/completions)
        add_custom_command(OUTPUT ${CFG_COMPLETIONS}/cfg-editor ${CFG_COMPLETIONS}/_cfg-editor
            COMMAND ${CMAKE_COMMAND} -E make_directory ${CFG_COMPLETIONS}
            COMMAND write_completions ${CFG_COMPLETIONS}/cfg-editor ${CFG_COMPLETIONS}/_cfg-editor
            DEPENDS write_completions VERBATIM)
        add_custom_target(completions ALL
            DEPENDS ${CFG_COMPLETIONS}/cfg-editor ${CFG_COMPLETIONS}/_cfg-editor)
        install(FILES ${CFG_COMPLETIONS}/cfg-editor
                DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
        install(FILES ${CFG_COMPLETIONS}/_cfg-editor
                DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
    endif()

    install(FILES ${PROJECT_SOURCE_DIR}/packaging/${CFG_APP_ID}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/${CFG_APP_ID}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

    set(CFG_ICON_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/cfg-editor.svg
            DESTINATION ${CFG_ICON_DIR}/scalable/apps)
    # The licence under Debian's name for it in the Debian package, under
    # its own anywhere else.
    if(CFG_DEBIAN_PACKAGE)
        set(CFG_LICENCE_NAME copyright)
    else()
        set(CFG_LICENCE_NAME LICENSE)
    endif()
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
            DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME ${CFG_LICENCE_NAME})
    install(FILES ${CFG_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    foreach(size 48 256)
        install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/${size}/cfg-editor.png
                DESTINATION ${CFG_ICON_DIR}/${size}x${size}/apps)
    endforeach()
endif()

# The Debian package: CPack's DEB generator, run by scripts/package on the
# tree it configures with CFG_DEBIAN_PACKAGE. dpkg-shlibdeps gives the
# libraries' packages; the font and Qt's platform plugins, which the Qt
# libraries do not depend on, are named here. The files' dates are
# SOURCE_DATE_EPOCH (CPack takes it from the environment), and their modes
# are the install rules' own, whatever the umask, so that one commit gives
# the same bytes wherever it is built.
if(CFG_DEBIAN_PACKAGE)
    # As Debian's dh_strip does: no symbols, no compiler version notes.
    foreach(program ${CMAKE_INSTALL_BINDIR}/cfg-editor ${CFG_WINDOW_DIR}/cfg-editor-window)
        install(CODE "execute_process(COMMAND ${CMAKE_STRIP} --remove-section=.comment
            --remove-section=.note --strip-unneeded
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${program}\"
            COMMAND_ERROR_IS_FATAL ANY)")
    endforeach()
    # The Debian changelog, which scripts/package writes from CHANGELOG.md.
    install(FILES ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
    # Where the lintian at hand checks the metainfo with AppStream 1.0, what
    # it may not hold, and why (scripts/package says where that is).
    if(CFG_DEBIAN_LINTIAN_OVERRIDES)
        install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/lintian-overrides
            DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME cfg-editor)
    endif()
endif()
set(CPACK_PACKAGE_NAME cfg-editor)
set(CPACK_PACKAGE_VENDOR "cfg-editor developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for a game's binary settings file")
# The long description below the summary, read here rather than named as
# CPACK_PACKAGE_DESCRIPTION_FILE, which CPack would give with XML entities
# for the quotes and angle brackets.
file(READ ${PROJECT_SOURCE_DIR}/packaging/debian/description.txt CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set(CPACK_PACKAGE_CONTACT "cfg-editor developers <cfg-editor@users.noreply.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei, qt6-qpa-plugins")
# qt6-wayland: the window on Wayland itself, not through XWayland (see
# docs/linux.md, "X11 and Wayland").
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "qt6-wayland, qt6-translations-l10n, fonts-liberation, fonts-dejavu-extra")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_GENERATOR ZIP)
include(CPack)
