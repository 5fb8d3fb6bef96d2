#!/usr/bin/env bash
# The real editor under Xvfb on screens of several sizes and scales: where
# its window fits it lies wholly on the screen, and where it does not (a
# Steam Deck's 1280x800 at 200 %), its top-left corner is on the screen, so
# that its title and the banner show. The screenshots stay in the folder
# given, as the run's record.
#
#   window_place.sh CFG-EDITOR SAMPLE-SETTINGS-FILE SHOTS-FOLDER
set -euo pipefail
editor=$1
window_sample_command=("$2")
shots=$3
# shellcheck source=../../scripts/window-driving.sh
source "$(dirname "$0")/../../scripts/window-driving.sh"

window_test_begin "$shots" "$editor"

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
  window_open_editor "$shots/editor-$size-$scale.log" QT_SCREEN_SCALE_FACTORS="$scale"
  window=$window_editor
  # Time for the move and the window's first paint there, for the picture.
  sleep 1.5
  eval "$(xdotool getwindowgeometry --shell "$window")"
  window_shot "$shots/screen-$size-$scale.png"
  window_close_editor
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
