# The player's path under Wine, for scripts/test-windows (sourced, not
# run): the steps from the start-up warning to the saved file, each finding
# its windows by title and clicking where the layout table puts the controls
# (scripts/window-driving.sh), in the prefixes of scripts/wine-prefix.sh.
# shellcheck source=wine-prefix.sh
source "$(dirname "${BASH_SOURCE[0]}")/wine-prefix.sh"

# A screenshot named $1 (of window $2, or of the whole screen) among the
# run's screenshots.
wine_shot() {
  window_shot "$wine_shots/$1.png" "${2:-root}"
}

# Copies a message box's title and text with Ctrl+C, as Windows offers,
# and checks that they hold each of the texts after the window id.
wine_check_box_text() {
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

# The file's bytes, one decimal number each, in file order.
wine_bytes() {
  od -An -v -tu1 "$1" | tr -s ' \n' '\n' | sed '/^$/d'
}

# A game folder in the prefix, C:\game, with the program and the sample
# settings file (scripts/sample-settings-file) with the music volume (byte
# 36) at 60. Prints the folder.
wine_game_folder() {
  local exe=$1 game=$WINEPREFIX/drive_c/game
  rm -rf "$game"
  mkdir -p "$game"
  cp "$exe" "$game/cfg-editor.exe"
  "$cfg_root/scripts/sample-settings-file" 60 >"$game/game.cfg"
  echo "$game"
}

# Types a value into a box of the window and presses Save (Command2).
wine_save_value() {
  local window=$1 box=$2 value=$3
  window_click "$window" "$box"
  xdotool key ctrl+a
  xdotool type --delay 50 -- "$value"
  window_click "$window" Command2
}

# --- The player's path, step by step ----------------------------------------
# Each step gets the game folder, the prefix of its screenshots' names and
# the process id of the copy started first; it finds its windows by title.

# The warning box, then the dialog, answered with the settings file.
wine_step_open() {
  local shot=$2 box dialog window
  # In an empty prefix Wine first sets the prefix up.
  box=$(window_wait warning 120) || return 1
  wine_check_box_text "$box" "${window_titles[warning]}" "注意~此功能将改变游戏设置数据~请注意备份~" || return 1
  wine_shot "$shot-warning" "$box"
  xdotool key --window "$box" Return
  dialog=$(window_wait dialog) || return 1
  sleep 1
  wine_shot "$shot-dialog" "$dialog"
  xdotool windowfocus "$dialog"
  xdotool type --delay 50 "game.cfg"
  xdotool key Return
  window=$(window_wait editor) || return 1
  sleep 1
  wine_shot "$shot-window" "$window"
}

# A second copy: the warning, then "already running", then it ends.
wine_step_second_copy() {
  local game=$1 shot=$2 second box
  wine_launch "$game" 'C:\game\cfg-editor.exe'
  second=$!
  box=$(window_wait warning) || return 1
  xdotool key --window "$box" Return
  box=$(window_wait already_running) || return 1
  wine_check_box_text "$box" "${window_titles[already_running]}" "程序已经运行！" || return 1
  wine_shot "$shot" "$box"
  xdotool key --window "$box" Return
  wait "$second" || { echo "the second copy ended with $?" >&2; return 1; }
}

# The music volume (Text9, byte 36) from 60 to 80: that byte alone changes.
wine_step_save_80() {
  local game=$1 shot=$2 window before after
  before=$(wine_bytes "$game/game.cfg")
  window=$(window_wait editor) || return 1
  wine_save_value "$window" Text9 80
  sleep 1
  wine_shot "$shot" "$window"
  after=$(wine_bytes "$game/game.cfg")
  if [ "$after" != "$(echo "$before" | sed '37s/.*/80/')" ]; then
    echo "after saving 80 the file holds:" $after >&2
    return 1
  fi
}

# -1 cannot be stored: the box says so and the file stays as it was.
wine_step_refuse_minus_1() {
  local game=$1 shot=$2 window box before
  before=$(wine_bytes "$game/game.cfg")
  window=$(window_wait editor) || return 1
  wine_save_value "$window" Text9 -1
  box=$(window_wait save_failed) || return 1
  wine_check_box_text "$box" "${window_titles[save_failed]}" "“音乐大小”的值“-1”无法保存" "文件没有改动。" || return 1
  wine_shot "$shot"
  xdotool key --window "$box" Return
  window_wait_gone save_failed || return 1
  if [ "$(wine_bytes "$game/game.cfg")" != "$before" ]; then
    echo "the refused -1 changed the file" >&2
    return 1
  fi
}

# What the player sees, in Chinese and then in English (which keeps its
# English title from then on).
wine_step_look_chinese() {
  local window
  window=$(window_wait editor) || return 1
  window_look_at "$window" "$wine_shots/$2.png" chinese
}

wine_step_look_english() {
  local window
  window=$(window_wait editor) || window=$(window_wait editor_english) || return 1
  window_look_at "$window" "$wine_shots/$2.png" english
}

# A copy that is killed leaves nothing that holds the next one back.
wine_step_kill_and_restart() {
  local game=$1 first=$3 next box dialog
  kill -9 "$first"
  wait "$first" 2>/dev/null || true
  window_wait_gone editor_english || return 1
  wine_launch "$game" 'C:\game\cfg-editor.exe'
  next=$!
  box=$(window_wait warning) || return 1
  xdotool key --window "$box" Return
  dialog=$(window_wait dialog) || return 1
  xdotool key --window "$dialog" Escape
  wait "$next" || { echo "the copy after the killed one ended with $?" >&2; return 1; }
}

# The whole path, in the player's order.
wine_end_to_end_steps=(open second_copy save_80 refuse_minus_1 look_chinese look_english
  kill_and_restart)

# The player's path through the zip's program ($1) in one locale ($2).
wine_end_to_end() {
  local exe=$1 locale=$2 tag=${2//./-} game first step
  game=$(wine_game_folder "$exe")
  echo "end to end ($locale)"
  wine_use_locale "$locale"
  unset QT_QPA_PLATFORM
  wine_launch "$game" 'C:\game\cfg-editor.exe'
  first=$!
  for step in "${wine_end_to_end_steps[@]}"; do
    if ! "wine_step_$step" "$game" "$tag-$step" "$first"; then
      echo "end to end ($locale): the step '$step' failed" >&2
      kill -9 "$first" 2>/dev/null || true
      return 1
    fi
  done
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
  "$cfg_root/scripts/sample-settings-file" 70 >"$store/game.cfg"
  echo "the VirtualStore copy ($locale)"
  wine_with_file "$game" "$locale" 'C:\Program Files\Game\game.cfg' \
    wine_step_pick_the_copy "$installed" "$store" "virtual-store-${locale//./-}" || return 1
  echo "the VirtualStore copy ($locale): passed"
}

# The question names both files; Yes, then the music at 80 and Save.
wine_step_pick_the_copy() {
  local installed=$1 store=$2 shot=$3 box window before
  before=$(wine_bytes "$installed/game.cfg")
  box=$(window_wait virtual_store) || return 1
  wine_check_box_text "$box" 'C:\Program Files\Game\game.cfg' \
    'VirtualStore\Program Files\Game\game.cfg' || return 1
  wine_shot "$shot-question" "$box"
  window_key "$box" alt+y
  window=$(window_wait editor) || return 1
  wine_save_value "$window" Text9 80
  sleep 1
  wine_shot "$shot-saved" "$window"
  if [ "$(wine_bytes "$store/game.cfg" | sed -n 37p)" != 80 ]; then
    echo "the copy holds $(wine_bytes "$store/game.cfg" | sed -n 37p) for the music, not 80" >&2
    return 1
  fi
  if [ "$(wine_bytes "$installed/game.cfg")" != "$before" ]; then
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
  wine_step_look_chinese "$1" "$2-chinese" || status=1
  wine_step_look_english "$1" "$2-english" || status=1
  return $status
}
