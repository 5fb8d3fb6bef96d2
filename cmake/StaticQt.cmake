# A program linked with a static Qt (the Windows and the portable Linux
# builds) carries a qt.conf in its resources, where Qt looks first: its
# prefix is the program's own folder. Without it Qt looks for its files
# (qtlogging.ini, translations, plugins) under the prefix it was built for,
# which on Windows is a folder on the current drive that any user can make.
set(cfg_static_qt_programs cfg-editor cfg-editor-window)
if(CFG_BUILD_SIZE_FLOOR)
  list(APPEND cfg_static_qt_programs bare-window)
endif()
foreach(program ${cfg_static_qt_programs})
  qt_add_resources(${program} static_qt_conf
    PREFIX /qt/etc
    BASE ${PROJECT_SOURCE_DIR}/resources/static-qt
    FILES ${PROJECT_SOURCE_DIR}/resources/static-qt/qt.conf)
endforeach()
