"""The folder list's image strip: 23 images of 16 x 16 on pure green, which
the list's image list takes as transparent.

 0 closed folder        1 open folder          2 unchanged file
 3 changed file         4 inserted file (+)    5 removed file (-)
 6 changed, the newer of the two (a red mark)
 7-13 the same seven, faint, for rows shown only because a show mode is on
14 collapsed box, last  15 expanded box, last
16 collapsed box, more below                   17 expanded box, more below
18 vertical line        19 branch, more below  20 branch, last
21 an entry that could not be read (a red cross)   22 the same, faint

Tree lines are dotted on even pixels, so that they join from row to row.
A row's tree-line column holds the item's box or branch; the line that
leads to its children runs through the middle of the next column, under
the item's icon.

The strip is written with 24 bits a pixel: an image list made from a
bitmap with a colour table loses colours under Wine (black came out as the
transparent green).
"""

import struct

from menu_icons import closed_folder
from motifs import K, D, W, RED, GREEN, BLUE, YELLOW, OLIVE, page
from pixels import Canvas

TRANSPARENT = (0, 255, 0)
LINE = D
MID = 8  # the column and row the lines run through


def blank():
    return Canvas(16, 16, TRANSPARENT)


def open_folder():
    c = blank()
    # The back of the folder, its tab, and the front leaning open.
    closed_folder(c, 0, 2, 13, 11, body=OLIVE, shade=OLIVE)
    for row in range(5):
        y = 8 + row
        left = 3 - row // 2 if row else 3
        c.hline(left + 1, y, 12, YELLOW)
        c.put(left, y, K)
        c.put(left + 13, y, K)
    c.hline(3, 7, 14, K)
    c.hline(1, 13, 13, K)
    return c


def file_page(lines):
    c = blank()
    page(c, 2, 0, 12, 16, lines, fold=3, step=2)
    return c


def unchanged():
    return file_page([D, (D, 2), D, (D, 3), D])


def changed():
    return file_page([D, BLUE, BLUE, (D, 3), D])


def with_sign(c, plus, colour):
    # A bold sign at the lower right, ringed in white to stand off the page.
    c.fill(8, 9, 7, 7, W)
    c.hline(9, 12, 5, colour)
    c.hline(9, 13, 5, colour)
    if plus:
        c.vline(11, 10, 5, colour)
        c.vline(12, 10, 5, colour)
    return c


def inserted():
    return with_sign(unchanged(), True, GREEN)


def removed():
    return with_sign(unchanged(), False, RED)


def newer():
    c = changed()
    c.fill(0, 0, 5, 5, W)
    c.fill(0, 1, 4, 2, RED)
    c.fill(1, 0, 2, 4, RED)
    return c


def unreadable():
    c = unchanged()
    for i in range(8):
        for dx in (0, 1):
            c.put(5 + i + dx, 5 + i, RED)
            c.put(12 - i + dx, 5 + i, RED)
    return c


def faint(image):
    """Two thirds of the way to white; the transparent colour stays."""
    out = blank()
    for y in range(16):
        for x in range(16):
            colour = image.get(x, y)
            if colour != TRANSPARENT:
                colour = tuple((v + 2 * 255) // 3 for v in colour)
            out.put(x, y, colour)
    return out


def dotted_vline(c, y0, y1):
    for y in range(y0, y1):
        if y % 2 == 0:
            c.put(MID, y, LINE)


def dotted_hline(c, x0, x1):
    for x in range(x0, x1):
        if x % 2 == 0:
            c.put(x, MID, LINE)


def box(expanded, more_below):
    c = blank()
    dotted_vline(c, 0, 4)
    dotted_hline(c, 14, 16)
    if more_below:
        dotted_vline(c, 14, 16)
    c.fill(4, 4, 9, 9, W)
    c.frame(4, 4, 9, 9, LINE)
    c.hline(6, MID, 5, K)
    if not expanded:
        c.vline(MID, 6, 5, K)
    return c


def vertical_line():
    c = blank()
    dotted_vline(c, 0, 16)
    return c


def branch(more_below):
    c = blank()
    dotted_vline(c, 0, 16 if more_below else MID + 1)
    dotted_hline(c, MID + 2, 16)
    return c


def draw():
    states = [closed_folder_image(), open_folder(), unchanged(), changed(), inserted(), removed(), newer()]
    images = states + [faint(i) for i in states]
    images += [box(False, False), box(True, False), box(False, True), box(True, True)]
    images += [vertical_line(), branch(True), branch(False)]
    images += [unreadable(), faint(unreadable())]
    assert len(images) == 23
    return images


def closed_folder_image():
    c = blank()
    closed_folder(c, 1, 2, 14, 12)
    return c


def write(path):
    """The strip as an uncompressed 24-bit bitmap."""
    images = draw()
    width, height = 16 * len(images), 16
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in reversed(range(height)):
        row = bytearray()
        for x in range(width):
            r, g, b = images[x // 16].get(x % 16, y)
            row += bytes((b, g, r))
        row += bytes(stride - len(row))
        rows.append(bytes(row))
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, stride * height, 3780, 3780, 0, 0)
    offset = 14 + len(header)
    file_header = struct.pack("<2sIHHI", b"BM", offset + stride * height, 0, 0, offset)
    with open(path, "wb") as f:
        f.write(file_header + header + b"".join(rows))
