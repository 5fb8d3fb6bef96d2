#!/usr/bin/env bash
# The real editor under Xvfb on the system's own platform, looked at as the
# player sees it: its window in Chinese, then in English, on the desktops
# of the table below (Qt's own look at 100, 125 and 150 %, a desktop font
# of 14 points, dark and high-contrast palettes), each screenshot checked
# by look_at_window against the layout table: every text whole and
# legible, every outline and indicator told from its background. The
# screenshots stay in the folder given, as the run's record.
#
#   window_looks.sh CFG-EDITOR LOOK-AT-WINDOW SAMPLE-SETTINGS-FILE SHOTS-FOLDER
set -euo pipefail
editor=$1
window_look_command=("$2")
window_sample_command=("$3")
shots=$4
# shellcheck source=../../scripts/window-driving.sh
source "$(dirname "$0")/../../scripts/window-driving.sh"

# Desktop, scale, the shade of its windows' background (that the desktop's
# palette was taken), and where the window is shown (bare unless given:
# one of window-driving.sh's desktops, a window manager or a Wayland
# compositor). A desktop is Qt's own look ("qt"), one that qt6ct sets up as
# a player does in its settings (qt6ct_colours, qt6ct_fonts), or Adwaita's
# dark GTK theme through Qt's GTK platform theme.
looks=(
  "qt 1 light"
  "qt 1.25 light"
  "qt 1.5 light"
  "font-14pt 1 light"
  "breeze-dark 1 dark"
  "breeze-dark 1.5 dark"
  "high-contrast 1 dark"
  "adwaita-dark 1 dark"
  "qt 1.5 light openbox"
  "breeze-dark 1 dark openbox"
  "qt 1 light sway"
  "breeze-dark 1.5 dark sway"
)

# qt6ct's colour schemes list the palette's colours in the order of
# QPalette's roles: window text, button, light, midlight, dark, mid, text,
# bright text, button text, base, window, shadow, highlight, highlighted
# text, link, visited link, alternate base, (none), tooltip base, tooltip
# text, placeholder text.
declare -A qt6ct_colours=(
  # Breeze Dark's colours, as a Steam Deck's desktop mode has them.
  [breeze-dark]="#ffeff0f1, #ff31363b, #ff474d54, #ff3b4045, #ff1c1f22, #ff2a2e32, #ffeff0f1, #ffffffff, #ffeff0f1, #ff232629, #ff31363b, #ff141618, #ff3daee9, #ffeff0f1, #ff1d99f3, #ff9b59b6, #ff31363b, #ff000000, #ff31363b, #ffeff0f1, #ff7f8c8d"
  # White on black, as a high-contrast theme has it.
  [high-contrast]="#ffffffff, #ff000000, #ffffffff, #ffffffff, #ffffffff, #ffffffff, #ffffffff, #ffffffff, #ffffffff, #ff000000, #ff000000, #ffffffff, #ff00ffff, #ff000000, #ffffff00, #ffff00ff, #ff000000, #ff000000, #ff000000, #ffffffff, #ffc0c0c0"
)
# The font a player sets in qt6ct: 14 points, for every text of every program.
declare -A qt6ct_fonts=(
  [font-14pt]='"DejaVu Sans,14,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"'
)

# Prints the settings VAR=VALUE that start the editor on the desktop $1,
# writing what qt6ct reads into the editor's configuration folder.
desktop_settings() {
  local desktop=$1 config=$window_config_home
  case $desktop in
    qt) return 0 ;;
    adwaita-dark) echo QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark; return 0 ;;
  esac
  mkdir -p "$config/qt6ct"
  {
    echo "[Appearance]"
    echo "style=Fusion"
    if [ -n "${qt6ct_colours[$desktop]:-}" ]; then
      printf '[ColorScheme]\n' >"$config/qt6ct/colours.conf"
      for group in active inactive disabled; do
        echo "${group}_colors=${qt6ct_colours[$desktop]}" >>"$config/qt6ct/colours.conf"
      done
      echo "custom_palette=true"
      echo "color_scheme_path=$config/qt6ct/colours.conf"
    fi
    if [ -n "${qt6ct_fonts[$desktop]:-}" ]; then
      echo "[Fonts]"
      echo "general=${qt6ct_fonts[$desktop]}"
      echo "fixed=${qt6ct_fonts[$desktop]}"
    fi
  } >"$config/qt6ct/qt6ct.conf"
  echo QT_QPA_PLATFORMTHEME=qt6ct
}

window_require_tools openbox sway wtype grim
window_test_begin "$shots" "$editor"
status=0
for row in "${looks[@]}"; do
  read -r desktop window_scale shade shown_on <<<"$row"
  read -r -a settings <<<"$(desktop_settings "$desktop")"
  shown_on=${shown_on:-bare}
  look=$desktop-$window_scale-$shown_on
  window_desktop_start "$shown_on" 1280x1024 1
  window_open_editor "$shots/editor-$look.log" QT_SCALE_FACTOR="$window_scale" "${settings[@]}"
  window_look_at "$window_editor" "$shots/chinese-$look.png" chinese || status=1
  window_look_at "$window_editor" "$shots/english-$look.png" english || status=1
  window_close_editor
  window_desktop_stop
  drawn=$(window_look shade "$shots/chinese-$look.png")
  if [ "$drawn" != "$shade" ]; then
    echo "$look: the window is $drawn, not $shade: the desktop's settings were not taken (scripts/setup installs qt6ct and Qt's GTK theme)" >&2
    status=1
  fi
done
[ $status -eq 0 ] && echo "the window looks whole and legible in Chinese and in English on ${#looks[@]} desktops (pictures in $shots)"
exit $status
