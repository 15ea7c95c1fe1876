#!/usr/bin/env python3
"""Draws every bitmap and icon of Lumaro into resources/pictures/.

Run from anywhere: python3 tools/pictures/draw_pictures.py
The outputs are committed; the build uses them as they are.
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import folder_list_images  # noqa: E402
import logo  # noqa: E402
import menu_icons  # noqa: E402
from menu_icons import closed_folder, compare_pages, edit_page  # noqa: E402
from motifs import (K, D, S, W, RED, GREEN, BLUE, NAVY, page, pencil,  # noqa: E402
                    triangle)
from pixels import VGA, Canvas, disc, ring, write_bmp, write_ico  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "pictures")

FACE = S
TAB_TRANSPARENT = (0, 255, 0)

# Main toolbar buttons in order, as menu image indexes.
TOOLBAR_IMAGES = [
    2,   # Compare Files
    3,   # Compare Folders
    22,  # Open First
    23,  # Open Second
    7,   # Refresh
    24,  # Save to first
    25,  # Save to second
    14,  # Copy
    4,   # Find
    5,   # Find Previous
    6,   # Find Next
    26,  # Print
    9,   # Options
    10,  # Help Topics
]

# Merge editor's Editing toolbar buttons in order, as menu image indexes.
EDITING_TOOLBAR_IMAGES = [
    28,  # Save As
    24,  # Save to first
    25,  # Save to second
    13,  # Cut
    14,  # Copy
    15,  # Paste
    16,  # Undo
    4,   # Find
    6,   # Find Next
    11,  # Previous Change
    12,  # Next Change
]

def show_all_image():
    """An open eye: show every row."""
    c = Canvas(16, 15, FACE)
    c.art(0, 3, menu_icons.EYE)
    return c


def timestamps_image():
    """A clock face: show the files' times."""
    c = Canvas(16, 15, FACE)
    ring(c, 7, 7, 5, 6.5, K)
    disc(c, 7, 7, 5, W)
    c.vline(7, 3, 5, K)
    c.hline(7, 7, 4, NAVY)
    for x, y in ((7, 1), (13, 7), (7, 13), (1, 7)):
        c.put(x, y, D)
    return c


# Folder comparison toolbar buttons in order: menu image indexes, or
# pictures of their own for the commands that have no menu image.
FOLDER_TOOLBAR_IMAGES = [
    7,   # Refresh
    41,  # Stop
    40,  # Compare Selected
    49,  # Re-test Selected
    38,  # Select Changed
    50,  # Select All
    39,  # Deselect All
    42,  # Hide Selected
    43,  # Copy to Right
    44,  # Copy to Left
    show_all_image,
    timestamps_image,
    26,  # Print
    9,   # Options
    10,  # Help Topics
]


def strip(images, width, height, background):
    c = Canvas(width * len(images), height, background)
    for i, img in enumerate(images):
        c.blit(img, i * width, 0)
    return c


def grip_images():
    def blank():
        return Canvas(11, 11, FACE)

    # The view draws the splitter grips at an 11 x 7 (side by side) or
    # 7 x 11 (stacked) rectangle from the image's top-left corner.
    side = blank()
    triangle(side, 0, 1, "left", 3, K)
    triangle(side, 8, 1, "right", 3, K)
    for x, colour in ((4, D), (5, W), (6, D)):
        side.vline(x, 0, 7, colour)
    stacked = blank()
    triangle(stacked, 1, 0, "up", 3, K)
    triangle(stacked, 1, 8, "down", 3, K)
    for y, colour in ((4, D), (5, W), (6, D)):
        stacked.hline(0, y, 7, colour)
    arrows = []
    for direction in ("left", "right", "up", "down"):
        a = blank()
        if direction in ("left", "right"):
            triangle(a, 3, 1, direction, 5, K)
        else:
            triangle(a, 1, 3, direction, 5, K)
        arrows.append(a)
    return [side, stacked] + arrows


CHANGE_BUTTON_MASK = S  # 0xC0C0C0, the image list's mask colour

NEXT_CHANGE_ARROW = [
    ".XXX.",
    ".XXX.",
    ".XXX.",
    ".XXX.",
    "XXXXX",
    ".XXX.",
    "..X..",
]


def change_button_images():
    """Next, previous, greyed next, greyed previous: 10 x 7 images, the
    5 x 7 arrow at the top-left (the button centres that part); then the
    browse and history buttons' images."""
    images = []
    for colour in (K, D):
        for rows in (NEXT_CHANGE_ARROW, NEXT_CHANGE_ARROW[::-1]):
            img = Canvas(10, 7, CHANGE_BUTTON_MASK)
            for y, row in enumerate(rows):
                for x, ch in enumerate(row):
                    if ch == "X":
                        img.put(x, y, colour)
            images.append(img)
    # The buttons inside the file-name fields: three dots for browsing (the
    # button sets them on its bottom edge) and a small down arrow for the
    # history list.
    browse = Canvas(10, 7, CHANGE_BUTTON_MASK)
    for x in (1, 4, 7):
        for dx in (0, 1):
            for y in (5, 6):
                browse.put(x + dx, y, K)
    history = Canvas(10, 7, CHANGE_BUTTON_MASK)
    for y, width in enumerate((7, 5, 3, 1)):
        for x in range(width):
            history.put(1 + y + x, 1 + y, K)
    return images + [browse, history]


def toolbar_image(index):
    """The menu image without one blank row (toolbar images are 15 high)."""
    img = menu_icons.draw(index, FACE)
    blank = [y for y in range(16) if all(img.get(x, y) == FACE for x in range(16))]
    if not blank:
        raise ValueError("menu image %d has no blank row to drop" % index)
    drop = 15 if 15 in blank else (0 if 0 in blank else blank[-1])
    out = Canvas(16, 15, FACE)
    for y in range(15):
        for x in range(16):
            out.px[y][x] = img.get(x, y if y < drop else y + 1)
    return out


def editing_toolbar_image(index):
    """A toolbar image; a menu image without a blank row loses its last row."""
    try:
        return toolbar_image(index)
    except ValueError:
        img = menu_icons.draw(index, FACE)
        out = Canvas(16, 15, FACE)
        for y in range(15):
            for x in range(16):
                out.px[y][x] = img.get(x, y)
        return out


def large_compare(with_links):
    c = Canvas(32, 32)
    lines_a = [D, (D, 3), RED, RED, D, (D, 4), BLUE, (D, 2)]
    lines_b = [D, (D, 2), GREEN, GREEN, (D, 5), D, BLUE, (D, 3)]
    if with_links:
        # The second file's changed block sits one line lower: the linking
        # lines between the pages slant, as in a file comparison window.
        lines_b = [D, (D, 2), (D, 4), GREEN, GREEN, D, BLUE, (D, 3)]
        page(c, 0, 1, 13, 30, lines_a, fold=4, step=3, thick=2)
        page(c, 19, 1, 13, 30, lines_b, fold=4, step=3, thick=2)
        c.line(13, 12, 18, 15, NAVY)
        c.line(13, 16, 18, 19, NAVY)
        c.line(13, 24, 18, 24, NAVY)
        c.line(13, 25, 18, 25, NAVY)
    else:
        page(c, 1, 1, 14, 30, lines_a, fold=4, step=3, thick=2)
        page(c, 17, 1, 14, 30, lines_b, fold=4, step=3, thick=2)
    return c


def large_folders():
    c = Canvas(32, 32)
    closed_folder(c, 0, 3, 23, 17)
    closed_folder(c, 9, 13, 23, 17)
    return c


def large_merge():
    c = Canvas(32, 32)
    page(c, 2, 0, 22, 31, [D, (D, 5), D, RED, RED, D, (D, 7), GREEN, D, (D, 4)], fold=5, step=3, thick=2)
    pencil(c, 13.5, 28.5, 24, 6.5)
    return c


def small_icon(draw):
    c = Canvas(16, 16)
    draw(c)
    return c


def main():
    os.makedirs(OUT, exist_ok=True)

    def out(name):
        return os.path.join(OUT, name)

    write_bmp(out("grip_strip.bmp"), strip(grip_images(), 11, 11, FACE), 4, VGA)
    write_bmp(out("change_buttons.bmp"),
              strip(change_button_images(), 10, 7, CHANGE_BUTTON_MASK), 4, VGA)

    icons = [menu_icons.draw(i, FACE) for i in range(len(menu_icons.ICONS))]
    write_bmp(out("menu_icons.bmp"), strip(icons, 16, 16, FACE), 4, VGA)

    toolbar = [toolbar_image(i) for i in TOOLBAR_IMAGES]
    write_bmp(out("main_toolbar.bmp"), strip(toolbar, 16, 15, FACE), 4, VGA)
    folder_toolbar = [i() if callable(i) else toolbar_image(i) for i in FOLDER_TOOLBAR_IMAGES]
    write_bmp(out("folder_toolbar.bmp"), strip(folder_toolbar, 16, 15, FACE), 4, VGA)
    editing_toolbar = [editing_toolbar_image(i) for i in EDITING_TOOLBAR_IMAGES]
    write_bmp(out("editing_toolbar.bmp"), strip(editing_toolbar, 16, 15, FACE), 4, VGA)

    tabs = [menu_icons.draw(2, TAB_TRANSPARENT), menu_icons.draw(8, TAB_TRANSPARENT)]
    write_bmp(out("tab_images.bmp"), strip(tabs, 16, 16, TAB_TRANSPARENT), 4, VGA)

    folder_list_images.write(out("folder_list_images.bmp"))

    write_bmp(out("logo.bmp"), logo.draw(), 8)

    write_ico(out("lumaro.ico"), [small_icon(compare_pages), large_compare(True)])
    write_ico(out("file_comparison.ico"), [small_icon(compare_pages), large_compare(False)])
    write_ico(out("folder_comparison.ico"), [small_icon(menu_icons.two_folders), large_folders()])
    write_ico(out("file_merge.ico"), [small_icon(edit_page), large_merge()])


if __name__ == "__main__":
    main()
