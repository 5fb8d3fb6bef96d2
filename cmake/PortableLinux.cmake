# The portable Linux program: linked against a static Qt with its xcb
# platform plugin, and with the C++ runtime linked in, so that it needs
# nothing from the system but glibc, the X client libraries, fontconfig and
# freetype. scripts/package-linux packs it with the font it draws with.
target_sources(cfg-editor PRIVATE ${PROJECT_SOURCE_DIR}/packaging/linux/bundled_fonts.cpp)
target_link_options(cfg-editor PRIVATE -static-libstdc++ -static-libgcc)
qt_import_plugins(cfg-editor INCLUDE Qt6::QXcbIntegrationPlugin)
if(CFG_BUILD_SIZE_FLOOR)
  target_link_options(bare-window PRIVATE -static-libstdc++ -static-libgcc)
  qt_import_plugins(bare-window INCLUDE Qt6::QXcbIntegrationPlugin)
endif()
