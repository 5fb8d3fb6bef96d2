# The portable Linux build's own (sourced, not run; by scripts/package-linux
# and scripts/test-linux-portable): the packages it needs, and its static Qt,
# built by scripts/static-qt.sh from the same Debian qt6-base source as the
# one for Windows, once per machine, into
#   ${XDG_CACHE_HOME:-~/.cache}/cfg-editor/qt-<version>-linux-static-<hash>
# What the packages share with the Windows build is in scripts/packaging.sh.
#
#   CFG_LINUX_JOBS=N   parallel jobs for the builds (CFG_WINDOWS_JOBS, or 8)

cfg_jobs=${CFG_LINUX_JOBS:-${CFG_WINDOWS_JOBS:-8}}
# shellcheck source=static-qt.sh
source "$(dirname "${BASH_SOURCE[0]}")/static-qt.sh"
# shellcheck source=packaging.sh
source "$cfg_root/scripts/packaging.sh"

linux_packages=(
  cmake ninja-build g++ pkg-config dpkg-dev devscripts
  libfontconfig-dev libfreetype-dev libxkbcommon-dev libxkbcommon-x11-dev
  libxcb1-dev libxcb-icccm4-dev libxcb-image0-dev libxcb-keysyms1-dev libxcb-randr0-dev
  libxcb-render-util0-dev libxcb-shape0-dev libxcb-shm0-dev libxcb-sync-dev
  libxcb-xfixes0-dev libxcb-xkb-dev libxcb-render0-dev libx11-dev libx11-xcb-dev
  libatspi2.0-dev
  fonts-wqy-microhei
)

# The test's bare Debian and what drives the window in it.
linux_test_packages=(mmdebstrap xvfb xdotool imagemagick procps)

# Qt's configure options for the portable build: Core, Gui and Widgets,
# static, with the xcb platform plugin (Wayland desktops run it through
# XWayland). What it takes from the system is what every desktop has: the X
# client libraries (Xlib, xcb and its utility libraries, xkbcommon),
# fontconfig and freetype; through Xlib the windows also get the older
# WM_NAME title beside _NET_WM_NAME. D-Bus is loaded when the window starts
# (libdbus-1, which every desktop session runs on), not linked: through it
# the window speaks to screen readers (the AT-SPI bridge, which takes only
# the constants of at-spi2-core's headers) and to the ibus input method
# (Qt's ibus plugin); without libdbus the window still runs, unheard and
# with no input method. Everything else is bundled or left out: no OpenGL,
# EGL or Vulkan (the window paints in software), no GLib event loop, no ICU
# (its data alone would weigh some 30 MB; file names sort by the C
# library's collation, see packaging/linux/quiet_collation.cpp), no session
# management (libSM), no input device libraries (the X server reads the
# devices), and xcb-xinput from Qt's own copy.
linux_qt_options=(
  -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_BUILD_TYPE=Release
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF
  -DFEATURE_dbus=ON -DFEATURE_dbus_linked=OFF -DFEATURE_accessibility_atspi_bridge=ON
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DFEATURE_testlib=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF -DFEATURE_zstd=OFF
  -DFEATURE_system_freetype=ON -DFEATURE_fontconfig=ON
  -DFEATURE_xcb=ON -DFEATURE_xkbcommon=ON -DFEATURE_xkbcommon_x11=ON
  -DFEATURE_system_xcb_xinput=OFF -DFEATURE_xlib=ON -DFEATURE_xcb_xlib=ON
  -DFEATURE_opengl=OFF -DFEATURE_egl=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_glib=OFF -DFEATURE_icu=OFF -DFEATURE_sessionmanager=OFF
  -DFEATURE_libudev=OFF -DFEATURE_evdev=OFF -DFEATURE_libinput=OFF -DFEATURE_mtdev=OFF
  -DFEATURE_tslib=OFF -DFEATURE_linuxfb=OFF -DFEATURE_vnc=OFF -DFEATURE_eglfs=OFF
  -DFEATURE_gtk3=OFF -DFEATURE_journald=OFF
  "${qt_left_out_features[@]}"
)

# Builds the static Qt for Linux if this machine has none for these options
# yet, and sets linux_qt_prefix to where it is installed. Qt and the
# libraries it bundles are compiled with the same hardening as the program
# (scripts/debian-flags.sh), without debugging information or build paths.
linux_ensure_qt() {
  # shellcheck source=debian-flags.sh
  source "$cfg_root/scripts/debian-flags.sh"
  local flags=" $debian_cxxflags " flag
  for flag in $debian_cxxflags; do
    case $flag in -g | -ffile-prefix-map=*) flags=${flags/ $flag / } ;; esac
  done
  flags=$(echo $flags)
  static_qt_ensure linux "" "${linux_qt_options[@]}" \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags"
  linux_qt_prefix=$static_qt_prefix
}
