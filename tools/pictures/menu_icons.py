"""The 16 x 16 menu images (bitmap strip 6004), also used by the main
toolbar, the tab images and the small program icons.

Each drawing function paints on a 16 x 16 canvas whose background the
caller chose (button face for the strips, green for the tab images, clear
for icons). Only black, 0x808080, 0xC0C0C0 and white follow the system
colours; the accents are plain VGA colours.
"""

import math

from pixels import Canvas, ring, disc
from motifs import (K, D, S, W, RED, MAROON, GREEN, BLUE, NAVY, YELLOW, OLIVE,
                    page, arrow, triangle)

DIGITS = {
    "1": [".K.", "KK.", ".K.", ".K.", "KKK"],
    "2": ["KK.", "..K", ".K.", "K..", "KKK"],
}


def digit(c, x, y, ch, colour=NAVY):
    c.art(x, y, DIGITS[ch], {"K": colour})


# --- small motifs -----------------------------------------------------------

MAGNIFIER = [
    "..KKKK......",
    ".KWWWWK.....",
    "KWCWWWWK....",
    "KWCWWWWK....",
    "KWWWWWWK....",
    "KWWWWWWK....",
    ".KWWWWKK....",
    "..KKKKKDK...",
    "......KDDK..",
    ".......KDDK.",
    "........KDDK",
    ".........KK.",
]

SMALL_MAGNIFIER = [
    ".KKK...",
    "KWCWK..",
    "KCWWK..",
    "KWWWK..",
    ".KKKKK.",
    "....KDK",
    ".....KK",
]

FLOPPY = [
    "KKKKKKKKKK.",
    "KbWWWWWWbbK",
    "KbWDDDDWbbK",
    "KbWWWWWWbbK",
    "KbWDDDDWbbK",
    "KbbbbbbbbbK",
    "KbbSSSSSbbK",
    "KbbSKKSSbbK",
    "KbbSKKSSbbK",
    "KbbSSSSSbbK",
    "KKKKKKKKKKK",
]

OPEN_FOLDER = [
    ".KKKK..........",
    "KYWYYK.........",
    "KWYYYYKKKKKK...",
    "KYYYYYYYYYYK...",
    "KYYYKKKKKKKKKKK",
    "KYYKWYYYYYYYYyK",
    "KYYKYYYYYYYYYK.",
    "KYKWYYYYYYYYyK.",
    "KYKYYYYYYYYYK..",
    "KKWYYYYYYYYyK..",
    "KKyyyyyyyyyK...",
    "KKKKKKKKKKKK...",
]

SCISSORS = [
    "..K.....K..",
    "..K.....K..",
    "..KK...KK..",
    "...K...K...",
    "...KK.KK...",
    "....KKK....",
    ".....K.....",
    "....K.K....",
    "..bbK.Kbb..",
    ".b..b.b..b.",
    ".b..b.b..b.",
    ".b..b.b..b.",
    "..bb...bb..",
]

UNDO = [
    "......bbbbb.....",
    "..b.bbBBBBBbb...",
    "..bbbBbbbbbBbb..",
    "..bBBbb....bBb..",
    "..bBBBb.....bBb.",
    "..bBBBBb....bBb.",
    "..bbbbbbb...bBb.",
    "............bBb.",
    "...........bBb..",
    ".........bbBb...",
    "........bBBb....",
    "........bbb.....",
]

PRINTER = [
    "....KKKKKKKK....",
    "....KWWWWWWK....",
    "....KWDDDDWK....",
    "....KWWWWWWK....",
    "..KKKKKKKKKKKK..",
    ".KWWWWWWWWWWWDK.",
    ".KWSSSSSSSSgSDK.",
    ".KWSSSSSSSSSSDK.",
    ".KDDDDDDDDDDDDK.",
    ".KKKWWWWWWWWKKK.",
    "...KWDDDDDDWK...",
    "...KWWWWWWWWK...",
    "...KKKKKKKKKK...",
]

EYE = [
    "....KKKKKKK.....",
    "..KKWWWWWWWKK...",
    ".KWWWWbbbWWWWK..",
    "KWWWWbBKBbWWWWK.",
    "KWWWWbKKKbWWWWK.",
    ".KWWWWbbbWWWWK..",
    "..KKWWWWWWWKK...",
    "....KKKKKKK.....",
]

QUESTION = [
    ".WWWW.",
    "WW..WW",
    "....WW",
    "...WW.",
    "..WW..",
    "..WW..",
    "......",
    "..WW..",
    "..WW..",
]

INFO = [
    "WW.",
    "WW.",
    "...",
    "WWW",
    ".WW",
    ".WW",
    ".WW",
    "WWWW",
]

CHECK = [
    "......K",
    ".....KK",
    "K...KKK",
    "KK.KKK.",
    "KKKKK..",
    ".KKK...",
    "..K....",
]


def closed_folder(c, x, y, w=14, h=11, body=YELLOW, shade=OLIVE):
    tab = max(3, w // 3)
    c.hline(x + 1, y, tab, K)
    c.put(x, y + 1, K)
    c.hline(x + 1, y + 1, tab, body)
    c.put(x + tab + 1, y + 1, K)
    c.hline(x + tab + 1, y + 1, w - tab - 2, K)
    c.fill(x + 1, y + 2, w - 2, h - 3, body)
    c.hline(x + 1, y + 2, w - 2, W)
    c.vline(x + 1, y + 2, h - 3, W)
    c.hline(x + 1, y + h - 2, w - 2, shade)
    c.vline(x + w - 2, y + 3, h - 4, shade)
    c.vline(x, y + 1, h - 1, K)
    c.vline(x + w - 1, y + 2, h - 2, K)
    c.hline(x, y + h - 1, w, K)


def window(c, x, y, w, h, title=NAVY):
    c.frame(x, y, w, h, K)
    c.fill(x + 1, y + 1, w - 2, 2, title)
    c.fill(x + 1, y + 3, w - 2, h - 4, W)


def x_mark(c, x, y, size, colour):
    for i in range(size):
        c.put(x + i, y + i, colour)
        c.put(x + i + 1, y + i, colour)
        c.put(x + size - i, y + i, colour)
        c.put(x + size - i - 1, y + i, colour)


def refresh_ring(c, cx, cy, r_in, r_out, colour, head):
    def gap(a):
        return 60 <= a <= 110 or 240 <= a <= 290
    ring(c, cx, cy, r_in, r_out, colour, gap)
    # Heads at the ends of each gap, turning clockwise.
    hx, hy = cx + (r_in + r_out) / 2 * math.cos(math.radians(58)), cy - (r_in + r_out) / 2 * math.sin(math.radians(58))
    triangle(c, int(hx) - head + 1, int(hy) - head + 1, "down", head, colour)
    hx, hy = cx + (r_in + r_out) / 2 * math.cos(math.radians(238)), cy - (r_in + r_out) / 2 * math.sin(math.radians(238))
    triangle(c, int(hx) - head + 1, int(hy) - head + 2, "up", head, colour)


def mini_list(c, rows):
    """A folder list of three rows, each (selected, kind, mark colour)."""
    for i, (selected, kind, mark) in enumerate(rows):
        y = 1 + 5 * i
        if selected:
            c.fill(5, y, 11, 4, NAVY)
        c.fill(0, y, 4, 4, YELLOW if kind == "folder" else W)
        c.frame(0, y, 4, 4, K)
        c.hline(6, y + 1, 7 - (i % 2) * 2, W if selected else K)
        c.hline(6, y + 2, 5, W if selected else K)
        if mark is not None:
            c.fill(14, y + 1, 1, 2, mark)


def compare_pages(c, x=0, y=1, w=7, h=14):
    page(c, x, y, w, h, [D, RED, RED, D, (D, 1)], fold=2)
    page(c, x + w + 2, y, w, h, [D, GREEN, GREEN, D, (D, 2)], fold=2)


def edit_page(c):
    page(c, 1, 0, 11, 15, [D, (D, 2), MAROON, MAROON, D, (D, 3)], fold=3)
    c.art(6, 5, [
        "......KK.",
        ".....KRRK",
        "....KYYKK",
        "...KYYyK.",
        "..KYYyK..",
        ".KWYyK...",
        ".KWWK....",
        "KKKK.....",
        "K........",
    ])


def two_folders(c):
    closed_folder(c, 0, 1, 11, 9)
    closed_folder(c, 5, 6, 11, 9)


# --- the strip --------------------------------------------------------------

def icon_0(c):
    c.art(4, 4, CHECK)


def icon_1(c):
    disc(c, 8, 8, 2.6, K)


def icon_2(c):
    compare_pages(c)


def icon_3(c):
    two_folders(c)


def icon_4(c):
    c.art(2, 1, MAGNIFIER)


def icon_5(c):
    c.art(4, 0, MAGNIFIER)
    arrow(c, 0, 8, "up", 4, NAVY)


def icon_6(c):
    c.art(4, 0, MAGNIFIER)
    arrow(c, 0, 8, "down", 4, NAVY)


def icon_7(c):
    refresh_ring(c, 8, 8, 3.7, 6.2, GREEN, 4)


def icon_8(c):
    edit_page(c)


def icon_9(c):
    # Options: a gear.
    cx, cy = 8, 8
    inside = set()
    for y in range(16):
        for x in range(16):
            dx, dy = x + 0.5 - cx, y + 0.5 - cy
            d = math.hypot(dx, dy)
            a = math.degrees(math.atan2(dy, dx)) % 45
            limit = 7.3 if 10 <= a <= 35 else 5.4
            if d <= limit and d > 2.1:
                inside.add((x, y))
    for x, y in inside:
        edge = any((x + ex, y + ey) not in inside for ex, ey in ((1, 0), (-1, 0), (0, 1), (0, -1)))
        c.put(x, y, K if edge else D)
    for x, y in inside:
        if (x + 1, y + 1) in inside and (x - 1, y - 1) not in inside and c.get(x, y) == D:
            c.put(x, y, W)


def icon_10(c):
    disc(c, 8, 8, 7.2, NAVY)
    c.art(5, 3, QUESTION)


def icon_11(c):
    c.fill(2, 11, 12, 3, RED)
    c.frame(2, 11, 12, 3, K)
    arrow(c, 3, 0, "up", 5, NAVY)


def icon_12(c):
    c.fill(2, 2, 12, 3, RED)
    c.frame(2, 2, 12, 3, K)
    arrow(c, 3, 7, "down", 5, NAVY)


def icon_13(c):
    c.art(2, 1, SCISSORS)


def icon_14(c):
    page(c, 1, 0, 9, 11, [D, D, (D, 2)], fold=2)
    page(c, 6, 4, 9, 11, [D, (D, 1), D], fold=2)


def icon_15(c):
    c.fill(1, 2, 11, 13, OLIVE)
    c.frame(1, 2, 11, 13, K)
    c.fill(4, 1, 5, 3, D)
    c.frame(4, 0, 5, 3, K)
    page(c, 6, 5, 9, 10, [D, D, (D, 2)], fold=2)


def icon_16(c):
    c.art(0, 2, UNDO)


def icon_17(c):
    window(c, 0, 3, 13, 12)
    c.art(11, 0, ["..Y..", ".YYY.", "YYWYY", ".YYY.", "..Y.."])


def icon_18(c):
    window(c, 0, 0, 11, 10)
    window(c, 4, 5, 11, 10)


def icon_19(c):
    window(c, 0, 1, 8, 14)
    window(c, 8, 1, 8, 14)


def icon_20(c):
    disc(c, 8, 8, 7.2, NAVY)
    c.art(6, 4, INFO)


def icon_21(c):
    disc(c, 8, 8, 7.0, K)
    disc(c, 8, 8, 6.0, BLUE)
    c.art(2, 2, [
        "....gg......",
        "..ggggg...g.",
        ".gggggg..gg.",
        ".ggggg....g.",
        "..ggg.......",
        "...gg...gg..",
        "....g..gggg.",
        ".......ggg..",
        "........g...",
        "............",
        "............",
    ])
    c.art(5, 3, ["W"])


def icon_22(c):
    c.art(0, 3, OPEN_FOLDER)
    digit(c, 12, 0, "1")


def icon_23(c):
    c.art(0, 3, OPEN_FOLDER)
    digit(c, 12, 0, "2")


def icon_24(c):
    c.art(0, 3, FLOPPY)
    digit(c, 12, 0, "1")


def icon_25(c):
    c.art(0, 3, FLOPPY)
    digit(c, 12, 0, "2")


def icon_26(c):
    c.art(0, 1, PRINTER)


def icon_27(c):
    page(c, 0, 0, 11, 14, [D, D, (D, 2), D, (D, 3)], fold=3)
    c.art(8, 8, SMALL_MAGNIFIER)


def icon_28(c):
    c.art(0, 5, FLOPPY)
    c.art(8, 0, [
        ".....KK",
        "....KRK",
        "...KYK.",
        "..KYK..",
        ".KYK...",
        "KWK....",
        "KK.....",
    ])


def icon_29(c):
    x_mark(c, 2, 2, 11, RED)


def icon_30(c):
    window(c, 0, 1, 16, 14)
    for x in (3, 7, 11):
        c.fill(x, 9, 2, 2, K)


def icon_31(c):
    window(c, 0, 3, 13, 12)
    c.fill(9, 0, 7, 7, S)
    x_mark(c, 9, 0, 6, RED)


def icon_32(c):
    # Enable merging: two lines joining into one, with an arrow.
    for i in range(6):
        c.put(2 + i, 1 + i, GREEN)
        c.put(3 + i, 1 + i, GREEN)
        c.put(13 - i, 1 + i, GREEN)
        c.put(12 - i, 1 + i, GREEN)
    c.fill(7, 6, 2, 4, GREEN)
    arrow(c, 4, 9, "down", 4, GREEN)
    c.fill(1, 0, 3, 2, RED)
    c.fill(12, 0, 3, 2, BLUE)


def icon_33(c):
    window(c, 0, 1, 16, 14)
    c.hline(1, 8, 14, K)
    c.hline(1, 9, 14, D)


def icon_34(c):
    window(c, 0, 1, 16, 14)
    c.vline(7, 3, 11, K)
    c.vline(8, 3, 11, D)


def text_rows(c, rows):
    """Text rows, each (selected, colour of its change mark or None)."""
    for i, (selected, mark) in enumerate(rows):
        y = 1 + 4 * i
        if selected:
            c.fill(1, y, 14, 3, NAVY)
        if mark is not None:
            c.fill(2, y + 1, 2, 1, mark)
        c.hline(5, y + 1, 9 - (i % 2) * 2, W if selected else K)


def icon_35(c):
    text_rows(c, [(False, None), (True, RED), (True, GREEN), (False, None)])


def icon_36(c):
    text_rows(c, [(True, None), (True, RED), (True, GREEN), (True, None)])


def icon_37(c):
    text_rows(c, [(False, None), (False, RED), (False, GREEN), (False, None)])
    for x in range(0, 16, 2):
        c.put(x, 0, K)
        c.put(x + 1, 15, K)
    for y in range(0, 16, 2):
        c.put(0, y, K)
        c.put(15, y + 1, K)


def icon_38(c):
    mini_list(c, [(False, "folder", None), (True, "file", RED), (True, "file", RED)])


def icon_39(c):
    mini_list(c, [(False, "folder", None), (False, "file", RED), (False, "file", None)])


def icon_40(c):
    compare_pages(c, 0, 0, 7, 11)
    c.fill(0, 12, 16, 4, NAVY)
    c.hline(2, 13, 12, W)


def icon_41(c):
    pts = set()
    for y in range(14):
        for x in range(14):
            if (x + y >= 4 and (13 - x) + y >= 4 and x + (13 - y) >= 4 and (13 - x) + (13 - y) >= 4):
                pts.add((x, y))
    for x, y in pts:
        edge = any((x + ex, y + ey) not in pts for ex, ey in ((1, 0), (-1, 0), (0, 1), (0, -1)))
        c.put(x + 1, y + 1, K if edge else RED)
    c.fill(4, 7, 8, 2, W)


def icon_42(c):
    c.art(0, 4, EYE)
    for i in range(13):
        c.put(1 + i, 14 - i, RED)
        c.put(2 + i, 14 - i, RED)


def copy_folders(c, direction):
    closed_folder(c, 0, 0, 8, 7)
    closed_folder(c, 8, 0, 8, 7)
    arrow(c, 3, 8, direction, 5, GREEN)


def icon_43(c):
    copy_folders(c, "right")


def icon_44(c):
    copy_folders(c, "left")


def icon_45(c):
    closed_folder(c, 0, 1, 13, 10)
    c.fill(9, 10, 7, 6, W)
    c.frame(9, 10, 7, 6, K)
    triangle(c, 10, 12, "down", 3, K)


def icon_46(c):
    page(c, 0, 0, 10, 13, [D, D, (D, 2), D], fold=3)
    c.fill(9, 10, 7, 6, W)
    c.frame(9, 10, 7, 6, K)
    triangle(c, 10, 12, "down", 3, K)


def icon_47(c):
    mini_list(c, [(False, "folder", None), (False, "file", None)])
    c.art(0, 10, EYE[1:7])


def icon_48(c):
    disc(c, 8, 8, 7.3, K)
    disc(c, 8, 8, 6.3, W)
    for a in range(0, 360, 90):
        x = 8 + 5.2 * math.cos(math.radians(a))
        y = 8 - 5.2 * math.sin(math.radians(a))
        c.put(int(x), int(y), D)
    c.vline(7, 3, 5, K)
    c.hline(7, 7, 4, K)
    c.put(7, 7, RED)


def icon_49(c):
    page(c, 4, 3, 8, 10, [D, RED, D], fold=2)
    refresh_ring(c, 8, 8, 6.0, 7.6, GREEN, 3)


def icon_50(c):
    mini_list(c, [(True, "folder", None), (True, "file", RED), (True, "file", None)])


ICONS = [globals()["icon_%d" % i] for i in range(51)]


def draw(index, background):
    c = Canvas(16, 16, background)
    ICONS[index](c)
    return c
