# The portable Linux program, two executables linked against a static Qt,
# with the C++ runtime linked in:
#  - cfg-editor, at the top of the tarball: the command line, with Qt Core
#    alone, so that it needs nothing but the C library; for the window it
#    runs lib/cfg-editor-window in its place;
#  - cfg-editor-window, lib/cfg-editor-window in the tarball: the whole
#    program with Qt's xcb platform plugin. It needs glibc, the X client
#    libraries, fontconfig and freetype from the system, and finds the xcb
#    utility libraries that scripts/package-linux puts beside it first, as
#    some desktops lack them: DT_RPATH $ORIGIN, which unlike DT_RUNPATH also
#    serves their own needs (libxcb-image needs libxcb-util).
# scripts/package-linux packs them with the font the window draws with.
target_sources(cfg-editor-window PRIVATE ${PROJECT_SOURCE_DIR}/packaging/linux/bundled_fonts.cpp
  ${PROJECT_SOURCE_DIR}/packaging/linux/quiet_collation.cpp)
# Its own folder and no other: an empty entry, as a build tree's search
# path can have, would mean the current folder.
target_link_options(cfg-editor-window PRIVATE -static-libstdc++ -static-libgcc)
# After Qt's own link options, which ask for DT_RUNPATH.
target_link_libraries(cfg-editor-window PRIVATE -Wl,--disable-new-dtags)
set_target_properties(cfg-editor-window PROPERTIES BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "$ORIGIN")
# The input methods: ibus over D-Bus, and the X11 compose keys (dead keys)
# where none runs.
qt_import_plugins(cfg-editor-window INCLUDE Qt6::QXcbIntegrationPlugin
  Qt6::QIbusPlatformInputContextPlugin Qt6::QComposePlatformInputContextPlugin)
# Its program's folder to the player is the unpacked one, above lib/.
target_compile_definitions(windowing PRIVATE CFG_PORTABLE_WINDOW)

target_link_options(cfg-editor PRIVATE -static-libstdc++ -static-libgcc)
# Before it starts the window, the command line looks for the system's
# libraries that the window needs.
target_sources(cfg-editor PRIVATE ${PROJECT_SOURCE_DIR}/packaging/linux/window_libraries.cpp)
target_include_directories(cfg-editor PRIVATE ${PROJECT_SOURCE_DIR}/packaging/linux)
target_compile_definitions(cfg-editor PRIVATE CFG_PORTABLE_LINUX)
target_link_libraries(cfg-editor PRIVATE ${CMAKE_DL_LIBS})

if(CFG_BUILD_SIZE_FLOOR)
  target_link_options(bare-window PRIVATE -static-libstdc++ -static-libgcc)
  qt_import_plugins(bare-window INCLUDE Qt6::QXcbIntegrationPlugin)
endif()
