# What the package scripts know of the source they build (sourced, not run):
# its commit and that commit's date, from git in a checkout, or from the file
# .source-commit in an unpacked source archive, which package_source_archive
# (scripts/windows-common.sh) writes there: the date on its first line, the
# commit on its second.

checkout_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The commit's date, in seconds since 1970: what SOURCE_DATE_EPOCH is unless
# the caller set it.
checkout_date() {
  if git -C "$checkout_root" rev-parse --git-dir >/dev/null 2>&1; then
    git -C "$checkout_root" log -1 --format=%ct
  else
    sed -n 1p "$checkout_root/.source-commit"
  fi
}

# The commit's whole hash, and " (with changes not committed)" after it
# where the files differ from it.
checkout_commit() {
  if git -C "$checkout_root" rev-parse --git-dir >/dev/null 2>&1; then
    local commit
    commit=$(git -C "$checkout_root" rev-parse HEAD)
    git -C "$checkout_root" diff --quiet HEAD || commit+=" (with changes not committed)"
    echo "$commit"
  elif [ -f "$checkout_root/.source-commit" ]; then
    sed -n 2p "$checkout_root/.source-commit"
  else
    echo unknown
  fi
}

# The files of the source, NUL-separated, in name order: those git tracks in
# a checkout, and in an unpacked source archive every file but the build
# trees and .source-commit.
checkout_files() {
  if git -C "$checkout_root" rev-parse --git-dir >/dev/null 2>&1; then
    git -C "$checkout_root" ls-files -z
  else
    (cd "$checkout_root" && find . -path './build*' -prune -o -path ./.cache -prune -o \
      -type f ! -path ./.source-commit -printf '%P\0')
  fi | LC_ALL=C sort -z
}
