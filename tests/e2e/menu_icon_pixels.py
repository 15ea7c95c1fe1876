#!/usr/bin/env python3
"""Finds one picture of the menu-icon strip in a screenshot and prints where
it is drawn, as "X Y" (screen pixels of its top-left corner).

normal: the picture as the strip draws it: every pixel of an accent colour
        (one that does not stand for a system colour) exactly, and every
        black pixel in one dark colour (the button text).
normal:RRGGBB  the same, and every 0xC0C0C0 pixel in that button face.
greyed: the embossed picture: every pixel that is not background in the
        strip (neither 0xC0C0C0 nor white) in one grey, and no accent colour.
greyed:RRGGBB  the same, with that colour (the button shadow) for the grey.
Searches the rectangle X,Y,WIDTH,HEIGHT; exits 1 when the picture is not
there.

Usage: menu_icon_pixels.py SHOT X,Y,WIDTH,HEIGHT STRIP.bmp INDEX MODE
"""
import subprocess, sys

SIZE = 16
GREYS = {(0, 0, 0), (0x80, 0x80, 0x80), (0xC0, 0xC0, 0xC0), (0xFF, 0xFF, 0xFF)}


def pixels(path, crop=None):
    args = ["convert", path]
    if crop:
        args += ["-crop", "%dx%d+%d+%d" % crop, "+repage"]
    raw = subprocess.run(args + ["-depth", "8", "rgb:-"], check=True, capture_output=True).stdout
    return raw


def main():
    shot, geometry, strip, index, mode = sys.argv[1:6]
    x, y, w, h = [int(v) for v in geometry.split(",")]
    index = int(index)
    mode, _, wanted = mode.partition(":")
    wanted = tuple(int(wanted[k:k + 2], 16) for k in (0, 2, 4)) if wanted else None
    raw = pixels(shot, (w, h, x, y))
    width = int(subprocess.run(["identify", "-format", "%w", strip], check=True, capture_output=True).stdout)
    strip_raw = pixels(strip)

    def strip_at(i, j):
        o = (j * width + index * SIZE + i) * 3
        return tuple(strip_raw[o:o + 3])

    def shot_at(i, j):
        o = (j * w + i) * 3
        return tuple(raw[o:o + 3])

    drawn = [[strip_at(i, j) for i in range(SIZE)] for j in range(SIZE)]
    accents = {c for row in drawn for c in row if c not in GREYS}
    for dy in range(h - SIZE):
        for dx in range(w - SIZE):
            if mode == "normal":
                dark = set()
                ok = True
                for j in range(SIZE):
                    for i in range(SIZE):
                        c = drawn[j][i]
                        s = shot_at(dx + i, dy + j)
                        if (c not in GREYS and s != c or c == (0, 0, 0) and (dark.add(s) or len(dark) > 1)
                                or wanted and c == (0xC0, 0xC0, 0xC0) and s != wanted):
                            ok = False
                            break
                    if not ok:
                        break
                if ok and dark and max(dark.pop()) < 0x60:
                    print(x + dx, y + dy)
                    return 0
            else:
                ink = set()
                ok = True
                for j in range(SIZE):
                    for i in range(SIZE):
                        s = shot_at(dx + i, dy + j)
                        if s in accents:
                            ok = False
                        elif drawn[j][i] not in {(0xC0, 0xC0, 0xC0), (0xFF, 0xFF, 0xFF)}:
                            ink.add(s)
                        if not ok or len(ink) > 1:
                            ok = False
                            break
                    if not ok:
                        break
                if ok and len(ink) == 1:
                    grey = ink.pop()
                    if grey == wanted if wanted else grey[0] == grey[1] == grey[2] and 0x40 < grey[0] < 0xE0:
                        print(x + dx, y + dy)
                        return 0
    return 1


sys.exit(main())
