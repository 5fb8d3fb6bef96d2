# Shared by scripts/package-windows and scripts/test-windows (sourced, not run):
# the packages a cross build needs, and one static Qt for Windows per machine.
#
# The Qt is built from Debian's own qt6-base source package, once, into
#   ${XDG_CACHE_HOME:-~/.cache}/cfg-editor/qt-<version>-mingw-static-<hash>
# where <hash> covers the configure options and the toolchain file, so a
# change to either builds a new one and a second run reuses the first.

windows_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
windows_cache=${CFG_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/cfg-editor}
windows_toolchain=$windows_root/cmake/mingw-w64-x86_64.cmake
windows_jobs=${CFG_WINDOWS_JOBS:-8}

windows_packages=(
  cmake ninja-build g++ pkg-config dpkg-dev
  qt6-base-dev qt6-base-dev-tools
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-tools
  wine wine64 googletest
  zip unzip xvfb xdotool xclip imagemagick xauth locales fonts-wqy-microhei
)

windows_install_packages() {
  local missing=() package
  for package in "${windows_packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

# Qt's configure options for the editor: Core, Gui and Widgets (and Test for
# the test suites), static, every third-party library bundled. The three
# FEATURE settings are what this Qt release needs to build for Windows:
#  - tabletevent: Debian's source leaves out the tablet header it uses;
#  - opengl: the Windows platform plugin does not compile without it;
#  - direct2d: without it the plugin's DirectWrite font database fails to link.
windows_qt_options=(
  -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_BUILD_TYPE=Release
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DFEATURE_testlib=ON
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF -DFEATURE_zstd=OFF
  -DFEATURE_tabletevent=OFF
  -DFEATURE_opengl=ON
  -DFEATURE_direct2d=ON
)

# apt with its own sources file and list folder, so that the machine's own
# sources stay as they are.
windows_apt() {
  local dir=$windows_cache/apt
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
windows_qt_source() {
  local dir=$windows_cache/src
  local found
  found=$(ls -d "$dir"/qt6-base-*/ 2>/dev/null | head -1 || true)
  if [ -z "$found" ]; then
    mkdir -p "$dir"
    windows_apt update >&2
    (cd "$dir" && windows_apt source qt6-base >&2)
    found=$(ls -d "$dir"/qt6-base-*/ | head -1)
  fi
  echo "${found%/}"
}

# The version of the unpacked source, e.g. 6.4.2.
windows_qt_version() {
  local source=$1
  sed -n 's/^set(QT_REPO_MODULE_VERSION "\([^"]*\)").*/\1/p' "$source/.cmake.conf"
}

# Builds the static Qt if this machine has none for these options yet, and
# sets windows_qt_prefix to where it is installed.
windows_ensure_qt() {
  local source version key
  source=$(windows_qt_source)
  version=$(windows_qt_version "$source")
  key=$( (printf '%s\n' "${windows_qt_options[@]}"; cat "$windows_toolchain") | sha256sum | cut -c1-12)
  windows_qt_prefix=$windows_cache/qt-$version-mingw-static-$key
  if [ -f "$windows_qt_prefix/.complete" ]; then
    echo "Static Qt for Windows: $windows_qt_prefix (built before)"
    return 0
  fi
  local build=$windows_cache/build-qt-$version-$key
  local log=$windows_cache/build-qt-$version-$key.log
  echo "Building static Qt $version for Windows into $windows_qt_prefix"
  echo "  ($windows_jobs jobs; log in $log)"
  local start=$SECONDS
  rm -rf "$build" "$windows_qt_prefix"
  if ! {
    cmake -S "$source" -B "$build" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain" \
      -DCMAKE_INSTALL_PREFIX="$windows_qt_prefix" \
      "${windows_qt_options[@]}" &&
    cmake --build "$build" --parallel "$windows_jobs" &&
    cmake --install "$build"
  } >"$log" 2>&1; then
    tail -40 "$log" >&2
    echo "Building Qt failed; the whole log is $log" >&2
    return 1
  fi
  touch "$windows_qt_prefix/.complete"
  rm -rf "$build"
  echo "Static Qt built in $(( (SECONDS - start) / 60 )) min $(( (SECONDS - start) % 60 )) s"
}

# Configures a build tree of the editor for Windows against the static Qt.
windows_configure() {
  local dir=$1
  shift
  cmake -S "$windows_root" -B "$dir" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain" \
    -DCMAKE_PREFIX_PATH="$windows_qt_prefix${windows_extra_prefix:+;$windows_extra_prefix}" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake "$@"
}

# Fails when a Windows program needs a DLL that a player's Windows lacks: the
# MinGW runtime (libstdc++, libgcc, winpthread) and Qt must be linked in.
windows_check_imports() {
  local exe=$1 dll bad=()
  while read -r dll; do
    case "${dll,,}" in
      kernel32.dll | user32.dll | gdi32.dll | advapi32.dll | shell32.dll | ole32.dll | \
      oleaut32.dll | comdlg32.dll | comctl32.dll | imm32.dll | winmm.dll | ws2_32.dll | \
      uxtheme.dll | dwmapi.dll | version.dll | netapi32.dll | userenv.dll | shlwapi.dll | \
      msvcrt.dll | setupapi.dll | d3d11.dll | d3d9.dll | d3d12.dll | dxgi.dll | d2d1.dll | \
      dwrite.dll | opengl32.dll | wtsapi32.dll | authz.dll | mpr.dll | rpcrt4.dll | \
      api-ms-win-*.dll | shcore.dll | crypt32.dll | bcrypt.dll | secur32.dll | \
      dxguid.dll | winspool.drv | wininet.dll | iphlpapi.dll | ntdll.dll) ;;
      *) bad+=("$dll") ;;
    esac
  done < <(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p')
  if [ ${#bad[@]} -ne 0 ]; then
    echo "$exe needs DLLs that Windows does not have: ${bad[*]}" >&2
    return 1
  fi
}
