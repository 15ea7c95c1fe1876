#!/usr/bin/env python3
"""Keeps the map of the code true.

Reads the layer table of README.md (section "Layers") and every
`#include "..."` of the sources, tests, benchmarks and tools, and fails,
naming the file and the include, when
- an include does not name a file from the repository's root, or
- a folder includes from a folder that its row of the table does not allow, or
- a row of the table allows a layer that is not below it (a smaller number),
  which would let two layers include from each other.

A file belongs to the deepest folder of the table that holds it (engine/jobs
before engine), so a folder inside a low layer may be a layer far above it
(options/sheet above shell/common, while options sits below the framework). Folders outside the table (tests, tools, bench) may include
from any layer; no layer may include from them.
"""
import argparse
import os
import re
import sys

SOURCE_SUFFIXES = (".c", ".cpp", ".h", ".rc")
SKIPPED_DIRS = {".git", "build"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
ROW = re.compile(r"^\|\s*(\d+)\s*\|\s*`([^`]+)`\s*\|[^|]*\|([^|]*)\|\s*$")


def read_table(readme):
    """{folder: set of folders it may include} and {folder: layer number},
    from the README's table."""
    allowed = {}
    numbers = {}
    in_section = False
    with open(readme, encoding="utf-8") as f:
        for line in f:
            if line.startswith("## "):
                in_section = line.strip() == "## Layers"
                continue
            if not in_section:
                continue
            m = ROW.match(line.strip())
            if m:
                folder = m.group(2).strip("/")
                allowed[folder] = set(re.findall(r"`([^`]+)`", m.group(3)))
                numbers[folder] = int(m.group(1))
    return allowed, numbers


def layer_of(path, layers):
    """The deepest folder of the table that holds path, or None."""
    best = None
    for folder in layers:
        if path.startswith(folder + "/") and (best is None or len(folder) > len(best)):
            best = folder
    return best


def source_files(root):
    for directory, dirs, names in os.walk(root):
        dirs[:] = sorted(d for d in dirs if d not in SKIPPED_DIRS)
        for name in sorted(names):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.relpath(os.path.join(directory, name), root).replace(os.sep, "/")


def check(root, readme):
    allowed, numbers = read_table(readme)
    if not allowed:
        return ["%s: no layer table under \"## Layers\"" % readme]
    for folder, may in allowed.items():
        for other in sorted(may - set(allowed)):
            return ["%s: layer %s may include %s, which is not a layer" % (readme, folder, other)]
        for other in sorted(may):
            if numbers[other] >= numbers[folder]:
                return ["%s: layer %s (%d) may include %s (%d), which is not below it"
                        % (readme, folder, numbers[folder], other, numbers[other])]
    faults = []
    for path in source_files(root):
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            text = f.read()
        own = layer_of(path, allowed)
        for match in INCLUDE.finditer(text):
            include = match.group(1)
            line = text.count("\n", 0, match.start()) + 1
            where = "%s:%d: #include \"%s\"" % (path, line, include)
            if not os.path.isfile(os.path.join(root, include)):
                faults.append("%s does not name a file from the repository's root" % where)
                continue
            target = layer_of(include, allowed)
            if own is None or target == own:
                continue
            if target is None:
                faults.append("%s: layer %s includes from %s, which is no layer" % (where, own, include.split("/")[0]))
            elif target not in allowed[own]:
                faults.append("%s: layer %s may not include from %s" % (where, own, target))
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    parser.add_argument("--readme", help="the file with the table (default: README.md at the root)")
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    faults = check(root, args.readme or os.path.join(root, "README.md"))
    for fault in faults:
        print(fault)
    if faults:
        print("%d include(s) break the layers of README.md" % len(faults))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
