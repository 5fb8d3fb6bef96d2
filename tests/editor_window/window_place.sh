#!/usr/bin/env bash
# The real editor under Xvfb on screens of several sizes and scales: where
# its window fits it lies wholly on the screen, and where it does not (a
# Steam Deck's 1280x800 at 200 %), its top-left corner is on the screen, so
# that its title and the banner show. The screenshots stay in the folder
# given, as the run's record.
#
#   window_place.sh CFG-EDITOR SHOTS-FOLDER
set -euo pipefail
editor=$1
shots=$2
# shellcheck source=../../scripts/window-driving.sh
source "$(dirname "$0")/../../scripts/window-driving.sh"

for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: scripts/setup installs it" >&2; exit 1; }
done
rm -rf "$shots"
mkdir -p "$shots"
work=$(mktemp -d)
editor_pid=
stop_editor() {
  if [ -n "$editor_pid" ]; then
    kill "$editor_pid" 2>/dev/null || true
    wait "$editor_pid" 2>/dev/null || true
    editor_pid=
  fi
}
finish() {
  stop_editor
  window_display_stop
  rm -rf "$work"
}
trap finish EXIT

"$(dirname "$0")/../../scripts/sample-settings-file" >"$work/game.cfg"

# A ~/.cache of the run's own for the editor's one-copy claim.
if ! window_private_cache "$work/cache"; then
  echo "skipped: no mount namespace to give the editor a ~/.cache of its own" >&2
  exit 77
fi
run=("${window_private_cache[@]}" "$editor" "$work/game.cfg")

# Screen size, scale.
screens=(
  "1280x800 2"
  "1280x800 1.5"
  "1280x800 1"
  "1280x720 2"
  "1366x768 1.75"
  "1920x1080 2"
  "800x600 1.5"
)
status=0
for row in "${screens[@]}"; do
  read -r size scale <<<"$row"
  screen_width=${size%x*} screen_height=${size#*x}
  window_display "$size"
  QT_QPA_PLATFORM=xcb QT_SCREEN_SCALE_FACTORS=$scale LC_ALL=C.UTF-8 "${run[@]}" \
    >"$shots/editor-$size-$scale.log" 2>&1 &
  editor_pid=$!
  warning=$(window_wait warning)
  window_key "$warning" Return
  window=$(window_wait editor)
  # Time for the move and the window's first paint there, for the picture.
  sleep 1.5
  eval "$(xdotool getwindowgeometry --shell "$window")"
  window_shot "$shots/screen-$size-$scale.png"
  stop_editor
  window_display_stop
  # shellcheck disable=SC2153 # X, Y, WIDTH and HEIGHT come from xdotool
  told="$size at $scale: the window ${WIDTH}x$HEIGHT at $X,$Y"
  if [ "$X" -lt 0 ] || [ "$Y" -lt 0 ] || [ "$X" -ge "$screen_width" ] || [ "$Y" -ge "$screen_height" ]; then
    echo "$told: its top-left corner is off the screen" >&2
    status=1
  elif [ "$WIDTH" -le "$screen_width" ] && [ $((X + WIDTH)) -gt "$screen_width" ]; then
    echo "$told: it fits across but runs off the right" >&2
    status=1
  elif [ "$HEIGHT" -le "$screen_height" ] && [ $((Y + HEIGHT)) -gt "$screen_height" ]; then
    echo "$told: it fits down but runs off the bottom" >&2
    status=1
  else
    echo "$told: on the screen"
  fi
done
exit $status
