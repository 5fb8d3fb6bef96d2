# One static Qt per machine for each kind of build (sourced, not run): for
# Windows (scripts/windows-common.sh) and for the portable Linux build
# (scripts/linux-common.sh), both from Debian's own qt6-base source package,
# fetched and unpacked once. Each Qt lands in
#   ${XDG_CACHE_HOME:-~/.cache}/cfg-editor/qt-<version>-<kind>-static-<hash>
# (CFG_WINDOWS_CACHE names another folder), where <hash> covers the configure
# options and the toolchain file, so a change to either builds a new one and
# a second run reuses the first. Sets cfg_root (the checkout) and cfg_cache;
# cfg_jobs is the number of parallel jobs (8, or what the caller set).

cfg_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cfg_cache=${CFG_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/cfg-editor}
cfg_jobs=${cfg_jobs:-8}
# shellcheck source=install-packages.sh
source "$cfg_root/scripts/install-packages.sh"
# shellcheck source=checkout.sh
source "$cfg_root/scripts/checkout.sh"

# The features of Qt that neither the editor nor its tests use, left out of
# every static Qt (for Windows and for the portable Linux build). docs/
# windows.md lists what each one saved in cfg-editor.exe. Some more are
# never used but cannot be left out of this Qt release: without toolbar (and
# so mainwindow) its widgets library does not compile, without gestures its
# xcb plugin, without inputdialog or tableview its Windows style.
qt_left_out_features=(
  -DFEATURE_style_stylesheet=OFF -DFEATURE_graphicsview=OFF -DFEATURE_mdiarea=OFF
  -DFEATURE_dockwidget=OFF -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF
  -DFEATURE_colordialog=OFF -DFEATURE_fontdialog=OFF
  -DFEATURE_errormessage=OFF -DFEATURE_lcdnumber=OFF
  -DFEATURE_movie=OFF -DFEATURE_systemtrayicon=OFF
  -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
  -DFEATURE_mimetype_database=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
)

# apt with its own sources file and list folder, so that the machine's own
# sources stay as they are.
static_qt_apt() {
  local dir=$cfg_cache/apt
  mkdir -p "$dir/lists/partial" "$dir/sources.list.d"
  if [ ! -s "$dir/sources.list" ]; then
    # shellcheck disable=SC1091
    local codename; codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
    local signed=
    [ -f /usr/share/keyrings/debian-archive-keyring.gpg ] &&
      signed=" [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]"
    echo "deb-src$signed http://deb.debian.org/debian $codename main" >"$dir/sources.list"
  fi
  apt-get -o Dir::Etc::SourceList="$dir/sources.list" \
          -o Dir::Etc::SourceParts="$dir/sources.list.d" \
          -o Dir::State::Lists="$dir/lists" "$@"
}

# Unpacks Debian's qt6-base source once and prints its folder.
static_qt_source() {
  local dir=$cfg_cache/src
  local found
  found=$(ls -d "$dir"/qt6-base-*/ 2>/dev/null | head -1 || true)
  if [ -z "$found" ]; then
    mkdir -p "$dir"
    static_qt_apt update >&2
    (cd "$dir" && static_qt_apt source qt6-base >&2)
    found=$(ls -d "$dir"/qt6-base-*/ | head -1)
  fi
  echo "${found%/}"
}

# The version of the unpacked source, e.g. 6.4.2.
static_qt_version() {
  local source=$1
  sed -n 's/^set(QT_REPO_MODULE_VERSION "\([^"]*\)").*/\1/p' "$source/.cmake.conf"
}

# Where every static Qt believes it is installed: a folder that no system
# has (Debian keeps /nonexistent from being made), the same on every build
# machine, so that the programs hold no path of the machine that built them.
# Each Qt is installed there through DESTDIR and then moved into the cache;
# Qt's CMake packages find their files relative to themselves, and the
# programs read the prefix from the qt.conf they carry (cmake/StaticQt.cmake),
# which names their own folder.
static_qt_neutral_prefix=/nonexistent/cfg-editor-qt

# Adds the given compiler flags ($1) to each -DCMAKE_C_FLAGS= and
# -DCMAKE_CXX_FLAGS= option of the rest, or exports them as CFLAGS and
# CXXFLAGS where there are none (a toolchain file then adds its own), and
# puts the options in static_qt_configure_options.
static_qt_with_flags() {
  local extra=$1 option given=
  shift
  static_qt_configure_options=()
  for option in "$@"; do
    case $option in
      -DCMAKE_C_FLAGS=* | -DCMAKE_CXX_FLAGS=*)
        option+=" $extra"
        given=yes
        ;;
    esac
    static_qt_configure_options+=("$option")
  done
  if [ -z "$given" ]; then
    export CFLAGS="${CFLAGS:+$CFLAGS }$extra" CXXFLAGS="${CXXFLAGS:+$CXXFLAGS }$extra"
  fi
}

# Builds a static Qt from the unpacked source if this machine has none for
# this kind (mingw, linux), toolchain file ("" for none) and options yet,
# into $cfg_cache/qt-<version>-<kind>-static-<hash>, and sets
# static_qt_prefix to it. Uses $cfg_jobs parallel jobs. The source and
# build folders are mapped out of every string compiled in (__FILE__ in
# Qt's messages and checks), so the Qt built is the same whatever the cache's
# path.
static_qt_ensure() {
  local kind=$1 toolchain=$2
  shift 2
  local source version key label
  source=$(static_qt_source)
  version=$(static_qt_version "$source")
  key=$( (printf '%s\n' "$static_qt_neutral_prefix" "$@"; [ -z "$toolchain" ] || cat "$toolchain") |
    sha256sum | cut -c1-12)
  static_qt_prefix=$cfg_cache/qt-$version-$kind-static-$key
  label="static Qt $version ($kind)"
  if [ -f "$static_qt_prefix/.complete" ]; then
    echo "The $label: $static_qt_prefix (built before)"
    return 0
  fi
  local build=$cfg_cache/build-qt-$version-$kind-$key
  local log=$cfg_cache/build-qt-$version-$kind-$key.log
  local staged=$cfg_cache/install-qt-$version-$kind-$key
  echo "Building the $label into $static_qt_prefix"
  echo "  ($cfg_jobs jobs; log in $log)"
  local start=$SECONDS
  rm -rf "$build" "$staged" "$static_qt_prefix"
  if ! (
    static_qt_with_flags "-ffile-prefix-map=$source=qtbase -ffile-prefix-map=$build=qtbase-build" "$@"
    cmake -S "$source" -B "$build" -G Ninja \
      ${toolchain:+-DCMAKE_TOOLCHAIN_FILE="$toolchain"} \
      -DCMAKE_INSTALL_PREFIX="$static_qt_neutral_prefix" "${static_qt_configure_options[@]}" &&
    cmake --build "$build" --parallel "$cfg_jobs" &&
    DESTDIR=$staged cmake --install "$build" &&
    mv "$staged$static_qt_neutral_prefix" "$static_qt_prefix"
  ) >"$log" 2>&1; then
    tail -40 "$log" >&2
    echo "Building Qt failed; the whole log is $log" >&2
    return 1
  fi
  touch "$static_qt_prefix/.complete"
  rm -rf "$build" "$staged"
  echo "The $label built in $(( (SECONDS - start) / 60 )) min $(( (SECONDS - start) % 60 )) s"
}

