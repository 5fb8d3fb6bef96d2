#!/usr/bin/env bash
# The real editor under Xvfb on the system's own platform, looked at as the
# player sees it: its window in Chinese, then in English, drawn at 100 %,
# 125 % and 150 %, each screenshot checked by look_at_window against the
# layout table. The screenshots stay in the folder given, as the run's
# record.
#
#   window_looks.sh CFG-EDITOR LOOK-AT-WINDOW SHOTS-FOLDER
set -euo pipefail
editor=$1
window_look_command=("$2")
shots=$3
# shellcheck source=../../scripts/window-driving.sh
source "$(dirname "$0")/../../scripts/window-driving.sh"

for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: scripts/setup installs it" >&2; exit 1; }
done
rm -rf "$shots"
mkdir -p "$shots"
work=$(mktemp -d)
editor_pid=
finish() {
  if [ -n "$editor_pid" ]; then kill "$editor_pid" 2>/dev/null || true; fi
  window_display_stop
  rm -rf "$work"
}
trap finish EXIT
window_display

"$(dirname "$0")/../../scripts/sample-settings-file" >"$work/game.cfg"

# A ~/.cache of the run's own for the editor's one-copy claim.
if ! window_private_cache "$work/cache"; then
  echo "skipped: no mount namespace to give the editor a ~/.cache of its own" >&2
  exit 77
fi
run=("${window_private_cache[@]}" "$editor" "$work/game.cfg")
status=0
for window_scale in 1 1.25 1.5; do
  QT_SCALE_FACTOR=$window_scale QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 "${run[@]}" \
    >"$shots/editor-$window_scale.log" 2>&1 &
  editor_pid=$!
  warning=$(window_wait warning)
  window_key "$warning" Return
  window=$(window_wait editor)
  window_look_at "$window" "$shots/chinese-$window_scale.png" chinese || status=1
  window_look_at "$window" "$shots/english-$window_scale.png" english || status=1
  kill "$editor_pid"
  wait "$editor_pid" 2>/dev/null || true
  editor_pid=
done
[ $status -eq 0 ] && echo "the window looks whole in Chinese and in English at 100, 125 and 150 % (pictures in $shots)"
exit $status
