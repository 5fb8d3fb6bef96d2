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

# 64 bytes: byte i is (i * 7 + 3) mod 256, switches valid.
perl -e 'my @b = map { ($_ * 7 + 3) % 256 } 0 .. 63;
         $b[$_] = $_ % 3 for (24, 25, 26, 27, 48, 52, 56); print pack("C*", @b)' >"$work/game.cfg"

# The editor lets one copy run for each user. This one claims its copy in a
# folder of its own where a mount namespace can be had, so that a copy the
# developer has open does not turn it away.
home=$(getent passwd "$(id -u)" | cut -d: -f6)
claim=$home/.cache/cfg-editor/single-copy
mkdir -p "$claim" "$work/claim"
chmod 700 "$work/claim"
run=("$editor" "$work/game.cfg")
if unshare --mount --propagation private true 2>/dev/null; then
  run=(unshare --mount --propagation private sh -c 'mount --bind "$0" "$1" && shift && exec "$@"'
       "$work/claim" "$claim" "${run[@]}")
fi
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
