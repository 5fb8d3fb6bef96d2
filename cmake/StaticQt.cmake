# A program linked with a static Qt (the Windows and the portable Linux
# builds) carries a qt.conf in its resources, where Qt looks first: its
# prefix is the program's own folder. Without it Qt looks for its files
# (qtlogging.ini, translations, plugins) under the prefix it was built for,
# which on Windows is a folder on the current drive that any user can make.
qt_add_resources(cfg-editor static_qt_conf
  PREFIX /qt/etc
  BASE ${PROJECT_SOURCE_DIR}/resources/static-qt
  FILES ${PROJECT_SOURCE_DIR}/resources/static-qt/qt.conf)
if(CFG_BUILD_SIZE_FLOOR)
  qt_add_resources(bare-window static_qt_conf
    PREFIX /qt/etc
    BASE ${PROJECT_SOURCE_DIR}/resources/static-qt
    FILES ${PROJECT_SOURCE_DIR}/resources/static-qt/qt.conf)
endif()
