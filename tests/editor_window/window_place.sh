#!/usr/bin/env bash
# The real editor on desktops of several kinds, screen sizes and scales, as
# a player meets it: the reminder box, then the open dialog, then the
# window. The box is centred on the screen, the dialog fits on it, and the
# window's frame, title bar included, lies wholly on the screen where it
# fits; where it does not (a Steam Deck's 1280x800 at 200 %), the frame's
# top is the screen's, so that the title bar and the banner show. On
# Wayland the compositor places every window: sway centres a window below
# its title bar, and puts one taller than the screen at the screen's top
# with its title bar above it, which no program can change (the rows marked
# "title-above"). On each desktop the resolution menu's first item is the
# screen in its device pixels, as the game counts them (the probe of
# test_resolution_menu, run there). The screenshots stay in the folder
# given, as the run's record.
#
#   window_place.sh CFG-EDITOR SAMPLE-SETTINGS-FILE SHOTS-FOLDER RESOLUTION-MENU-TEST
set -euo pipefail
editor=$1
window_sample_command=("$2")
shots=$3
menu_test=$4
# shellcheck source=../../scripts/window-driving.sh
source "$(dirname "$0")/../../scripts/window-driving.sh"

# Desktop, screen size, scale, and what the desktop itself does otherwise.
rows=(
  "bare 1280x800 2"
  "bare 1280x800 1.5"
  "bare 800x600 1.5"
  "openbox 1280x800 2"
  "openbox 1366x768 1.75"
  "openbox 1920x1080 1"
  "sway 1280x800 2 title-above"
  "sway 1920x1080 1.5"
)
window_require_tools openbox sway wtype grim
window_test_begin "$shots" "$editor"
# The dialog starts the run: the editor is given no file.
window_editor_command=("${window_editor_command[@]:0:${#window_editor_command[@]}-1}")

status=0
# Fails, telling why, unless the frame "X Y W H" ($4) of the window $2
# (what it is) lies as it should on the screen "W H" ($3): wholly on it
# where it fits, its top-left corner on it always, and centred on it when
# $5 says "centred" (within 3 pixels, or within half sway's title bar,
# which it centres the window below). $told names the row.
check_frame() {
  local what=$1 screen_width screen_height x y width height slack=3 title=0
  read -r screen_width screen_height <<<"$2"
  read -r x y width height <<<"$3"
  [ "$desktop" != sway ] || slack=16
  # A title bar that sway itself puts above the screen.
  [ "${4:-}" != title-above ] || title=$((-y))
  local said="$told: the $what ${width}x$height at $x,$y"
  if [ "$x" -lt 0 ] || [ $((y + title)) -lt 0 ]; then
    echo "$said: its top-left corner, and its title bar, are off the screen" >&2
  elif [ "$width" -le "$screen_width" ] && [ $((x + width)) -gt "$screen_width" ]; then
    echo "$said: it fits across but runs off the right" >&2
  elif [ "$height" -le "$screen_height" ] && [ $((y + height)) -gt "$screen_height" ]; then
    echo "$said: it fits down but runs off the bottom" >&2
  elif [ "${4:-}" = centred ] && { [ $(((2 * x + width - screen_width) ** 2)) -gt $((4 * slack * slack)) ] ||
    [ $(((2 * y + height - screen_height) ** 2)) -gt $((4 * slack * slack)) ]; }; then
    echo "$said: it is not centred on the screen" >&2
  elif [ "$height" -gt "$screen_height" ] && [ $((y + title)) -ne 0 ]; then
    echo "$said: too high for the screen, it does not start at its top" >&2
  else
    echo "$said: as it should be"
    return 0
  fi
  return 1
}

for row in "${rows[@]}"; do
  read -r desktop size scale otherwise <<<"$row"
  name="$desktop-$size-$scale"
  window_desktop_start "$desktop" "$size" "$scale"
  env QT_QPA_PLATFORM=xcb "${window_desktop_env[@]}" LC_ALL=C.UTF-8 \
    "${window_editor_command[@]}" >"$shots/editor-$name.log" 2>&1 &
  window_editor_pid=$!
  screen=$(window_screen)
  told="$desktop, $size at $scale"
  # Time for a window manager's second thoughts, and for the picture.
  box=$(window_wait warning 60) && sleep 1 &&
    check_frame "reminder box" "$screen" "$(window_frame "$box")" centred || status=1
  window_shot "$shots/box-$name.png"
  window_key "$box" Return
  dialog=$(window_wait dialog) && sleep 1 &&
    check_frame "open dialog" "$screen" "$(window_frame "$dialog")" || status=1
  window_shot "$shots/dialog-$name.png"
  # Typed into the dialog's name box, which has the focus.
  window_type "$dialog" "$window_test_work/game.cfg"
  window_key "$dialog" Return
  window=$(window_wait editor) && sleep 1.5 &&
    check_frame "window" "$screen" "$(window_frame "$window")" "${otherwise:-}" || status=1
  window_shot "$shots/window-$name.png"
  window_close_editor
  # Only the probe's line is read. Leaks are the suites' to find, on the
  # headless platform: under the sanitizers the X11 platform's D-Bus library
  # leaves one of its own at the probe's exit.
  first_item=$({ env QT_QPA_PLATFORM=xcb "${window_desktop_env[@]}" LC_ALL=C.UTF-8 \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$menu_test" \
    --gtest_filter='ScreenSizeProbe.*' --gtest_also_run_disabled_tests 2>&1 || true; } |
    sed -n 's/^first item: //p')
  if [ "$first_item" = "本机屏幕 ${size/x/×}" ]; then
    echo "$told: the resolution menu starts with $first_item"
  else
    echo "$told: the resolution menu starts with '$first_item', not the screen's $size" >&2
    status=1
  fi
  window_desktop_stop
done
exit $status
