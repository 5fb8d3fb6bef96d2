# The Windows build's own (sourced, not run; by scripts/package-windows and
# scripts/test-windows): the packages a cross build needs, the static Qt for
# Windows (scripts/static-qt.sh builds it, once per machine, into
#   ${XDG_CACHE_HOME:-~/.cache}/cfg-editor/qt-<version>-mingw-static-<hash>),
# the configure of a tree against it, the checks of a Windows program, and
# the licences of the runtime that -static links in. What the packages
# share with the portable Linux build is in scripts/packaging.sh.
#
#   CFG_WINDOWS_JOBS=N   parallel jobs for the builds (8)

cfg_jobs=${CFG_WINDOWS_JOBS:-8}
# shellcheck source=static-qt.sh
source "$(dirname "${BASH_SOURCE[0]}")/static-qt.sh"
# shellcheck source=packaging.sh
source "$cfg_root/scripts/packaging.sh"
windows_toolchain=$cfg_root/cmake/mingw-w64-x86_64.cmake

windows_packages=(
  cmake ninja-build g++ pkg-config dpkg-dev
  qt6-base-dev qt6-base-dev-tools qt6-l10n-tools
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-tools
  wine wine64 googletest
  zip unzip xvfb xdotool xclip imagemagick xauth locales fonts-wqy-microhei
)

windows_install_packages() {
  install_missing_packages "${windows_packages[@]}"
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
  "${qt_left_out_features[@]}"
)

# The static Qt for Windows; sets windows_qt_prefix.
windows_ensure_qt() {
  static_qt_ensure mingw "$windows_toolchain" "${windows_qt_options[@]}"
  windows_qt_prefix=$static_qt_prefix
}

# Configures a build tree of the editor for Windows against the static Qt.
windows_configure() {
  local dir=$1
  shift
  cmake -S "$cfg_root" -B "$dir" -G Ninja \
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

# Fails unless a Windows program ($1) is of the subsystem ($2): 2 for a
# windowed program, which opens no console, 3 for a console program.
windows_check_subsystem() {
  local exe=$1 expected=$2 subsystem
  subsystem=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^Subsystem[[:space:]]*0*\([0-9a-f]*\).*/\1/p')
  if [ "$subsystem" != "$expected" ]; then
    echo "$exe is of subsystem '$subsystem', not $expected" >&2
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

