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

# Fails, naming what is missing, unless the tools the driving needs are
# here, and those named (a desktop's: openbox, sway, wtype, grim).
window_require_tools() {
  local tool
  for tool in Xvfb xdotool xwininfo xprop import jq "$@"; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: scripts/setup installs it" >&2; return 1; }
  done
}

# Prints the id of the shown window titled $1 on the desktop, if there is one.
window_find() {
  if [ "$window_desktop" = sway ]; then
    window_sway_tree | jq -r --arg title "$1" \
      '.. | objects | select(.name? == $title and .visible? == true and .pid? != null) | .id' | tail -1
  else
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -1 || true
  fi
}

# Waits up to $2 seconds (30) for the window $1 of window_titles and prints
# its id.
window_wait() {
  local title=${window_titles[$1]} tries=0 id
  while [ $tries -lt $((${2:-30} * 5)) ]; do
    id=$(window_find "$title")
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
  while [ -n "$(window_find "$title")" ]; do
    tries=$((tries + 1))
    [ $tries -lt 150 ] || { echo "window '$title' stayed open" >&2; return 1; }
    sleep 0.2
  done
}

# Presses a key ($2, as xdotool names it: "Return", "alt+y") in the window
# $1, given the input focus first: on a bare X server there is no window
# manager to give it.
window_key() {
  if [ "$window_desktop" = sway ]; then
    window_sway_focus "$1"
    window_sway_keys -k "$2"
    return
  fi
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
  xdotool key "$2"
}

# Types the text $2 into the window $1, which has the input focus.
window_type() {
  if [ "$window_desktop" = sway ]; then
    window_sway_focus "$1"
    window_sway_keys "$2"
    return
  fi
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
  xdotool type --delay 20 "$2"
}

# A screenshot of one window ($2), or of the whole screen, as $1 (a path).
window_shot() {
  if [ "$window_desktop" = sway ]; then
    if [ -n "${2:-}" ]; then
      window_sway_tree | jq -r --argjson id "$2" '.. | objects | select(.id? == $id)
        | "\(.rect.x + .window_rect.x),\(.rect.y + .window_rect.y) \(.window_rect.width)x\(.window_rect.height)"' |
        xargs -I{} env WAYLAND_DISPLAY="$window_sway_socket" grim -g {} "$1"
    else
      WAYLAND_DISPLAY="$window_sway_socket" grim "$1"
    fi
    return
  fi
  import -window "${2:-root}" "$1"
}

# Prints the frame of the window $1, title bar and borders included, as
# "X Y WIDTH HEIGHT" in the units of window_screen: the X server's pixels,
# or sway's logical ones.
window_frame() {
  if [ "$window_desktop" = sway ]; then
    # Sway draws the title bar above the window's rectangle.
    window_sway_tree | jq -r --argjson id "$1" '.. | objects | select(.id? == $id)
      | "\(.rect.x) \(.rect.y - .deco_rect.height) \(.rect.width) \(.rect.height + .deco_rect.height)"'
    return
  fi
  local x y width height left=0 right=0 top=0 bottom=0 extents
  read -r x y width height < <(xwininfo -id "$1" | awk '
    /Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')
  # Left, right, top, bottom, as the window manager gives them; none on a
  # bare X server.
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
  [ -z "$extents" ] || read -r left right top bottom <<<"$extents"
  echo "$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))"
}

# Prints the size of the screen as "WIDTH HEIGHT", in the units of
# window_frame.
window_screen() {
  if [ "$window_desktop" = sway ]; then
    window_sway_message -t get_outputs | jq -r '.[0].rect | "\(.width) \(.height)"'
  else
    xdotool getdisplaygeometry
  fi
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
  local id=$1 picture=$2 language=$3 key
  local -A option=([chinese]=Option2 [english]=Option3)
  # Sway's seat has a keyboard and no pointer: the option is reached by Tab,
  # as the window tests call this, Chinese first from the credit line (which
  # has the focus at start; Shift+Tab goes round to English, then Chinese),
  # then English from Chinese.
  local -A keys=([chinese]="shift+Tab shift+Tab space" [english]="Tab space")
  if [ "$window_desktop" = sway ]; then
    for key in ${keys[$language]}; do
      window_key "$id" "$key"
    done
  else
    window_click "$id" "${option[$language]}"
  fi
  sleep 1
  window_shot "$picture" "$id"
  window_look check "$language" "$picture"
}

# The desktops the window tests meet, by name. A row of a test names one,
# with a screen size and a scale, the desktop's own setting for it
# (QT_SCREEN_SCALE_FACTORS on X11, as a desktop's scaling sets it, or the
# output's scale under sway):
#   bare     Xvfb alone, with no window manager: the window places itself
#   openbox  Xvfb and openbox, which frames windows as xfwm4, KWin and Mutter do
#   sway     a headless sway: Wayland, with the editor on Qt's Wayland platform
window_desktop=bare
window_desktop_env=()

# Starts the desktop $1 on a screen of $2 pixels ("1280x800") at the scale
# $3; window_desktop_env then holds what the editor is started with there.
window_desktop_start() {
  window_desktop=$1
  case $1 in
    bare | openbox)
      window_display "$2" || return 1
      # No Wayland compositor of the developer's session is asked about
      # the screens.
      window_desktop_env=(QT_SCREEN_SCALE_FACTORS="$3" WAYLAND_DISPLAY=)
      [ "$1" = bare ] || window_openbox ;;
    sway)
      window_sway "$2" "$3" || return 1
      window_desktop_env=(QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$window_sway_socket"
        XDG_RUNTIME_DIR="$window_sway_client_runtime" DISPLAY=) ;;
    *)
      echo "no desktop named $1" >&2
      return 1 ;;
  esac
}

window_desktop_stop() {
  window_end "${window_manager_pid:-}"
  window_manager_pid=
  window_display_stop
  [ -z "${window_sway_runtime:-}" ] || rm -rf "$window_sway_runtime" "$window_sway_client_runtime"
  window_sway_runtime=
  window_desktop=bare
  window_desktop_env=()
}

# Openbox on the display, with its own defaults.
window_openbox() {
  local tries=0 log
  log=$(mktemp)
  openbox --config-file /dev/null >"$log" 2>&1 &
  window_manager_pid=$!
  # It has taken the screen once it names itself on the root window; on a
  # machine under load that may take a while.
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    tries=$((tries + 1))
    if [ $tries -ge 150 ] || ! kill -0 "$window_manager_pid" 2>/dev/null; then
      echo "openbox did not start:" >&2
      cat "$log" >&2
      rm -f "$log"
      return 1
    fi
    sleep 0.2
  done
  rm -f "$log"
}

# A headless sway whose one output is $1 pixels at the scale $2, with no
# input devices but the keyboard that window_sway_keys makes. Sway refuses
# to run as root, so root runs it as nobody, in a runtime folder of its own;
# the editor, as root, still reaches its socket. The socket's path is then
# in window_sway_socket, and a runtime folder for the editor in
# window_sway_client_runtime.
window_sway() {
  local size=$1 scale=$2 tries=0 run=()
  window_sway_runtime=$(mktemp -d)
  window_sway_client_runtime=$(mktemp -d)
  printf 'output HEADLESS-1 mode %s scale %s\nxwayland disable\n' "$size" "$scale" \
    >"$window_sway_runtime/config"
  if [ "$(id -u)" = 0 ]; then
    chown -R nobody:nogroup "$window_sway_runtime"
    run=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  fi
  env -i PATH="$PATH" HOME="$window_sway_runtime" XDG_RUNTIME_DIR="$window_sway_runtime" \
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    "${run[@]}" sway -c "$window_sway_runtime/config" >"$window_sway_runtime/log" 2>&1 &
  window_manager_pid=$!
  until window_sway_message -t get_outputs 2>/dev/null | grep -q '"active": true'; do
    tries=$((tries + 1))
    [ $tries -lt 150 ] || { echo "sway did not start" >&2; cat "$window_sway_runtime/log" >&2; return 1; }
    sleep 0.2
  done
  window_sway_socket=$(find "$window_sway_runtime" -maxdepth 1 -type s -name 'wayland-*' | head -1)
}

window_sway_message() {
  local socket
  socket=$(find "${window_sway_runtime:-/nonexistent}" -maxdepth 1 -type s -name 'sway-ipc.*' 2>/dev/null | head -1)
  [ -n "$socket" ] && SWAYSOCK=$socket swaymsg "$@"
}

window_sway_tree() {
  window_sway_message -t get_tree
}

window_sway_focus() {
  window_sway_message "[con_id=$1] focus" >/dev/null
}

# Keys through a virtual keyboard: wtype's own words, or a key named as
# xdotool names it after -k ("alt+y" is alt held while y is pressed). The
# first keys wait until the editor has taken the new keyboard.
window_sway_keys() {
  local words=()
  if [ "$1" = -k ]; then
    local key=$2 modifier
    while [ "${key#*+}" != "$key" ]; do
      modifier=${key%%+*}
      words+=(-M "$modifier")
      key=${key#*+}
    done
    words+=(-k "$key")
    [ -z "${modifier:-}" ] || words+=(-m "$modifier")
  else
    words=("$1")
  fi
  WAYLAND_DISPLAY="$window_sway_socket" wtype -s 400 "${words[@]}"
}

# The editor keeps its one-copy claim below the user's home, in ~/.cache,
# and reads the desktop's settings from ~/.config. Sets window_private_home
# to the words that run a program with a home of its own, the folder given
# (made here), bound over the real one in a mount namespace: a copy the
# developer has open does not turn it away, the developer's own settings do
# not change what it shows, and nothing is left in the real home, on a
# fresh machine whose home holds nothing yet as on any other. Fails where no
# mount namespace can be had.
window_private_home() {
  local folder=$1 home
  home=$(getent passwd "$(id -u)" | cut -d: -f6)
  mkdir -p "$folder/.cache" "$folder/.config"
  if [ ! -d "$home" ] || ! unshare --mount --propagation private true 2>/dev/null; then
    return 1
  fi
  window_private_home=(unshare --mount --propagation private
    sh -c 'mount --bind "$0" "$1" && shift && exec "$@"' "$folder" "$home")
}

# Writes the sample settings file as $1, with the music volume (byte 36) $2
# if given, with the test tree's sample_settings_file (its command in
# window_sample_command, an array), the one maker of that file.
window_sample_file() {
  "${window_sample_command[@]}" "$@"
}

# Lays the sample settings file down in the folder $1 and sets
# window_editor_command to the words that run the editor $2 on it with a
# home of its own there ($1/home), where its settings (the recent files)
# are kept too, in window_config_home whatever XDG_CONFIG_HOME says (where a
# test also sets up a desktop's own settings, qt6ct's); fails, saying so, where that
# cannot be had.
window_editor_ready() {
  local folder=$1 editor=$2
  window_sample_file "$folder/game.cfg"
  if ! window_private_home "$folder/home"; then
    echo "skipped: no mount namespace to give the editor a home of its own" >&2
    return 1
  fi
  window_config_home=$folder/home/.config
  window_editor_command=(env XDG_CONFIG_HOME="$window_config_home"
    "${window_private_home[@]}" "$editor" "$folder/game.cfg")
}

# How a window test that CTest runs begins: the tools it needs checked, the
# folder $1 of its screenshots made anew, and the editor $2 made ready
# (window_editor_ready) in a scratch folder; the editor, the display and
# that folder go at the script's exit. Ends the script with 77, CTest's
# skip, where the editor cannot have a home of its own.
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
  window_desktop_stop
  rm -rf "$window_test_work"
}

# Starts window_editor_command on the desktop's platform (X11 unless a
# desktop says otherwise), its output in the file $1, with the settings
# VAR=VALUE given after it; answers its
# start-up warning and waits for its window. The process id is then in
# window_editor_pid, the window's id in window_editor.
window_open_editor() {
  local log=$1 warning
  shift
  env QT_QPA_PLATFORM=xcb "${window_desktop_env[@]}" "$@" LC_ALL=C.UTF-8 \
    "${window_editor_command[@]}" >"$log" 2>&1 &
  window_editor_pid=$!
  warning=$(window_wait warning)
  window_key "$warning" Return
  window_editor=$(window_wait editor)
}

window_close_editor() {
  window_end "${window_editor_pid:-}"
  window_editor_pid=
}
