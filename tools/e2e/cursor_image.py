#!/usr/bin/env python3
"""Prints the X server's current pointer image (through XFixes, which Xvfb
has) as "WIDTHxHEIGHT+XHOT+YHOT SERIAL", and with a file name also writes it
as an RGBA PNG (ImageMagick's convert), for the tests that check which
cursor Lumaro shows. The display is $DISPLAY."""
import ctypes
import ctypes.util
import os
import subprocess
import sys


class XFixesCursorImage(ctypes.Structure):
    _fields_ = [
        ("x", ctypes.c_short), ("y", ctypes.c_short),
        ("width", ctypes.c_ushort), ("height", ctypes.c_ushort),
        ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
        ("cursor_serial", ctypes.c_ulong),
        ("pixels", ctypes.POINTER(ctypes.c_ulong)),
        ("atom", ctypes.c_ulong),
        ("name", ctypes.c_char_p),
    ]


def main():
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    xfixes = ctypes.CDLL(ctypes.util.find_library("Xfixes") or "libXfixes.so.3")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x11.XFree.argtypes = [ctypes.c_void_p]
    xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(XFixesCursorImage)
    xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(os.environ.get("DISPLAY", "").encode())
    if not display:
        sys.exit("cannot open the display")
    image = xfixes.XFixesGetCursorImage(display)
    if not image:
        sys.exit("no cursor image")
    cursor = image.contents
    print("%dx%d+%d+%d %d" % (cursor.width, cursor.height, cursor.xhot, cursor.yhot, cursor.cursor_serial))
    if len(sys.argv) > 1:
        # Each pixel is a long holding premultiplied ARGB.
        data = bytearray()
        for i in range(cursor.width * cursor.height):
            argb = cursor.pixels[i] & 0xFFFFFFFF
            data += bytes(((argb >> 16) & 255, (argb >> 8) & 255, argb & 255, (argb >> 24) & 255))
        subprocess.run(["convert", "-size", "%dx%d" % (cursor.width, cursor.height), "-depth", "8",
                        "rgba:-", sys.argv[1]], input=bytes(data), check=True)
    x11.XFree(image)
    x11.XCloseDisplay(display)


if __name__ == "__main__":
    main()
