# Shared by scripts/package-windows and scripts/test-windows (sourced, not run):
# the packages a cross build needs, and one static Qt for Windows per machine.
# scripts/linux-common.sh builds the portable Linux build's static Qt with the
# same functions, from the same source, and packs its tarball with them.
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

# Installs those of the Debian packages given that are missing.
install_missing_packages() {
  local missing=() package
  for package in "$@"; do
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

windows_install_packages() {
  install_missing_packages "${windows_packages[@]}"
}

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
  "${qt_left_out_features[@]}"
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

# Builds a static Qt from the unpacked source if this machine has none for
# this kind (mingw, linux), toolchain file ("" for none) and options yet,
# into $windows_cache/qt-<version>-<kind>-static-<hash>, and sets
# static_qt_prefix to it. Uses $windows_jobs parallel jobs.
static_qt_ensure() {
  local kind=$1 toolchain=$2
  shift 2
  local source version key label
  source=$(windows_qt_source)
  version=$(windows_qt_version "$source")
  key=$( (printf '%s\n' "$@"; [ -z "$toolchain" ] || cat "$toolchain") | sha256sum | cut -c1-12)
  static_qt_prefix=$windows_cache/qt-$version-$kind-static-$key
  label="static Qt $version ($kind)"
  if [ -f "$static_qt_prefix/.complete" ]; then
    echo "The $label: $static_qt_prefix (built before)"
    return 0
  fi
  local build=$windows_cache/build-qt-$version-$kind-$key
  local log=$windows_cache/build-qt-$version-$kind-$key.log
  echo "Building the $label into $static_qt_prefix"
  echo "  ($windows_jobs jobs; log in $log)"
  local start=$SECONDS
  rm -rf "$build" "$static_qt_prefix"
  if ! {
    cmake -S "$source" -B "$build" -G Ninja \
      ${toolchain:+-DCMAKE_TOOLCHAIN_FILE="$toolchain"} \
      -DCMAKE_INSTALL_PREFIX="$static_qt_prefix" "$@" &&
    cmake --build "$build" --parallel "$windows_jobs" &&
    cmake --install "$build"
  } >"$log" 2>&1; then
    tail -40 "$log" >&2
    echo "Building Qt failed; the whole log is $log" >&2
    return 1
  fi
  touch "$static_qt_prefix/.complete"
  rm -rf "$build"
  echo "The $label built in $(( (SECONDS - start) / 60 )) min $(( (SECONDS - start) % 60 )) s"
}

# The static Qt for Windows; sets windows_qt_prefix.
windows_ensure_qt() {
  static_qt_ensure mingw "$windows_toolchain" "${windows_qt_options[@]}"
  windows_qt_prefix=$static_qt_prefix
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

# Fails when a Windows program lacks the hardening that the toolchain file
# asks for: ASLR over the 64-bit range and DEP, as its PE header says.
windows_check_hardening() {
  local exe=$1 flag header missing=()
  header=$(x86_64-w64-mingw32-objdump -p "$exe")
  for flag in HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT; do
    grep -qw "$flag" <<<"$header" || missing+=("$flag")
  done
  if [ ${#missing[@]} -ne 0 ]; then
    echo "$exe lacks ${missing[*]} in its PE header" >&2
    return 1
  fi
}

# --- What the players' packages say --------------------------------------

# Sets the facts that the players' notices name: package_version (the
# editor's, from the build tree $1), qt_version, qt_package_version,
# debian_codename and source_location (CFG_SOURCE_LOCATION, or this
# checkout's commit and, when it is a web address, its origin).
package_facts() {
  local build=$1 qt_source commit origin
  package_version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
  qt_source=$(windows_qt_source)
  qt_version=$(windows_qt_version "$qt_source")
  qt_package_version=$(cd "$qt_source" && dpkg-parsechangelog -S Version)
  # shellcheck disable=SC1091
  debian_codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
  source_location=${CFG_SOURCE_LOCATION:-}
  if [ -z "$source_location" ]; then
    # The whole hash: an abbreviated one is as long as the clone's size asks.
    commit=$(git -C "$windows_root" rev-parse HEAD 2>/dev/null || echo unknown)
    git -C "$windows_root" diff --quiet HEAD 2>/dev/null || commit+=" (with changes not committed)"
    origin=$(git -C "$windows_root" remote get-url origin 2>/dev/null || true)
    [[ $origin == *://* ]] || origin=
    source_location="in the cfg-editor repository${origin:+ $origin}, commit $commit"
  fi
}

# Fills in a text of packaging/ with those facts; @PROGRAM@ and
# @PACKAGE_SCRIPT@ from $2 and $3.
package_fill() {
  sed -e "s|@VERSION@|$package_version|g" -e "s|@QT_VERSION@|$qt_version|g" \
      -e "s|@QT_PACKAGE_VERSION@|$qt_package_version|g" -e "s|@DEBIAN_CODENAME@|$debian_codename|g" \
      -e "s|@SOURCE_LOCATION@|$source_location|g" -e "s|@PROGRAM@|${2:-}|g" \
      -e "s|@PACKAGE_SCRIPT@|${3:-}|g" "$1"
}

# Qt's LGPL notice for a program ($1) that a script ($2) made. The LGPL asks
# for the GPL's text as well as its own.
qt_lgpl_notice() {
  local qt_source
  qt_source=$(windows_qt_source)
  package_fill "$windows_root/packaging/Qt-LGPL-NOTICE.txt" "$1" "$2"
  echo
  cat "$qt_source/LICENSES/LGPL-3.0-only.txt"
  printf '\n%s\n\n' "------------------------------------------------------------------------------"
  cat "$qt_source/LICENSES/GPL-3.0-only.txt"
}

# The licences of the third-party code that Qt's source carries (its
# qt_attribution.json files: zlib, libpng, harfbuzz, pcre2, freetype...),
# which a program with Qt linked in carries too; each component's name,
# version, copyright and licence, then its licence's text. In name order, so
# that the same source gives the same text.
qt_third_party_licences() {
  local qt_source
  qt_source=$(windows_qt_source)
  python3 - "$qt_source" <<'PY'
import json, os, sys
root = sys.argv[1]
entries = []
for folder, _, files in os.walk(root):
    if "qt_attribution.json" not in files:
        continue
    with open(os.path.join(folder, "qt_attribution.json"), encoding="utf-8") as f:
        found = json.loads(f.read(), strict=False)
    for entry in found if isinstance(found, list) else [found]:
        entries.append((folder, entry))
print("Third-party code that Qt carries, and its licences")
print("==================================================")
print()
print("The program has Qt linked in. Qt's source (%s) carries the"
      % os.path.basename(os.path.normpath(root)))
print("third-party code below, of which the program holds what its Qt was")
print("built with; each part is listed with its licence.")
for folder, entry in sorted(entries, key=lambda e: (e[1].get("Name", ""), e[0])):
    print()
    print("-" * 78)
    print(entry.get("Name", entry.get("Id", "")), entry.get("Version", ""))
    for key in ("Copyright", "License"):
        if entry.get(key):
            print("%s: %s" % (key, entry[key]))
    for name in entry.get("LicenseFiles", [entry["LicenseFile"]] if "LicenseFile" in entry else []):
        path = os.path.join(folder, name)
        if os.path.isfile(path):
            print()
            with open(path, encoding="utf-8", errors="replace") as f:
                print(f.read().rstrip())
PY
}

# Packs the folder $2 of $1 into the archive $3 (.zip or .tar.gz) with
# every file dated $SOURCE_DATE_EPOCH, in name order, owned by nobody in
# particular and with plain modes, so that the same files give the same
# bytes; writes SHA256SUMS beside it.
package_archive() {
  local parent=$1 name=$2 archive=$3
  find "$parent/$name" -type d -exec chmod 0755 {} +
  find "$parent/$name" -type f ! -perm -u+x -exec chmod 0644 {} +
  find "$parent/$name" -type f -perm -u+x -exec chmod 0755 {} +
  find "$parent/$name" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
  rm -f "$archive"
  case $archive in
    *.zip)
      (cd "$parent" && find "$name" -print | LC_ALL=C sort |
        TZ=UTC zip -q -X -D -@ "$archive")
      ;;
    *.tar.gz)
      (cd "$parent" && tar --sort=name --mtime="@$SOURCE_DATE_EPOCH" --owner=0 --group=0 \
        --numeric-owner --format=gnu -cf - "$name" | gzip -9n >"$archive")
      ;;
  esac
  (cd "$(dirname "$archive")" && sha256sum "$(basename "$archive")" >SHA256SUMS)
}
