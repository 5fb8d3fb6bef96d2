# Driving the real editor's windows under Xvfb, as a player would: for the
# Linux window test (tests/editor_window/window_looks.sh) and for
# scripts/test-windows under Wine (sourced, not run). Places come from the
# window's layout table, through look_at_window; titles from this table.

# The windows the player meets, by what they are, with their titles.
declare -gA window_titles=(
  [warning]=cfg-editor
  [dialog]="选择要打开的cfg文件！"
  [editor]="分辨率及游戏设置编辑器-Steam版"
  [editor_english]="Game Option - Orv Steam Version"
  [already_running]="凸 -_- 凸"
  [save_failed]="保存失败"
  [virtual_store]="Windows 保存的副本"
)

# Starts an Xvfb of its own (its screen $1 pixels, 1280x1024 unless given)
# on a display it picks itself, and points DISPLAY at it; its process id is
# then in window_display_pid.
window_display() {
  local file tries=0
  file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -nolisten tcp 3>"$file" >/dev/null 2>&1 &
  window_display_pid=$!
  until [ -s "$file" ] && DISPLAY=":$(tr -dc 0-9 <"$file")" xdotool getdisplaygeometry >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ $tries -lt 50 ] || { echo "Xvfb did not start" >&2; rm -f "$file"; return 1; }
    sleep 0.2
  done
  export DISPLAY=:$(tr -dc '0-9' <"$file")
  rm -f "$file"
}

window_display_stop() {
  window_end "${window_display_pid:-}"
  window_display_pid=
}

# Ends the process $1 of this shell, if there is one, and waits for it.
window_end() {
  [ -n "$1" ] || return 0
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# Fails, naming what is missing, unless the tools the driving needs are here.
window_require_tools() {
  local tool
  for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: scripts/setup installs it" >&2; return 1; }
  done
}

# Waits up to $2 seconds (30) for the window $1 of window_titles and prints
# its id.
window_wait() {
  local title=${window_titles[$1]} tries=0 id
  while [ $tries -lt $((${2:-30} * 5)) ]; do
    id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | tail -1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    tries=$((tries + 1))
    sleep 0.2
  done
  echo "no window titled '$title' appeared" >&2
  return 1
}

# Waits until the window $1 of window_titles is no longer shown.
window_wait_gone() {
  local title=${window_titles[$1]} tries=0
  while xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ $tries -lt 150 ] || { echo "window '$title' stayed open" >&2; return 1; }
    sleep 0.2
  done
}

# Presses a key ($2) in the window $1, given the input focus first: there is
# no window manager to give it.
window_key() {
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
  xdotool key "$2"
}

# A screenshot of one window ($2), or of the whole screen, as $1 (a path).
window_shot() {
  import -window "${2:-root}" "$1"
}

# Clicks the middle of the control named $2 (as the layout table names it:
# "Text9", "JJJ(0)") in the window $1.
window_click() {
  local point
  point=$(window_look centre "$2" "${window_scale:-1}") || return 1
  # shellcheck disable=SC2086 # "x y"
  xdotool mousemove --window "$1" $point click 1
  sleep 0.3
}

# Runs look_at_window (its command in window_look_command, an array).
window_look() {
  "${window_look_command[@]}" "$@" | tr -d '\r'
  return "${PIPESTATUS[0]}"
}

# Chooses the language $3 (chinese or english) with its option button in the
# window $1, which also takes the focus off the text boxes so that no caret
# shows, then takes the window's picture as $2 and looks at it.
window_look_at() {
  local id=$1 picture=$2 language=$3
  local -A option=([chinese]=Option2 [english]=Option3)
  window_click "$id" "${option[$language]}"
  sleep 1
  window_shot "$picture" "$id"
  window_look check "$language" "$picture"
}

# The editor keeps its one-copy claim below the user's home, in ~/.cache.
# Sets window_private_cache to the words that run a program with a ~/.cache
# of its own, the folder given, in a mount namespace, so that a copy the
# developer has open does not turn it away and nothing is left in the real
# home; fails where no mount namespace can be had.
window_private_cache() {
  local folder=$1 home
  home=$(getent passwd "$(id -u)" | cut -d: -f6)
  mkdir -p "$folder"
  if [ ! -d "$home/.cache" ] || ! unshare --mount --propagation private true 2>/dev/null; then
    return 1
  fi
  window_private_cache=(unshare --mount --propagation private
    sh -c 'mount --bind "$0" "$1" && shift && exec "$@"' "$folder" "$home/.cache")
}

# Writes the sample settings file as $1, with the music volume (byte 36) $2
# if given, with the test tree's sample_settings_file (its command in
# window_sample_command, an array), the one maker of that file.
window_sample_file() {
  "${window_sample_command[@]}" "$@"
}

# Lays the sample settings file down in the folder $1 and sets
# window_editor_command to the words that run the editor $2 on it with a
# ~/.cache of its own there, and its settings (the recent files) kept there
# too; fails, saying so, where that cannot be had.
window_editor_ready() {
  local folder=$1 editor=$2
  window_sample_file "$folder/game.cfg"
  if ! window_private_cache "$folder/cache"; then
    echo "skipped: no mount namespace to give the editor a ~/.cache of its own" >&2
    return 1
  fi
  window_editor_command=(env XDG_CONFIG_HOME="$folder/config"
    "${window_private_cache[@]}" "$editor" "$folder/game.cfg")
}

# How a window test that CTest runs begins: the tools it needs checked, the
# folder $1 of its screenshots made anew, and the editor $2 made ready
# (window_editor_ready) in a scratch folder; the editor, the display and
# that folder go at the script's exit. Ends the script with 77, CTest's
# skip, where the editor cannot have a ~/.cache of its own.
window_test_begin() {
  local shots=$1 editor=$2
  window_require_tools
  rm -rf "$shots"
  mkdir -p "$shots"
  window_test_work=$(mktemp -d)
  trap window_test_end EXIT
  window_editor_ready "$window_test_work" "$editor" || exit 77
}

window_test_end() {
  window_close_editor
  window_display_stop
  rm -rf "$window_test_work"
}

# Starts window_editor_command on the system's own platform, its output in
# the file $1, with the settings VAR=VALUE given after it; answers its
# start-up warning and waits for its window. The process id is then in
# window_editor_pid, the window's id in window_editor.
window_open_editor() {
  local log=$1 warning
  shift
  env "$@" QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 "${window_editor_command[@]}" >"$log" 2>&1 &
  window_editor_pid=$!
  warning=$(window_wait warning)
  window_key "$warning" Return
  window_editor=$(window_wait editor)
}

window_close_editor() {
  window_end "${window_editor_pid:-}"
  window_editor_pid=
}
