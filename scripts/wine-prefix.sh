# Wine prefixes for scripts/test-windows (sourced, not run): the display
# and the test prefix, the locales Windows programs see, the fonts a prefix
# sees (pinned, the machine's, or Wine's own), and starting a program in
# one. The player's path through them is in scripts/wine-scenarios.sh.
# shellcheck source=window-driving.sh
source "$(dirname "${BASH_SOURCE[0]}")/window-driving.sh"

# Starts Xvfb on a free display and makes a Wine prefix in $1/wine; the
# screenshots go to $1/shots, looked at with the test tree's look_at_window.
wine_start() {
  local dir=$1
  export WINEPREFIX=$dir/wine WINEARCH=win64 WINEDEBUG=-all
  # No offer to install Mono or Gecko: the editor needs neither.
  export WINEDLLOVERRIDES="mscoree=;mshtml="
  player_shots=$dir/shots
  rm -rf "$player_shots"
  mkdir -p "$player_shots"
  window_look_command=(wine "$dir/tests/look_at_window.exe")
  window_sample_command=(wine_sample_file "$dir/tests/sample_settings_file.exe")
  wine_test_prefix=$WINEPREFIX

  # The Chinese locales, made into a folder of our own (LOCPATH) rather than
  # into the machine's locale archive.
  wine_locales=$cfg_cache/locale
  local name charmap
  for name in zh_CN.UTF-8 zh_CN.GB18030; do
    charmap=${name#zh_CN.}
    [ -d "$wine_locales/$name" ] && continue
    mkdir -p "$wine_locales"
    localedef --no-archive -c -i zh_CN -f "$charmap" "$wine_locales/$name" >/dev/null 2>&1 || true
    [ -d "$wine_locales/$name" ] || { echo "could not make the locale $name" >&2; return 1; }
  done

  window_display
  wine_xvfb_pid=$window_display_pid
  trap wine_stop EXIT

  # The prefix is made again when it was made with other fonts than now.
  local fonts="fonts: ${FONTCONFIG_FILE:-of the machine}"
  if [ "$(cat "$WINEPREFIX/.complete" 2>/dev/null)" != "$fonts" ]; then
    rm -rf "$WINEPREFIX"
    wineboot --init >"$dir/wineboot.log" 2>&1
    wineserver --wait
    echo "$fonts" >"$WINEPREFIX/.complete"
  fi
}

# Ends the prefix in WINEPREFIX, a scratch one, and removes it.
wine_drop_prefix() {
  wineserver --kill 2>/dev/null || true
  wineserver --wait 2>/dev/null || true
  rm -rf "$WINEPREFIX"
}

wine_stop() {
  if [ -n "${WINEPREFIX:-}" ]; then wineserver --kill 2>/dev/null || true; fi
  window_display_pid=${wine_xvfb_pid:-}
  window_display_stop
  wine_xvfb_pid=
}

# Sets the environment of a locale for Wine: C.UTF-8 (English, code page
# 1252), zh_CN.UTF-8 or zh_CN.GB18030 (Chinese, code page 936). A new locale
# needs a new wineserver.
wine_use_locale() {
  local locale=$1
  if [ "${wine_current_locale:-}" != "$locale" ]; then
    wineserver --kill 2>/dev/null || true
    wineserver --wait 2>/dev/null || true
    wine_current_locale=$locale
  fi
  # LOCPATH first, so that the shell itself finds the locale too.
  if [ "$locale" = C.UTF-8 ]; then
    unset LOCPATH
  else
    export LOCPATH=$wine_locales
  fi
  { export LANG=$locale LC_ALL=$locale; } 2>/dev/null # the shell itself may lack the locale
}

# --- The fonts Wine sees ---------------------------------------------------
# Wine finds the machine's fonts through fontconfig, so what a prefix draws
# with would change with every font package the machine has (ghostscript's
# fonts-urw-base35, fonts-droid-fallback, fonts-lato, fonts-cantarell...).
# The prefixes of scripts/test-windows see a pinned set instead: the font
# files of these packages and no others, through a fontconfig of their own.
# One run is left the machine's own fonts, as a player's Wine has.
wine_pinned_font_packages=(fonts-wqy-microhei fonts-dejavu-core fonts-dejavu-extra
  fonts-liberation fonts-noto-cjk)

# Writes the fontconfig file $1, which sees the font folders named after it
# and no others (with none, Wine has only the fonts of its own), and keeps
# its cache beside it.
wine_fontconfig() {
  local file=$1 folder
  shift
  {
    printf '<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">\n'
    printf '<fontconfig>\n'
    for folder in "$@"; do printf '  <dir>%s</dir>\n' "$folder"; done
    printf '  <cachedir>%s.cache</cachedir>\n</fontconfig>\n' "$file"
  } >"$file"
}

# Points Wine at the pinned fonts: $1/fonts-pinned/ holds links to those
# packages' font files, and FONTCONFIG_FILE names a fontconfig that sees that
# folder alone. Fails when fontconfig then finds any other font file.
wine_use_pinned_fonts() {
  local folder=$1/fonts-pinned package file listed
  rm -rf "$folder" "$1/fonts-pinned.conf.cache"
  mkdir -p "$folder"
  for package in "${wine_pinned_font_packages[@]}"; do
    while read -r file; do
      ln -s "$file" "$folder/"
    done < <(dpkg -L "$package" | grep -E '\.(ttf|ttc|otf)$')
  done
  wine_fontconfig "$1/fonts-pinned.conf" "$folder"
  export FONTCONFIG_FILE=$1/fonts-pinned.conf
  listed=$(fc-list : file | sed 's/: *$//' | grep -v "^$folder/" || true)
  if [ -n "$listed" ]; then
    echo "the pinned fontconfig also finds: $listed" >&2
    return 1
  fi
  echo "Wine sees the pinned fonts: $(fc-list : family | sort -u | wc -l) families" \
    "in $(find "$folder" -type l | wc -l) files"
}

# Makes a new, empty prefix in $1 that sees none of the machine's fonts,
# only the font files named after it, in its own Fonts folder: as a prefix
# of Proton's, or a Windows without Windows' fonts; with none named, only
# Wine's own fonts. WINEPREFIX points at it, FONTCONFIG_FILE at a fontconfig
# with no font folders (the caller sets it back).
wine_prefix_with_fonts() {
  local prefix=$1 font
  shift
  export WINEPREFIX=$prefix
  mkdir -p "$prefix"
  wine_fontconfig "$prefix/fonts.conf"
  export FONTCONFIG_FILE=$prefix/fonts.conf
  wine_current_locale=
  wineboot --init >"$prefix/wineboot.log" 2>&1
  wineserver --wait
  for font in "$@"; do
    cp "$font" "$prefix/drive_c/windows/Fonts/"
  done
}

# Runs the test tree's sample_settings_file ($1) on a path of this machine
# ($2) and the music volume after it, in the test prefix, so that a new
# prefix is first set up by the program under test.
wine_sample_file() {
  local tool=$1 path
  path=$(WINEPREFIX=$wine_test_prefix winepath -w "$2")
  shift 2
  WINEPREFIX=$wine_test_prefix wine "$tool" "$path" "$@"
}

# Starts the program in the background in folder $1 (the process id is $!).
wine_launch() {
  local folder=$1
  shift
  (cd "$folder" && exec wine "$@") &
}

