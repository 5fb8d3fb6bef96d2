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
