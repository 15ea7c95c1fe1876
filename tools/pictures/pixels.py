"""Canvas, drawing primitives and BMP/ICO writers for Lumaro's pictures.

Standard library only. Colours are (r, g, b) tuples; None is transparent
(used for icons, which get an AND mask).
"""

import math
import struct

# The 16 colours of the classic VGA palette: the system-mapped strips use
# exactly black, 0x808080, 0xC0C0C0 and white from it.
VGA = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (128, 128, 128),
    (192, 192, 192), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]

# Letters used in ASCII sprites.
ART_COLOURS = {
    "K": (0, 0, 0),
    "D": (128, 128, 128),
    "S": (192, 192, 192),
    "W": (255, 255, 255),
    "r": (128, 0, 0),
    "R": (255, 0, 0),
    "g": (0, 128, 0),
    "G": (0, 255, 0),
    "y": (128, 128, 0),
    "Y": (255, 255, 0),
    "b": (0, 0, 128),
    "B": (0, 0, 255),
    "m": (128, 0, 128),
    "M": (255, 0, 255),
    "c": (0, 128, 128),
    "C": (0, 255, 255),
}


class Canvas:
    def __init__(self, width, height, background=None):
        self.width = width
        self.height = height
        self.px = [[background] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.px[y][x] = colour

    def get(self, x, y):
        return self.px[y][x]

    def fill(self, x, y, w, h, colour):
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                self.put(xx, yy, colour)

    def hline(self, x, y, w, colour):
        self.fill(x, y, w, 1, colour)

    def vline(self, x, y, h, colour):
        self.fill(x, y, 1, h, colour)

    def frame(self, x, y, w, h, colour):
        self.hline(x, y, w, colour)
        self.hline(x, y + h - 1, w, colour)
        self.vline(x, y, h, colour)
        self.vline(x + w - 1, y, h, colour)

    def line(self, x0, y0, x1, y1, colour):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx = 1 if x0 < x1 else -1
        sy = 1 if y0 < y1 else -1
        err = dx + dy
        while True:
            self.put(x0, y0, colour)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def art(self, x, y, rows, colours=None):
        """Stamps an ASCII sprite; '.' and ' ' leave the canvas as it is."""
        colours = colours or ART_COLOURS
        for dy, row in enumerate(rows):
            for dx, ch in enumerate(row):
                if ch in ". ":
                    continue
                self.put(x + dx, y + dy, colours[ch])

    def blit(self, other, x, y):
        for yy in range(other.height):
            for xx in range(other.width):
                c = other.px[yy][xx]
                if c is not None:
                    self.put(x + xx, y + yy, c)

    def crop(self, x, y, w, h):
        out = Canvas(w, h)
        for yy in range(h):
            for xx in range(w):
                out.px[yy][xx] = self.px[y + yy][x + xx]
        return out

    def scaled(self, factor):
        out = Canvas(self.width * factor, self.height * factor)
        for y in range(out.height):
            for x in range(out.width):
                out.px[y][x] = self.px[y // factor][x // factor]
        return out

    def colours(self):
        seen = []
        for row in self.px:
            for c in row:
                if c is not None and c not in seen:
                    seen.append(c)
        return seen


def ring(canvas, cx, cy, r_in, r_out, colour, skip=None):
    """A ring between two radii; skip(angle_degrees) leaves gaps."""
    for y in range(canvas.height):
        for x in range(canvas.width):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            if r_in <= d <= r_out:
                ang = math.degrees(math.atan2(cy - (y + 0.5), x + 0.5 - cx)) % 360
                if skip is None or not skip(ang):
                    canvas.put(x, y, colour)


def disc(canvas, cx, cy, r, colour):
    ring(canvas, cx, cy, -1, r, colour)


# ---------------------------------------------------------------------------
# File writers


def _palette_bytes(palette, size):
    out = bytearray()
    for r, g, b in palette:
        out += bytes((b, g, r, 0))
    out += bytes(4 * (size - len(palette)))
    return bytes(out)


def _index_rows(canvas, palette, fallback=None):
    lookup = {c: i for i, c in enumerate(palette)}
    rows = []
    for row in canvas.px:
        out = []
        for c in row:
            if c is None:
                c = fallback
            if c not in lookup:
                raise ValueError("colour %r not in palette" % (c,))
            out.append(lookup[c])
        rows.append(out)
    return rows


def _pack(indexes, bits):
    data = bytearray()
    if bits == 8:
        data += bytes(indexes)
    elif bits == 4:
        for i in range(0, len(indexes), 2):
            hi = indexes[i]
            lo = indexes[i + 1] if i + 1 < len(indexes) else 0
            data.append((hi << 4) | lo)
    elif bits == 1:
        for i in range(0, len(indexes), 8):
            byte = 0
            for j, v in enumerate(indexes[i:i + 8]):
                byte |= (v & 1) << (7 - j)
            data.append(byte)
    while len(data) % 4:
        data.append(0)
    return bytes(data)


def _dib(canvas, palette, bits, height_factor=1, used=0):
    header = struct.pack(
        "<IiiHHIIiiII", 40, canvas.width, canvas.height * height_factor, 1, bits,
        0, 0, 3780, 3780, used, 0)
    rows = _index_rows(canvas, palette, fallback=palette[0])
    pixels = b"".join(_pack(r, bits) for r in reversed(rows))
    return header, pixels


def write_bmp(path, canvas, bits, palette=None):
    """Writes an uncompressed 4- or 8-bit bitmap with a colour table."""
    if palette is None:
        palette = canvas.colours()
    size = 1 << bits
    if len(palette) > size:
        raise ValueError("%s: %d colours do not fit %d bits" % (path, len(palette), bits))
    used = len(palette) if bits == 8 else 0
    table = _palette_bytes(palette, used if used else size)
    header, pixels = _dib(canvas, palette, bits, used=used)
    offset = 14 + len(header) + len(table)
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    with open(path, "wb") as f:
        f.write(file_header + header + table + pixels)


def write_ico(path, canvases):
    """Writes an icon of 8-bit images, each with its AND mask (None = clear)."""
    palette = []
    for c in canvases:
        for colour in c.colours():
            if colour not in palette:
                palette.append(colour)
    if len(palette) > 256:
        raise ValueError("%s: too many colours" % path)
    images = []
    for c in canvases:
        header, pixels = _dib(c, palette, 8, height_factor=2)
        table = _palette_bytes(palette, 256)
        mask = b"".join(
            _pack([1 if v is None else 0 for v in row], 1) for row in reversed(c.px))
        images.append(header + table + pixels + mask)
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for c, data in zip(canvases, images):
        out += struct.pack("<BBBBHHII", c.width % 256, c.height % 256, 0, 0, 1, 8,
                           len(data), offset)
        offset += len(data)
    with open(path, "wb") as f:
        f.write(out + b"".join(images))
