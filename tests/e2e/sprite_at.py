#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Tells whether a sprite-sheet picture is shown at a place of a screenshot.

    sprite_at.py SHOT.rgb SHEET.rgb SHEET_WIDTH LEFT TOP WIDTH HEIGHT X Y

Both images are raw 8-bit RGB (ImageMagick's rgb: format); the screenshot is 800 pixels wide.
Only the picture's opaque pixels (not pure black) are compared. Prints the share that match and
exits 0 when at least 90 % do.
"""
import sys


def main():
    shot_path, sheet_path = sys.argv[1], sys.argv[2]
    sheet_width, left, top, width, height, x, y = map(int, sys.argv[3:10])
    shot = open(shot_path, "rb").read()
    sheet = open(sheet_path, "rb").read()
    opaque = matching = 0
    for dy in range(height):
        for dx in range(width):
            s = ((top + dy) * sheet_width + left + dx) * 3
            pixel = sheet[s:s + 3]
            if pixel == b"\0\0\0":
                continue
            opaque += 1
            o = ((y + dy) * 800 + x + dx) * 3
            if shot[o:o + 3] == pixel:
                matching += 1
    share = matching / opaque if opaque else 0.0
    print(f"{share:.3f}")
    return 0 if share >= 0.9 else 1


if __name__ == "__main__":
    sys.exit(main())
