# The player's path through the real editor, from the start-up warning to a
# copy killed and started again: one description that the run in the bare
# Debians (scripts/test-linux-portable) and the runs under Wine
# (scripts/wine-scenarios.sh) both walk (sourced, not run). Each step finds
# its windows by their titles and clicks where the layout table puts the
# controls (scripts/window-driving.sh).
#
# The run provides, before player_walk:
#   player_launch            starts a copy of the program as the player
#                            does, with no file named, in the background:
#                            its process is $!, and its status is the
#                            program's
#   player_kill PID          ends such a copy as a crash would, and waits
#   player_box_says ID TEXT...
#                            fails unless the box ID shows each text, where
#                            the system lets a box's text be read
#   player_file              the settings file, as this machine names it
#   player_file_as_typed     the settings file as the player types it into
#                            the open dialog
#   player_shots             the folder of the screenshots
# and, if it likes, player_after_STEP PID: checks of its own after a step,
# given the first copy's process.
# shellcheck source=window-driving.sh
source "$(dirname "${BASH_SOURCE[0]}")/window-driving.sh"

# The steps, in the player's order.
player_path=(open second_copy save_80 refuse_minus_1 look_chinese look_english
  kill_and_restart)

# Walks the player's path: starts the program, then takes each step with the
# run's checks after it. $1 names the run in the screenshots' names.
player_walk() {
  local tag=$1 first step
  player_launch
  first=$!
  for step in "${player_path[@]}"; do
    if ! "player_step_$step" "$tag-$step" "$first" ||
      { declare -F "player_after_$step" >/dev/null && ! "player_after_$step" "$first"; }; then
      echo "the player's path ($tag): the step '$step' failed" >&2
      player_kill "$first" 2>/dev/null || true
      return 1
    fi
  done
}

# The file's bytes, one decimal number each, in file order.
player_bytes() {
  od -An -v -tu1 "$1" | tr -s ' \n' '\n' | sed '/^$/d'
}

# A screenshot named $1 (of window $2, or of the whole screen) among the
# run's screenshots.
player_shot() {
  window_shot "$player_shots/$1.png" "${2:-root}"
}

# Types a value ($3) into a box ($2) of the window $1 and presses Save
# (Command2).
player_save_value() {
  local window=$1 box=$2 value=$3
  window_click "$window" "$box"
  xdotool key ctrl+a
  xdotool type --delay 50 -- "$value"
  window_click "$window" Command2
}

# --- The steps --------------------------------------------------------------
# Each gets the prefix of its screenshots' names and the first copy's
# process.

# The warning box, then the open dialog, answered with the settings file.
player_step_open() {
  local shot=$1 box dialog window
  # A new Wine prefix is set up first.
  box=$(window_wait warning 120) || return 1
  player_box_says "$box" "${window_titles[warning]}" "注意~此功能将改变游戏设置数据~请注意备份~" || return 1
  player_shot "$shot-warning" "$box"
  window_key "$box" Return
  dialog=$(window_wait dialog) || return 1
  sleep 1
  player_shot "$shot-dialog" "$dialog"
  xdotool windowfocus "$dialog"
  xdotool type --delay 50 -- "$player_file_as_typed"
  xdotool key Return
  window=$(window_wait editor) || return 1
  sleep 1
  player_shot "$shot-window" "$window"
}

# A second copy: the warning, then "already running", then it ends.
player_step_second_copy() {
  local shot=$1 second box
  player_launch
  second=$!
  box=$(window_wait warning) || return 1
  window_key "$box" Return
  box=$(window_wait already_running) || return 1
  player_box_says "$box" "${window_titles[already_running]}" "程序已经运行！" || return 1
  player_shot "$shot" "$box"
  window_key "$box" Return
  wait "$second" || { echo "the second copy ended with $?" >&2; return 1; }
}

# The music volume (Text9, byte 36) from 60 to 80: that byte alone changes,
# and the backup beside the file holds it as it was.
player_step_save_80() {
  local shot=$1 window before after
  before=$(player_bytes "$player_file")
  window=$(window_wait editor) || return 1
  player_save_value "$window" Text9 80
  sleep 1
  player_shot "$shot" "$window"
  after=$(player_bytes "$player_file")
  if [ "$after" != "$(sed '37s/.*/80/' <<<"$before")" ]; then
    echo "after saving 80 the file holds:" $after >&2
    return 1
  fi
  if [ "$(player_bytes "$player_file.bak" 2>/dev/null)" != "$before" ]; then
    echo "the backup beside the file does not hold it as it was before the save" >&2
    return 1
  fi
}

# -1 cannot be stored: the box says so and the file stays as it was.
player_step_refuse_minus_1() {
  local shot=$1 window box before
  before=$(player_bytes "$player_file")
  window=$(window_wait editor) || return 1
  player_save_value "$window" Text9 -1
  box=$(window_wait save_failed) || return 1
  player_box_says "$box" "${window_titles[save_failed]}" "“音乐大小”的值“-1”无法保存" "文件没有改动。" || return 1
  player_shot "$shot"
  window_key "$box" Return
  window_wait_gone save_failed || return 1
  if [ "$(player_bytes "$player_file")" != "$before" ]; then
    echo "the refused -1 changed the file" >&2
    return 1
  fi
}

# What the player sees, in Chinese and then in English (which keeps its
# English title from then on), checked by look_at_window.
player_step_look_chinese() {
  local window
  window=$(window_wait editor) || return 1
  window_look_at "$window" "$player_shots/$1.png" chinese
}

player_step_look_english() {
  local window
  window=$(window_wait editor) || window=$(window_wait editor_english) || return 1
  window_look_at "$window" "$player_shots/$1.png" english
}

# A copy that is killed leaves nothing that holds the next one back: the
# next one opens its dialog, and ends when it is cancelled.
player_step_kill_and_restart() {
  local first=$2 next box dialog
  player_kill "$first"
  window_wait_gone editor_english || return 1
  player_launch
  next=$!
  box=$(window_wait warning) || return 1
  window_key "$box" Return
  dialog=$(window_wait dialog) || return 1
  window_key "$dialog" Escape
  wait "$next" || { echo "the copy after the killed one ended with $?" >&2; return 1; }
}
