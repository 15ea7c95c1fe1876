"""The logo bitmap shown by the splash window and the About box: the word
"Lumaro" in a bold pixel font, a subtitle in a small pixel font and an
emblem of two overlapping pages with change bars."""

from pixels import Canvas
from motifs import page

# Bold glyphs on a grid of cells; drawn 3 x 3 pixels per cell. Capitals are
# 15 rows high, small letters 11 (their first row is the x-height line).
BIG_CAPITALS = {
    "L": ["KKK......"] * 12 + ["KKKKKKKKK"] * 3,
}
BIG_SMALL = {
    "u": ["KKK....KKK"] * 8 + ["KKK...KKKK", "KKKKKKKKKK", ".KKKKK.KKK"],
    "m": ["KKK.KKK...KKK..",
          "KKKKKKKK.KKKKK.",
          "KKKK.KKKKKK.KKK"] + ["KKK...KKK...KKK"] * 8,
    "a": ["..KKKKKK..",
          ".KKKKKKKK.",
          ".......KKK",
          ".......KKK",
          "..KKKKKKKK",
          ".KKKKKKKKK",
          "KKK....KKK",
          "KKK....KKK",
          "KKK...KKKK",
          "KKKKKKKKKK",
          ".KKKKK.KKK"],
    "r": ["KKK.KKKK",
          "KKKKKKKK",
          "KKKKK...",
          "KKKK...."] + ["KKK....."] * 7,
    "o": ["..KKKKKK..",
          ".KKKKKKKK.",
          "KKKK..KKKK"] + ["KKK....KKK"] * 5 + [
          "KKKK..KKKK",
          ".KKKKKKKK.",
          "..KKKKKK.."],
}

# Small glyphs: 7 rows to the baseline, 2 more for descenders.
SMALL = {
    "F": ["KKKK", "K...", "K...", "KKK.", "K...", "K...", "K..."],
    "C": [".KKK", "K...", "K...", "K...", "K...", "K...", ".KKK"],
    "i": ["K", ".", "K", "K", "K", "K", "K"],
    "l": ["K"] * 7,
    "d": ["...K", "...K", ".KKK", "K..K", "K..K", "K..K", ".KKK"],
    "e": ["....", "....", ".KK.", "K..K", "KKKK", "K...", ".KKK"],
    "a": ["....", "....", ".KK.", "...K", ".KKK", "K..K", ".KKK"],
    "n": ["....", "....", "KKK.", "K..K", "K..K", "K..K", "K..K"],
    "o": ["....", "....", ".KK.", "K..K", "K..K", "K..K", ".KK."],
    "r": ["...", "...", "K.K", "KK.", "K..", "K..", "K.."],
    "m": [".....", ".....", "KK.K.", "K.K.K", "K.K.K", "K.K.K", "K.K.K"],
    "p": ["....", "....", "KKK.", "K..K", "K..K", "K..K", "KKK.", "K...", "K..."],
    "s": ["....", "....", ".KKK", "K...", ".KK.", "...K", "KKK."],
    " ": ["..", "..", "..", "..", "..", "..", ".."],
}

WIDTH, HEIGHT = 360, 160

INK = (28, 58, 112)
INK_SHADOW = (196, 208, 228)
SUBTITLE = (84, 92, 108)
PAGE_EDGE = (56, 60, 72)
PAGE_SHADOW = (186, 194, 210)
FOLD = (222, 226, 236)
TEXT_LINE = (196, 200, 210)
CHANGED = (70, 120, 210)
REMOVED = (220, 72, 72)
INSERTED = (64, 164, 88)
BAND = (28, 58, 112)
BAND_LIGHT = (92, 128, 190)


def big_word(c, x, y, word, colour, cell=3, gap=2):
    for ch in word:
        if ch in BIG_CAPITALS:
            rows, top = BIG_CAPITALS[ch], 0
        else:
            rows, top = BIG_SMALL[ch], 4
        for ry, row in enumerate(rows):
            for rx, bit in enumerate(row):
                if bit == "K":
                    c.fill(x + rx * cell, y + (top + ry) * cell, cell, cell, colour)
        x += (len(rows[0]) + gap) * cell
    return x


def big_word_width(word, cell=3, gap=2):
    cells = 0
    for ch in word:
        rows = BIG_CAPITALS.get(ch) or BIG_SMALL[ch]
        cells += len(rows[0]) + gap
    return (cells - gap) * cell


def small_text(c, x, y, text, colour, scale=2):
    for ch in text:
        rows = SMALL[ch]
        for ry, row in enumerate(rows):
            for rx, bit in enumerate(row):
                if bit == "K":
                    c.fill(x + rx * scale, y + ry * scale, scale, scale, colour)
        x += (len(rows[0]) + 1) * scale
    return x


def shadowed_page(c, x, y, w, h, lines):
    fold = 12
    # Shadow: the page's outline shape, offset down and right.
    for yy in range(h):
        right = w if yy >= fold else w - fold + yy
        c.hline(x + 4, y + 4 + yy, right, PAGE_SHADOW)
    page(c, x, y, w, h, lines, fold=fold, outline=PAGE_EDGE, step=8, first=10, thick=3,
         margin=7, fold_fill=FOLD)


def draw():
    c = Canvas(WIDTH, HEIGHT)
    # Background: white fading into a pale blue, in even steps.
    top, bottom = (255, 255, 255), (224, 232, 246)
    steps = 16
    for y in range(HEIGHT):
        k = min(steps - 1, y * steps // HEIGHT)
        colour = tuple(round(t + (b - t) * k / (steps - 1)) for t, b in zip(top, bottom))
        c.hline(0, y, WIDTH, colour)
    c.hline(0, HEIGHT - 9, WIDTH, BAND_LIGHT)
    c.fill(0, HEIGHT - 8, WIDTH, 8, BAND)

    # Emblem: the second file behind, the first file in front.
    t = TEXT_LINE
    shadowed_page(c, 22, 22, 58, 86, [t, (t, 14), INSERTED, INSERTED, t, (t, 20), CHANGED, (t, 8), t])
    shadowed_page(c, 42, 40, 58, 86, [(t, 10), t, REMOVED, t, (t, 18), CHANGED, t, (t, 12), t])

    # The word and the subtitle.
    word_x, word_y = 122, 34
    big_word(c, word_x + 3, word_y + 3, "Lumaro", INK_SHADOW)
    big_word(c, word_x, word_y, "Lumaro", INK)
    small_text(c, word_x + 1, word_y + 58, "File and Folder Comparison", SUBTITLE)
    for i, colour in enumerate((REMOVED, INSERTED, CHANGED)):
        c.fill(word_x + 1 + i * 20, word_y + 88, 16, 4, colour)
    return c
