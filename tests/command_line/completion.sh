#!/usr/bin/env bash
# The bash completion as bash itself runs it (complete -p, and the function
# it names called as readline calls it), in a folder with a settings file:
#   completion.sh BASH_COMPLETION
set -euo pipefail
script=$(realpath "$1")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"
touch game.cfg 'my game.cfg' ./--print.cfg

failures=0
# The words of a command line up to the cursor, and what Tab must offer
# there, one a line.
offers() {
  local line=$1 expected=$2 got
  got=$(bash --norc --noprofile -c '
    source "$1"
    read -r -a COMP_WORDS <<<"$2"
    [[ $2 == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    "$(complete -p cfg-editor | sed "s/.*-F \([^ ]*\) .*/\1/")"
    printf "%s\n" "${COMPREPLY[@]}" | LC_ALL=C sort' _ "$script" "$line")
  if [ "$got" != "$(printf '%s\n' "$expected" | LC_ALL=C sort)" ]; then
    echo "FAILED: '$line' offers:" $got "; expected:" $expected >&2
    failures=$((failures + 1))
  fi
}

registered=$(bash --norc --noprofile -c 'source "$1" && complete -p cfg-editor' _ "$script")
[ "$registered" = "complete -o bashdefault -o filenames -F _cfg_editor cfg-editor" ] ||
  { echo "FAILED: registered as '$registered'" >&2; failures=$((failures + 1)); }

offers "cfg-editor --pr" "--print"
offers "cfg-editor --re" "--restore"
offers "cfg-editor -" "$(printf '%s\n' --print --json --set --no-backup --restore -h --help -v --version)"
offers "cfg-editor --set mu" "$(printf '%s\n' music= music-on=)"
offers "cfg-editor --print --set fx" "$(printf '%s\n' fx= fx-on=)"
offers "cfg-editor --set " "$(printf '%s\n' resolution-width= resolution-height= shadow= mouse= \
  hotkey= minimap= screen-shake= hw-cursor= vblank= unknown-28= music= sound= fx= fx-on= sound-on= music-on=)"
offers "cfg-editor --print ga" "game.cfg"
offers "cfg-editor --print my" "my game.cfg"
# After "--" every word is a file's name, one that begins with "-" too.
offers "cfg-editor -- --pr" "--print.cfg"
[ "$failures" -eq 0 ] && echo "the bash completion offers what it should"
exit $((failures != 0))
