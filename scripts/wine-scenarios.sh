# The runs of the real program under Wine, for scripts/test-windows
# (sourced, not run), in the prefixes of scripts/wine-prefix.sh: the
# player's path of scripts/player-path.sh, the copy Windows keeps in the
# VirtualStore, and the window alone with each set of fonts.
# shellcheck source=wine-prefix.sh
source "$(dirname "${BASH_SOURCE[0]}")/wine-prefix.sh"
# shellcheck source=player-path.sh
source "$(dirname "${BASH_SOURCE[0]}")/player-path.sh"

# Copies a message box's title and text with Ctrl+C, as Windows offers,
# and checks that they hold each of the texts after the window id.
wine_box_says() {
  local id=$1 copied expected
  shift
  xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
  printf '' | xclip -selection clipboard
  xdotool key --window "$id" ctrl+c
  sleep 0.5
  copied=$(xclip -o -selection clipboard 2>/dev/null | tr -d '\r' || true)
  for expected in "$@"; do
    if [[ "$copied" != *"$expected"* ]]; then
      echo "the box shows '$copied', without '$expected'" >&2
      return 1
    fi
  done
}

# A game folder in the prefix, C:\game, with the program and the sample
# settings file with the music volume (byte 36) at 60. Prints the folder.
wine_game_folder() {
  local exe=$1 game=$WINEPREFIX/drive_c/game
  rm -rf "$game"
  mkdir -p "$game"
  cp "$exe" "$game/cfg-editor.exe"
  window_sample_file "$game/game.cfg" 60
  echo "$game"
}

# --- The player's path (scripts/player-path.sh) under Wine ------------------
# The program in C:\game, started from its folder as from Explorer; the
# settings file beside it, typed into the open dialog by its name.
player_launch() {
  wine_launch "$wine_game" 'C:\game\cfg-editor.exe'
}

player_kill() {
  kill -9 "$1"
  wait "$1" 2>/dev/null || true
}

player_box_says() {
  wine_box_says "$@"
}

# The player's path through the zip's program ($1) in one locale ($2).
wine_end_to_end() {
  local exe=$1 locale=$2
  wine_game=$(wine_game_folder "$exe")
  player_file=$wine_game/game.cfg
  player_file_as_typed=game.cfg
  echo "end to end ($locale)"
  wine_use_locale "$locale"
  unset QT_QPA_PLATFORM
  player_walk "${2//./-}" || { echo "end to end ($locale): failed" >&2; return 1; }
  echo "end to end ($locale): passed"
}

# Starts the program of the game folder $1 in a locale ($2) on the settings
# file $3 (a Windows path), as "cfg-editor FILE" does, answers the start-up
# warning, runs the command that follows, and ends the program. Fails when
# the warning does not come or the command fails.
wine_with_file() {
  local game=$1 locale=$2 file=$3 pid box status=1
  shift 3
  wine_use_locale "$locale"
  unset QT_QPA_PLATFORM
  wine_launch "$game" 'C:\game\cfg-editor.exe' "$file"
  pid=$!
  if box=$(window_wait warning 120); then
    xdotool key --window "$box" Return
    "$@" && status=0
  fi
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  return $status
}

# The copy the game reads: a settings file under C:\Program Files with a
# different copy in the user's VirtualStore, as Windows makes one for an old
# game. The program ($1), named the file under Program Files, asks which to
# open; Yes opens the copy, and a save changes the copy (music 70 to 80) and
# leaves the file under Program Files as it was (music 60).
wine_virtual_store() {
  local exe=$1 locale=$2 game local_data
  game=$(wine_game_folder "$exe")
  local_data=$(winepath -u "$(wine cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')")
  local installed="$WINEPREFIX/drive_c/Program Files/Game" store="$local_data/VirtualStore/Program Files/Game"
  rm -rf "$installed" "$store"
  mkdir -p "$installed" "$store"
  cp "$game/game.cfg" "$installed/game.cfg"
  window_sample_file "$store/game.cfg" 70
  echo "the VirtualStore copy ($locale)"
  wine_with_file "$game" "$locale" 'C:\Program Files\Game\game.cfg' \
    wine_step_pick_the_copy "$installed" "$store" "virtual-store-${locale//./-}" || return 1
  echo "the VirtualStore copy ($locale): passed"
}

# The question names both files; Yes, then the music at 80 and Save.
wine_step_pick_the_copy() {
  local installed=$1 store=$2 shot=$3 box window before
  before=$(player_bytes "$installed/game.cfg")
  box=$(window_wait virtual_store) || return 1
  wine_box_says "$box" 'C:\Program Files\Game\game.cfg' \
    'VirtualStore\Program Files\Game\game.cfg' || return 1
  player_shot "$shot-question" "$box"
  window_key "$box" alt+y
  window=$(window_wait editor) || return 1
  player_save_value "$window" Text9 80
  sleep 1
  player_shot "$shot-saved" "$window"
  if [ "$(player_bytes "$store/game.cfg" | sed -n 37p)" != 80 ]; then
    echo "the copy holds $(player_bytes "$store/game.cfg" | sed -n 37p) for the music, not 80" >&2
    return 1
  fi
  if [ "$(player_bytes "$installed/game.cfg")" != "$before" ]; then
    echo "the file under Program Files changed" >&2
    return 1
  fi
}

# The window only, looked at in Chinese and in English: the program ($1)
# opens the settings file named on its command line in a locale ($2); $3
# names the set-up in the screenshots' names.
wine_looks() {
  local exe=$1 locale=$2 tag=$3-${2//./-} game
  game=$(wine_game_folder "$exe")
  wine_with_file "$game" "$locale" 'C:\game\game.cfg' wine_step_look_both "$game" "$tag" || return 1
  echo "the window looks whole ($3, $locale)"
}

wine_step_look_both() {
  local status=0
  player_step_look_chinese "$2-chinese" || status=1
  player_step_look_english "$2-english" || status=1
  return $status
}

# --- The console program in a console --------------------------------------
# The zip's folder ($1) as a player types its commands in cmd, under a
# Chinese locale: each command run as "cmd /c" runs it (the status is
# cmd's), and again in a console of its own (Wine gives one to a program on
# a terminal: script(1) makes one) after "chcp" sets its code page, with
# standard output and error sent to files, which must hold the text in that
# code page. A row: code page | arguments | status | standard output, or
# standard error, as UTF-8 (a part of it) | the stream.
wine_console_rows=(
  "936|--print game.cfg|0|music=60|out"
  "65001|--print game.cfg|0|music=60|out"
  "936|--print 文件夹.cfg|1|无法读取文件！: C:\\game\\文件夹.cfg|err"
  "65001|--print 文件夹.cfg|1|无法读取文件！: C:\\game\\文件夹.cfg|err"
  "936|--bogus game.cfg|2|没有“bogus”这个选项|err"
  "65001|--help|0|选项：|out"
  "936|--help|0|退出状态|out"
  "936|--version|0|cfg-editor|out"
)

# The text in a Windows code page.
wine_in_code_page() {
  if [ "$2" = 65001 ]; then printf '%s' "$1"; else printf '%s' "$1" | iconv -f UTF-8 -t "CP$2"; fi
}

wine_console() {
  local zip_folder=$1 game=$WINEPREFIX/drive_c/game row page arguments status text stream got
  local failed=0
  rm -rf "$game"
  mkdir -p "$game/文件夹.cfg"
  cp "$zip_folder/cfg-editor.com" "$zip_folder/cfg-editor.exe" "$game/"
  window_sample_file "$game/game.cfg" 60
  wine_use_locale zh_CN.UTF-8
  echo "the console program in cmd"
  for row in "${wine_console_rows[@]}"; do
    IFS='|' read -r page arguments status text stream <<<"$row"
    # As a batch file or a script runs it: cmd /c, the status cmd's own.
    (cd "$game" && wine cmd /c "cfg-editor $arguments" >/dev/null 2>&1) && got=0 || got=$?
    if [ "$got" != "$status" ]; then
      echo "cmd /c cfg-editor $arguments: status $got, not $status" >&2
      failed=1
    fi
    # In a console of its own, its code page set, the output into files.
    rm -f "$game/out.txt" "$game/err.txt"
    (cd "$game" && SHELL=/bin/sh script -qec \
      "wine cmd /c 'chcp $page >nul & cfg-editor $arguments >out.txt 2>err.txt'" /dev/null) \
      >/dev/null 2>&1 && got=0 || got=$?
    if [ "$got" != "$status" ]; then
      echo "chcp $page & cfg-editor $arguments: status $got, not $status" >&2
      failed=1
    fi
    if ! grep -qF "$(wine_in_code_page "$text" "$page")" "$game/$stream.txt"; then
      echo "chcp $page & cfg-editor $arguments: its $stream.txt lacks '$text' in code page $page:" >&2
      od -An -c "$game/$stream.txt" | head -4 >&2
      failed=1
    fi
  done
  # Written into the console itself: the Chinese reaches the terminal.
  got=$(cd "$game" && SHELL=/bin/sh script -qec "wine cmd /c 'cfg-editor --bogus'" /dev/null 2>&1 || true)
  if [[ $got != *"没有“bogus”这个选项"* ]]; then
    echo "the console shows '$got', without 没有“bogus”这个选项" >&2
    failed=1
  fi
  [ "$failed" = 0 ] && echo "the console program in cmd: passed (${#wine_console_rows[@]} rows)"
  return $failed
}
