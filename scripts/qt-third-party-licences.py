#!/usr/bin/env python3
"""Prints the licences of the third-party code that Qt's source carries (its
qt_attribution.json files: zlib, libpng, harfbuzz, pcre2, freetype...),
which a program with Qt linked in carries too: each component's name,
version, copyright and licence, then its licence's text. In name order, so
that the same source gives the same text.

    qt-third-party-licences.py QT-SOURCE-FOLDER
"""
import json, os, sys
root = sys.argv[1]
entries = []
for folder, _, files in os.walk(root):
    if "qt_attribution.json" not in files:
        continue
    with open(os.path.join(folder, "qt_attribution.json"), encoding="utf-8") as f:
        found = json.loads(f.read(), strict=False)
    for entry in found if isinstance(found, list) else [found]:
        entries.append((folder, entry))
print("Third-party code that Qt carries, and its licences")
print("==================================================")
print()
print("The program has Qt linked in. Qt's source (%s) carries the"
      % os.path.basename(os.path.normpath(root)))
print("third-party code below, of which the program holds what its Qt was")
print("built with; each part is listed with its licence.")
for folder, entry in sorted(entries, key=lambda e: (e[1].get("Name", ""), e[0])):
    print()
    print("-" * 78)
    print(entry.get("Name", entry.get("Id", "")), entry.get("Version", ""))
    for key in ("Copyright", "License"):
        if entry.get(key):
            print("%s: %s" % (key, entry[key]))
    for name in entry.get("LicenseFiles", [entry["LicenseFile"]] if "LicenseFile" in entry else []):
        path = os.path.join(folder, name)
        if os.path.isfile(path):
            print()
            with open(path, encoding="utf-8", errors="replace") as f:
                print(f.read().rstrip())
