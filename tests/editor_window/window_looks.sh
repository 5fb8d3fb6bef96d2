#!/usr/bin/env bash
# The real editor under Xvfb on the system's own platform, looked at as the
# player sees it: its window in Chinese, then in English, drawn at 100 %,
# 125 % and 150 %, each screenshot checked by look_at_window against the
# layout table. The screenshots stay in the folder given, as the run's
# record.
#
#   window_looks.sh CFG-EDITOR LOOK-AT-WINDOW SAMPLE-SETTINGS-FILE SHOTS-FOLDER
set -euo pipefail
editor=$1
window_look_command=("$2")
window_sample_command=("$3")
shots=$4
# shellcheck source=../../scripts/window-driving.sh
source "$(dirname "$0")/../../scripts/window-driving.sh"

window_test_begin "$shots" "$editor"
window_display
status=0
for window_scale in 1 1.25 1.5; do
  window_open_editor "$shots/editor-$window_scale.log" QT_SCALE_FACTOR="$window_scale"
  window_look_at "$window_editor" "$shots/chinese-$window_scale.png" chinese || status=1
  window_look_at "$window_editor" "$shots/english-$window_scale.png" english || status=1
  window_close_editor
done
[ $status -eq 0 ] && echo "the window looks whole in Chinese and in English at 100, 125 and 150 % (pictures in $shots)"
exit $status
