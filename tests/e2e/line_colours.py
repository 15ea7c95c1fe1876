#!/usr/bin/env python3
"""The styles of the text lines in a screenshot of a window: each pixel row
with ink is given the colour (of those named, as hex RRGGBB of a COLORREF)
whose direction from white its ink is nearest; rows of one colour make one
line. Prints the colour indexes of the lines, top to bottom.

Usage: line_colours.py SHOT X,Y,WIDTH,HEIGHT COLORREF,COLORREF,...
"""
import subprocess, sys, math
shot, geometry = sys.argv[1], sys.argv[2]
colours = [int(c, 16) for c in sys.argv[3].split(",")]
x, y, w, h = [int(v) for v in geometry.split(",")]
raw = subprocess.run(["convert", shot, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage", "rgb:-"],
                     check=True, capture_output=True).stdout
inks = [(255 - (c & 0xFF), 255 - ((c >> 8) & 0xFF), 255 - ((c >> 16) & 0xFF)) for c in colours]
def cosine(a, b):
    return sum(p * q for p, q in zip(a, b)) / (math.sqrt(sum(p * p for p in a)) * math.sqrt(sum(q * q for q in b)) or 1)
runs = []
for j in range(h):
    row = raw[j * w * 3:(j + 1) * w * 3]
    total = [0, 0, 0]
    for i in range(0, len(row), 3):
        p = row[i:i + 3]
        if min(p) < 230:
            total = [t + 255 - v for t, v in zip(total, p)]
    if total == [0, 0, 0]:
        continue
    best = max(range(len(inks)), key=lambda s: cosine(total, inks[s]))
    if runs and runs[-1][0] == best:
        runs[-1][1] += 1
    else:
        runs.append([best, 1])
print(" ".join(str(s) for s, n in runs if n >= 3))
