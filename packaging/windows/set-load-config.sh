#!/bin/sh
# Points the PE header's load configuration entry (data directory 10) of the
# program $1 at its _load_config_used (packaging/windows/dll_search.cpp):
# the linker of this MinGW-w64 (GNU ld 2.40) does not set it yet. Run after
# each link, while the program still has its symbols.
set -eu
exe=$1
objdump=${OBJDUMP:-x86_64-w64-mingw32-objdump}
nm=${NM:-x86_64-w64-mingw32-nm}

address=$("$nm" "$exe" | sed -n 's/^\([0-9a-f]*\) R _load_config_used$/\1/p')
base=$("$objdump" -p "$exe" | sed -n 's/^ImageBase[[:space:]]*\([0-9a-f]*\)$/\1/p')
[ -n "$address" ] && [ -n "$base" ] || { echo "$exe: no _load_config_used" >&2; exit 1; }
rva=$((0x$address - 0x$base))
# e_lfanew, then the signature (4), the file header (20) and 112 bytes of
# the PE32+ optional header before its data directories, 8 bytes each.
header=$(od -An -tu4 -j60 -N4 "$exe" | tr -d ' ')
entry=$((header + 4 + 20 + 112 + 10 * 8))
size=112 # sizeof(LoadConfig)
le32() { printf "$(printf '\\%03o\\%03o\\%03o\\%03o' $(($1 & 255)) $(($1 >> 8 & 255)) $(($1 >> 16 & 255)) $(($1 >> 24 & 255)))"; }
{ le32 "$rva"; le32 "$size"; } | dd of="$exe" bs=1 seek="$entry" conv=notrunc status=none
