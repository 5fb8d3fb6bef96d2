#!/usr/bin/env bash
# The real editor under Xvfb with its accessibility switched on, heard over
# the accessibility bus as a screen reader hears it (screen_reader.py): a
# session bus of its own, the accessibility bus and its registry started on
# it as a desktop starts them, and the window acted on as a player does.
# What the bus carried stays in the folder given, as the run's record.
#
#   screen_reader.sh CFG-EDITOR SAMPLE-SETTINGS-FILE RECORD-FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

# A session bus of this run's own, so that no desktop's screen reader hears
# the editor and the desktop's bus is left alone.
if [ -z "${CFG_OWN_SESSION_BUS:-}" ]; then
  for tool in dbus-run-session dbus-daemon /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: scripts/setup installs it" >&2; exit 1; }
  done
  /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null \
    || { echo "python3-gi and gir1.2-atspi-2.0 are missing: scripts/setup installs them" >&2; exit 1; }
  if ! dbus-run-session -- true 2>/dev/null; then
    echo "skipped: no D-Bus session bus can be started here" >&2
    exit 77
  fi
  # The accessibility bus puts its socket in the runtime folder; the editor
  # reaches it from inside its own mount namespace, so it lies outside ~/.cache.
  runtime=$(mktemp -d)
  trap 'rm -rf "$runtime"' EXIT
  CFG_OWN_SESSION_BUS=1 XDG_RUNTIME_DIR=$runtime dbus-run-session -- bash "$0" "$@"
  exit
fi

editor=$1
window_sample_command=("$2")
record=$3
# shellcheck source=../../scripts/window-driving.sh
source "$here/../../scripts/window-driving.sh"

window_test_begin "$record" "$editor"
window_display
# The registry hears the keys of this display, as a screen reader's does.
dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR
# The accessibility bus and its registry are started before the editor, as
# a desktop has them running: the editor's first call to them then does not
# wait for them to start.
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")
from gi.repository import Atspi; Atspi.get_desktop(0).get_child_count()'
window_open_editor "$record/editor.log" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
/usr/bin/python3 "$here/screen_reader.py" "$window_editor" "$record/heard.txt"
