# Wine and Xvfb for scripts/test-windows (sourced, not run).

# Starts Xvfb on a free display and makes a Wine prefix in $1/wine.
wine_start() {
  local dir=$1
  export WINEPREFIX=$dir/wine WINEARCH=win64 WINEDEBUG=-all
  # No offer to install Mono or Gecko: the editor needs neither.
  export WINEDLLOVERRIDES="mscoree=;mshtml="
  wine_shots=$dir/shots
  rm -rf "$wine_shots"
  mkdir -p "$wine_shots"

  # The Chinese locales, made into a folder of our own (LOCPATH) rather than
  # into the machine's locale archive.
  wine_locales=$windows_cache/locale
  local name charmap
  for name in zh_CN.UTF-8 zh_CN.GB18030; do
    charmap=${name#zh_CN.}
    [ -d "$wine_locales/$name" ] && continue
    mkdir -p "$wine_locales"
    localedef --no-archive -c -i zh_CN -f "$charmap" "$wine_locales/$name" >/dev/null 2>&1 || true
    [ -d "$wine_locales/$name" ] || { echo "could not make the locale $name" >&2; return 1; }
  done

  wine_display
  wine_xvfb_pid=$wine_display_pid
  trap wine_stop EXIT

  if [ ! -f "$WINEPREFIX/.complete" ]; then
    rm -rf "$WINEPREFIX"
    wineboot --init >"$dir/wineboot.log" 2>&1
    wineserver --wait
    touch "$WINEPREFIX/.complete"
  fi
}

# Starts an Xvfb of its own on a display it picks itself, and points DISPLAY
# at it; its process id is then in wine_display_pid. A Wine prefix shares
# its clipboard with every other prefix on the same display.
wine_display() {
  local file tries=0
  file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$file" >/dev/null 2>&1 &
  wine_display_pid=$!
  until [ -s "$file" ] && DISPLAY=":$(tr -dc 0-9 <"$file")" xdotool getdisplaygeometry >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ $tries -lt 50 ] || { echo "Xvfb did not start" >&2; rm -f "$file"; return 1; }
    sleep 0.2
  done
  export DISPLAY=:$(tr -dc '0-9' <"$file")
  rm -f "$file"
}

wine_stop() {
  if [ -n "${WINEPREFIX:-}" ]; then wineserver --kill 2>/dev/null || true; fi
  if [ -n "${wine_xvfb_pid:-}" ]; then
    kill "$wine_xvfb_pid" 2>/dev/null || true
    wait "$wine_xvfb_pid" 2>/dev/null || true
    wine_xvfb_pid=
  fi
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

# Runs a command with Wine's environment for a locale.
wine_in_locale() {
  local locale=$1
  shift
  wine_use_locale "$locale"
  ( "$@" )
}

# Starts the program in the background in folder $1 (the process id is $!).
wine_launch() {
  local folder=$1
  shift
  (cd "$folder" && exec wine "$@") &
}

# --- Driving the real program ----------------------------------------------

# Waits up to $2 seconds (30) for a window titled exactly $1 and prints its id.
wine_wait_window() {
  local title=$1 tries=0 id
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

# Waits until no window titled $1 is shown.
wine_wait_gone() {
  local tries=0
  while xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ $tries -lt 150 ] || { echo "window '$1' stayed open" >&2; return 1; }
    sleep 0.2
  done
}

# A screenshot of one window ($2), or of the whole screen.
wine_shot() {
  import -window "${2:-root}" "$wine_shots/$1.png"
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

# Clicks at a point of the window given in pixels from its top-left corner.
wine_click() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 0.3
}

# The player's path through the program in one locale: the warning box, a
# second copy told that one runs, the dialog, the window, the music volume
# (byte 36) changed from 60 to 80, -1 refused with the file unchanged, the
# window closed; then a copy killed, and the next copy not held back by it.
wine_end_to_end() {
  local exe=$1 locale=$2 tag=${2//./-}
  local game=$WINEPREFIX/drive_c/game cfg before after expected pid second title=cfg-editor
  rm -rf "$game"
  mkdir -p "$game"
  cp "$exe" "$game/cfg-editor.exe"
  cfg=$game/game.cfg
  # 64 bytes: byte i is (i * 7 + 3) mod 256, switches valid, music volume 60.
  perl -e 'my @b = map { ($_ * 7 + 3) % 256 } 0 .. 63;
           $b[$_] = $_ % 3 for (24, 25, 26, 27, 48, 52, 56);
           $b[36] = 60; print pack("C*", @b)' >"$cfg"
  before=$(wine_bytes "$cfg")

  echo "end to end ($locale)"
  wine_use_locale "$locale"
  unset QT_QPA_PLATFORM
  wine_launch "$game" 'C:\game\cfg-editor.exe'
  pid=$!
  local box main dialog
  # In an empty prefix Wine first sets the prefix up.
  box=$(wine_wait_window "$title" 120) || return 1
  wine_check_box_text "$box" "$title" "注意~此功能将改变游戏设置数据~请注意备份~" || return 1
  wine_shot "$tag-1-warning" "$box"
  xdotool key --window "$box" Return
  dialog=$(wine_wait_window "选择要打开的cfg文件！") || return 1
  sleep 1
  wine_shot "$tag-2-dialog" "$dialog"
  xdotool windowfocus "$dialog"
  xdotool type --delay 50 "game.cfg"
  xdotool key Return
  main=$(wine_wait_window "分辨率及游戏设置编辑器-Steam版") || return 1
  sleep 1
  wine_shot "$tag-3-window" "$main"

  # A second copy: the warning, then "already running", then it ends.
  wine_launch "$game" 'C:\game\cfg-editor.exe'
  second=$!
  box=$(wine_wait_window "$title") || return 1
  xdotool key --window "$box" Return
  box=$(wine_wait_window "凸 -_- 凸") || return 1
  wine_check_box_text "$box" "凸 -_- 凸" "程序已经运行！" || return 1
  wine_shot "$tag-4-second-copy" "$box"
  xdotool key --window "$box" Return
  wait "$second" || { echo "the second copy ended with $?" >&2; return 1; }

  # Text9 (the music volume) and Command2 (Save), in pixels: twips / 15.
  local music_x=92 music_y=281 save_x=289 save_y=140
  wine_click "$main" $music_x $music_y
  xdotool key ctrl+a
  xdotool type --delay 50 "80"
  wine_click "$main" $save_x $save_y
  sleep 1
  after=$(wine_bytes "$cfg")
  expected=$(echo "$before" | sed '37s/.*/80/')
  if [ "$after" != "$expected" ]; then
    echo "after saving 80 the file holds:" $after >&2
    wine_shot "$tag-5-saved" "$main"
    return 1
  fi
  wine_shot "$tag-5-saved" "$main"

  wine_click "$main" $music_x $music_y
  xdotool key ctrl+a
  xdotool type --delay 50 -- "-1"
  wine_click "$main" $save_x $save_y
  box=$(wine_wait_window "保存失败") || return 1
  wine_check_box_text "$box" "保存失败" "“音乐大小”的值“-1”无法保存" "文件没有改动。" || return 1
  wine_shot "$tag-6-refused"
  xdotool key --window "$box" Return
  wine_wait_gone "保存失败" || return 1
  if [ "$(wine_bytes "$cfg")" != "$expected" ]; then
    echo "the refused -1 changed the file" >&2
    return 1
  fi

  # A copy that is killed leaves nothing that holds the next one back.
  kill -9 "$pid"
  wait "$pid" 2>/dev/null || true
  wine_wait_gone "分辨率及游戏设置编辑器-Steam版" || return 1
  wine_launch "$game" 'C:\game\cfg-editor.exe'
  pid=$!
  box=$(wine_wait_window "$title") || return 1
  xdotool key --window "$box" Return
  dialog=$(wine_wait_window "选择要打开的cfg文件！") || return 1
  xdotool key --window "$dialog" Escape
  wait "$pid" || { echo "the copy after the killed one ended with $?" >&2; return 1; }
  echo "end to end ($locale): passed"
}
