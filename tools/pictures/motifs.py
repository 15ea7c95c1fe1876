"""Motifs shared by the menu icons, toolbar, tab images and program icons:
pages with change bars, folders, pencils, arrows."""

import math

from pixels import ART_COLOURS

K = ART_COLOURS["K"]
D = ART_COLOURS["D"]
S = ART_COLOURS["S"]
W = ART_COLOURS["W"]
RED = ART_COLOURS["R"]
MAROON = ART_COLOURS["r"]
GREEN = ART_COLOURS["g"]
BLUE = ART_COLOURS["B"]
NAVY = ART_COLOURS["b"]
YELLOW = ART_COLOURS["Y"]
OLIVE = ART_COLOURS["y"]
TEAL = ART_COLOURS["c"]


def page(c, x, y, w, h, lines=(), fold=3, outline=K, paper=W, step=2, first=None,
         thick=1, margin=2, fold_fill=None):
    """A sheet with a folded corner. `lines` gives one entry per text row:
    a colour (full-width bar), (colour, cut) (bar shortened by cut pixels)
    or None (blank row)."""
    corner = x + w - 1 - fold
    for row in range(y + 1, y + h - 1):
        right = x + w - 2 if row > y + fold else corner - 1
        c.hline(x + 1, row, right - x, paper)
    c.hline(x, y, w - fold, outline)
    c.hline(x, y + h - 1, w, outline)
    c.vline(x, y, h, outline)
    c.vline(x + w - 1, y + fold, h - fold, outline)
    for i in range(fold + 1):
        c.put(corner + i, y + i, outline)
    c.vline(corner, y, fold + 1, outline)
    c.hline(corner, y + fold, fold + 1, outline)
    for i in range(1, fold):
        for j in range(1, i):
            c.put(corner + j, y + i, fold_fill or paper)
    row = y + (first if first is not None else fold + 2)
    for entry in lines:
        if row + thick - 1 > y + h - 3:
            break
        if entry is not None:
            colour, cut = entry if isinstance(entry[0], tuple) else (entry, 0)
            right = x + w - 1 - margin
            if row <= y + fold:
                right = corner - 1 - (margin - 2)
            left = x + margin
            for t in range(thick):
                c.hline(left, row + t, max(0, right - left + 1 - cut), colour)
        row += step


def pencil(c, tip_x, tip_y, length, width, body=YELLOW, shade=OLIVE, outline=K,
           wood=(255, 224, 160), lead=K, eraser=(255, 128, 128), band=S):
    """A pencil lying at 45 degrees, tip at the lower left."""
    ax, ay = 1 / math.sqrt(2), -1 / math.sqrt(2)
    nx, ny = 1 / math.sqrt(2), 1 / math.sqrt(2)
    tip_len = width * 1.2
    half = width / 2
    for py in range(c.height):
        for px in range(c.width):
            vx, vy = px + 0.5 - tip_x, py + 0.5 - tip_y
            s = vx * ax + vy * ay
            q = vx * nx + vy * ny
            if s < 0 or s > length:
                continue
            lim = half if s >= tip_len else half * s / tip_len
            if abs(q) > lim + 0.35:
                continue
            edge = abs(q) > lim - 0.75 or s > length - 0.9
            if s < tip_len * 0.45:
                colour = lead
            elif edge:
                colour = outline
            elif s < tip_len:
                colour = wood
            elif s > length - width * 0.8:
                colour = eraser
            elif s > length - width * 1.4:
                colour = band
            else:
                colour = body if q < half * 0.25 else shade
            c.put(px, py, colour)


def arrow(c, x, y, direction, size, colour, outline=None):
    """A solid arrow with a head of `size` rows and a shaft, fitting a
    box of 2*size-1 pixels. direction: 'left', 'right', 'up', 'down'."""
    n = 2 * size - 1
    pts = []
    for i in range(size):
        for j in range(-i, i + 1):
            pts.append((i, size - 1 + j))
    shaft = max(1, size // 2)
    for i in range(size, n):
        for j in range(-(shaft // 2), shaft - shaft // 2):
            pts.append((i, size - 1 + j))
    for a, b in pts:
        if direction == "up":
            c.put(x + b, y + a, colour)
        elif direction == "down":
            c.put(x + b, y + n - 1 - a, colour)
        elif direction == "left":
            c.put(x + a, y + b, colour)
        else:
            c.put(x + n - 1 - a, y + b, colour)


def triangle(c, x, y, direction, size, colour):
    """A solid triangle pointing `direction`, `size` deep, 2*size-1 wide."""
    for i in range(size):
        for j in range(-i, i + 1):
            a, b = i, size - 1 + j
            if direction == "up":
                c.put(x + b, y + a, colour)
            elif direction == "down":
                c.put(x + b, y + size - 1 - a, colour)
            elif direction == "left":
                c.put(x + a, y + b, colour)
            else:
                c.put(x + size - 1 - a, y + b, colour)
