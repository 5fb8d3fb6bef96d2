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
# shellcheck source=checkout.sh
source "$windows_root/scripts/checkout.sh"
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

# shellcheck source=install-packages.sh
source "$windows_root/scripts/install-packages.sh"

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
# into $windows_cache/qt-<version>-<kind>-static-<hash>, and sets
# static_qt_prefix to it. Uses $windows_jobs parallel jobs. The source and
# build folders are mapped out of every string compiled in (__FILE__ in
# Qt's messages and checks), so the Qt built is the same whatever the cache's
# path.
static_qt_ensure() {
  local kind=$1 toolchain=$2
  shift 2
  local source version key label
  source=$(windows_qt_source)
  version=$(windows_qt_version "$source")
  key=$( (printf '%s\n' "$static_qt_neutral_prefix" "$@"; [ -z "$toolchain" ] || cat "$toolchain") |
    sha256sum | cut -c1-12)
  static_qt_prefix=$windows_cache/qt-$version-$kind-static-$key
  label="static Qt $version ($kind)"
  if [ -f "$static_qt_prefix/.complete" ]; then
    echo "The $label: $static_qt_prefix (built before)"
    return 0
  fi
  local build=$windows_cache/build-qt-$version-$kind-$key
  local log=$windows_cache/build-qt-$version-$kind-$key.log
  local staged=$windows_cache/install-qt-$version-$kind-$key
  echo "Building the $label into $static_qt_prefix"
  echo "  ($windows_jobs jobs; log in $log)"
  local start=$SECONDS
  rm -rf "$build" "$staged" "$static_qt_prefix"
  if ! (
    static_qt_with_flags "-ffile-prefix-map=$source=qtbase -ffile-prefix-map=$build=qtbase-build" "$@"
    cmake -S "$source" -B "$build" -G Ninja \
      ${toolchain:+-DCMAKE_TOOLCHAIN_FILE="$toolchain"} \
      -DCMAKE_INSTALL_PREFIX="$static_qt_neutral_prefix" "${static_qt_configure_options[@]}" &&
    cmake --build "$build" --parallel "$windows_jobs" &&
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

# Fails unless a Windows program loads its DLLs from System32 only: its PE
# header names a load configuration (objdump -p, data directory entry a)
# whose DependentLoadFlags is LOAD_LIBRARY_SEARCH_SYSTEM32 (0x800), and it
# calls SetDefaultDllDirectories for the DLLs loaded later.
windows_check_dll_search() {
  local exe=$1 header rva size base address offset= flags
  header=$(x86_64-w64-mingw32-objdump -p "$exe")
  read -r rva size < <(sed -n 's/^Entry a \([0-9a-f]*\) \([0-9a-f]*\) Load Configuration Directory$/\1 \2/p' <<<"$header")
  base=$(sed -n 's/^ImageBase[[:space:]]*\([0-9a-f]*\)$/\1/p' <<<"$header")
  if [ -z "$rva" ] || [ $((0x$size)) -lt 80 ]; then
    echo "$exe has no load configuration that sets DependentLoadFlags" >&2
    return 1
  fi
  address=$((0x$base + 0x$rva))
  # The file offset of that address, from the section that holds it.
  local index section length vma lma position
  while read -r index section length vma lma position _; do
    [[ $index =~ ^[0-9]+$ ]] || continue
    if ((address >= 0x$vma && address < 0x$vma + 0x$length)); then
      offset=$((0x$position + address - 0x$vma))
      break
    fi
  done < <(x86_64-w64-mingw32-objdump -h "$exe")
  [ -n "${offset:-}" ] || { echo "$exe: no section holds the load configuration" >&2; return 1; }
  flags=$(od -An -tu2 -j$((offset + 78)) -N2 "$exe" | tr -d ' ')
  if [ "$flags" != 2048 ]; then
    echo "$exe: DependentLoadFlags is '$flags', not 2048 (LOAD_LIBRARY_SEARCH_SYSTEM32)" >&2
    return 1
  fi
  grep -q 'DLL Name: KERNEL32.dll' <<<"$header" &&
    grep -q 'SetDefaultDllDirectories' <<<"$header" ||
    { echo "$exe does not call SetDefaultDllDirectories" >&2; return 1; }
}

# Fails when a program ($1) holds a path of the machine that built it: the
# checkout, the cache of static Qts, the home folder or the build folder.
package_check_no_build_paths() {
  local program=$1 path found=()
  for path in "$windows_root" "$windows_cache" "$HOME/" "${XDG_CACHE_HOME:-$HOME/.cache}"; do
    if strings -a "$program" | grep -qF -- "$path"; then found+=("$path"); fi
  done
  if strings -a "$program" | grep -qE 'qt-[0-9.]+-(mingw|linux)-static-'; then
    found+=("the static Qt's cache folder")
  fi
  if [ ${#found[@]} -ne 0 ]; then
    echo "$program holds paths of the build machine: ${found[*]}" >&2
    strings -a "$program" | grep -F -e "$windows_root" -e "$windows_cache" | head -5 >&2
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
    commit=$(checkout_commit)
    origin=$(git -C "$windows_root" remote get-url origin 2>/dev/null || true)
    [[ $origin == *://* ]] || origin=
    source_location="in the cfg-editor repository${origin:+ $origin}, commit $commit"
  fi
}

# Fills in a text of packaging/ with those facts; @PROGRAM@ and
# @PACKAGE_SCRIPT@ from $2 and $3, @CHECKSUMS@ from package_checksums (the
# name of the release's checksum list).
package_fill() {
  sed -e "s|@VERSION@|$package_version|g" -e "s|@QT_VERSION@|$qt_version|g" \
      -e "s|@QT_PACKAGE_VERSION@|$qt_package_version|g" -e "s|@DEBIAN_CODENAME@|$debian_codename|g" \
      -e "s|@SOURCE_LOCATION@|$source_location|g" -e "s|@PROGRAM@|${2:-}|g" \
      -e "s|@PACKAGE_SCRIPT@|${3:-}|g" -e "s|@SOURCE_ARCHIVE@|$(package_source_name)|g" \
      -e "s|@CHECKSUMS@|${package_checksums:-}|g" "$1"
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
  python3 "$windows_root/scripts/qt-third-party-licences.py" "$qt_source"
}

# Packs the folder $2 of $1 into the archive $3 (.zip or .tar.gz) with
# every file dated $SOURCE_DATE_EPOCH, in name order, owned by nobody in
# particular and with plain modes, so that the same files give the same
# bytes.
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
}

# The licences of the MinGW-w64 runtime (its C runtime start-up code and
# winpthreads) and of GCC's runtime libraries (libstdc++, libgcc, libssp),
# which -static links into a Windows program: Debian's accounts of both.
windows_runtime_licences() {
  cat <<'TEXT'
The MinGW-w64 runtime and GCC's runtime libraries in cfg-editor.exe
====================================================================

cfg-editor.exe is linked statically with parts of the MinGW-w64 runtime
(its C runtime start-up code, and winpthreads, the POSIX threads library)
and with GCC's runtime libraries (libstdc++, libgcc and libssp), as Debian
builds them. Their copyright notices and licences follow: first MinGW-w64's
(the runtime is under the Zope Public License 2.1, winpthreads under the MIT
(Expat) licence and the others named there), then GCC's (its runtime
libraries are under the GPL version 3 with the GCC Runtime Library
Exception, which allows a program that links them to be under any licence).

TEXT
  printf '%s\n\n' "------------------------------------------------------------------------------"
  cat /usr/share/doc/mingw-w64-common/copyright
  printf '\n%s\n\n' "------------------------------------------------------------------------------"
  cat /usr/share/doc/gcc-mingw-w64-base/copyright
}

# The name of the source archive of this version (after package_facts).
package_source_name() {
  echo "cfg-editor-$package_version-source.tar.gz"
}

# Writes the release's source into the folder $1: every file of the checkout
# that git tracks, as it is in the working tree, under
# cfg-editor-<version>-source/, with the scripts that fetch Qt's source and
# build the static Qt, and .source-commit (the commit and its date, for the
# package scripts run there without git; scripts/checkout.sh). Dated
# $SOURCE_DATE_EPOCH, in name order, with plain owners and modes, so that
# one commit gives the same bytes wherever it is checked out, and the
# unpacked archive gives the same archive again. Prints the archive's path.
package_source_archive() {
  local folder=$1 name archive
  name=cfg-editor-$package_version-source
  archive=$folder/$name.tar.gz
  mkdir -p "$folder"
  local facts
  facts=$(mktemp -d)
  printf '%s\n%s\n' "$SOURCE_DATE_EPOCH" "$(checkout_commit)" >"$facts/.source-commit"
  (cd "$windows_root" && checkout_files |
    tar --transform "s|^|$name/|" --sort=name --mtime="@$SOURCE_DATE_EPOCH" \
      --owner=0 --group=0 --numeric-owner --mode='u+rw,go+r,go-w,a+X' --format=gnu \
      --no-recursion --null -cf - -T - -C "$facts" .source-commit | gzip -9n >"$archive") ||
    { rm -rf "$facts"; return 1; }
  rm -rf "$facts"
  echo "$archive"
}

# The folder where a package script puts what it makes before the checks
# pass: nothing lands beside the published artefacts until then.
package_unchecked() {
  local folder=$1/unchecked
  rm -rf "$folder"
  mkdir -p "$folder"
  echo "$folder"
}

# Publishes the files given after $1 and $2 (each in the unchecked folder)
# into the folder $1, once every check has passed, with the release's
# checksum list $2 beside them, named after the package so that the lists of
# the three packages do not collide, and checked with sha256sum -c; removes
# what an earlier run left there under the same names first.
package_publish() {
  local folder=$1 list=$2 file names=()
  shift 2
  rm -f "$folder/$list" "$folder/SHA256SUMS" # SHA256SUMS: the one name of older runs
  for file in "$@"; do
    names+=("$(basename "$file")")
    mv -f "$file" "$folder/"
  done
  (cd "$folder" && sha256sum "${names[@]}" >"$list" && sha256sum -c --quiet "$list")
  rm -rf "$folder/unchecked"
}
