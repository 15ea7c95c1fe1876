#!/usr/bin/env python3
"""The text lines of a panel in a screenshot: pixel rows with ink (anything
not near white) make a line, blank rows part them; lines under 3 rows (the
linking lines, a caret's end) are left out, and so is the panel's right edge,
where the merge boxes are. Prints one line per text line, top to bottom: its
top row, its height, the number of its rows with coloured ink (the height of
coloured text), the column right of its last ink, and its colour: "red",
"green", "blue" for the channel that clearly leads its coloured pixels,
"black" when it has none.

Usage: panel_text_lines.py SHOT X,Y,WIDTH,HEIGHT
"""
import subprocess
import sys

shot, geometry = sys.argv[1], sys.argv[2]
x, y, w, h = [int(v) for v in geometry.split(",")]
raw = subprocess.run(["convert", shot, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage", "rgb:-"],
                     check=True, capture_output=True).stdout


def pixel(i, j):
    k = (j * w + i) * 3
    return raw[k], raw[k + 1], raw[k + 2]


MERGE_BOX_EDGE = 24
lines = []
current = None
for j in range(h):
    inked = [i for i in range(w - MERGE_BOX_EDGE) if min(pixel(i, j)) < 200]
    if not inked:
        current = None
        continue
    if current is None:
        current = {"top": j, "height": 0, "coloured": 0, "right": 0, "channels": [0, 0, 0]}
        lines.append(current)
    current["height"] += 1
    current["right"] = max(current["right"], inked[-1] + 1)
    coloured = False
    for i in inked:
        p = pixel(i, j)
        if max(p) - min(p) > 80:
            current["channels"][p.index(max(p))] += 1
            coloured = True
    current["coloured"] += coloured
for line in lines:
    if line["height"] < 3:
        continue
    channels = line["channels"]
    colour = "black"
    if sum(channels) > 10:
        colour = ["red", "green", "blue"][channels.index(max(channels))]
    print(line["top"], line["height"], line["coloured"], line["right"], colour)
