# What the players' packages hold besides the programs, and how they are
# packed and published (sourced, not run; by scripts/package-windows and
# scripts/package-linux, through their -common.sh): the notices and their
# facts, the source archive, reproducible archives, and the checksum list
# written once every check has passed. Needs scripts/static-qt.sh first.

# Fails when a program ($1) holds a path of the machine that built it: the
# checkout, the cache of static Qts, the home folder or the build folder.
package_check_no_build_paths() {
  local program=$1 path found=() text
  # Read whole: grep -q would end strings early, which pipefail counts.
  text=$(strings -a "$program")
  for path in "$cfg_root" "$cfg_cache" "$HOME/" "${XDG_CACHE_HOME:-$HOME/.cache}"; do
    if grep -qF -- "$path" <<<"$text"; then found+=("$path"); fi
  done
  if grep -qE 'qt-[0-9.]+-(mingw|linux)-static-' <<<"$text"; then
    found+=("the static Qt's cache folder")
  fi
  if [ ${#found[@]} -ne 0 ]; then
    echo "$program holds paths of the build machine: ${found[*]}" >&2
    grep -F -e "$cfg_root" -e "$cfg_cache" <<<"$text" | head -5 >&2 || true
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
  qt_source=$(static_qt_source)
  qt_version=$(static_qt_version "$qt_source")
  qt_package_version=$(cd "$qt_source" && dpkg-parsechangelog -S Version)
  # shellcheck disable=SC1091
  debian_codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
  source_location=${CFG_SOURCE_LOCATION:-}
  if [ -z "$source_location" ]; then
    # The whole hash: an abbreviated one is as long as the clone's size asks.
    commit=$(checkout_commit)
    origin=$(git -C "$cfg_root" remote get-url origin 2>/dev/null || true)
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
  qt_source=$(static_qt_source)
  package_fill "$cfg_root/packaging/Qt-LGPL-NOTICE.txt" "$1" "$2"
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
  qt_source=$(static_qt_source)
  python3 "$cfg_root/scripts/qt-third-party-licences.py" "$qt_source"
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
  (cd "$cfg_root" && checkout_files |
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
