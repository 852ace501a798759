#!/usr/bin/python3
"""The about window's labels as the desktop draws them: Liberation Sans (Debian's fonts-liberation, the files the
desktop's font set-up adds) rasterised by FreeType as the desktop's Xft does with its fontconfig settings (slight
hinting, smoothed, grey coverage: no subpixel filter; advances rounded to whole pixels), into a glyph atlas the page
blends itself (web_glyphs.js), so that the labels show the desktop's very pixels.

    make_label_glyphs.py REGULAR.ttf BOLD.ttf OUTPUT.bin

The atlas holds the printable Latin-1 glyphs of each strike below, a strike being a face at a pixel size; the page
reads it as it comes (no decoding), all numbers little-endian:
    "ZLG1", strike count (u16), then each strike:
        family length (u8), family (ASCII), bold (u8, 0 or 1), pixel size, ascent, descent (u8 each),
        glyph count (u16), then each glyph: code point (u16), advance (u8), left, top (i8 each),
        width, height (u8 each), offset of its coverage from the file's start (u32)
    then the coverage of every glyph, width x height bytes, rows top down.
A glyph's top-left pixel is left pixels right of the pen and top pixels above the baseline.
"""
import struct
import sys

import freetype

# The about window's "Arial" labels: regular at 11 pixels, bold at 19 and 21.
STRIKES = [(False, 11), (True, 19), (True, 21)]

# The printable characters of Latin-1.
CHARACTERS = [code for code in range(0x20, 0x100) if code < 0x7F or code >= 0xA0]

# fontconfig's hintstyle "hintslight" is FreeType's light target; smoothed, without embedded bitmaps wanted or
# excluded (Liberation Sans has none).
LOAD_FLAGS = freetype.FT_LOAD_DEFAULT | freetype.FT_LOAD_TARGET_LIGHT


def open_strike(path, size):
    face = freetype.Face(path)
    # The pixel size as the desktop asks for it: a character size of size points at 72 dpi.
    face.set_char_size(size * 64, size * 64, 72, 72)
    return face


def ascent_descent(face):
    """The line's ascent and descent in whole pixels, each rounded up (FreeType's hinted size metrics)."""
    metrics = face.size
    return (metrics.ascender + 63) >> 6, (-metrics.descender + 63) >> 6


def render_glyph(face, code):
    """(advance, left, top, width, height, coverage bytes) of a character, as the desktop rasterises it."""
    if face.get_char_index(code) == 0:
        raise ValueError(f"{face.family_name.decode()} {face.style_name.decode()} has no glyph for U+{code:04X}")
    face.load_char(chr(code), LOAD_FLAGS)
    slot = face.glyph
    slot.render(freetype.FT_RENDER_MODE_NORMAL)
    bitmap = slot.bitmap
    if bitmap.pixel_mode != freetype.FT_PIXEL_MODE_GRAY:
        raise ValueError(f"U+{code:04X} was not rasterised in grey levels (pixel mode {bitmap.pixel_mode})")
    rows = bytearray()
    for row in range(bitmap.rows):
        start = row * bitmap.pitch
        rows += bytes(bitmap.buffer[start:start + bitmap.width])
    # The advance in 26.6 rounded to whole pixels (halves up).
    advance = (slot.advance.x + 32) >> 6
    return advance, slot.bitmap_left, slot.bitmap_top, bitmap.width, bitmap.rows, bytes(rows)


GLYPH_RECORD = struct.Struct("<HBbbBBI")


def make_atlas(regular, bold):
    """The atlas file's bytes."""
    strikes = []
    for is_bold, size in STRIKES:
        face = open_strike(bold if is_bold else regular, size)
        strikes.append((is_bold, size, ascent_descent(face), [render_glyph(face, code) for code in CHARACTERS]))
    family = b"Arial"
    header_size = 6 + sum(1 + len(family) + 6 + len(glyphs) * GLYPH_RECORD.size for _, _, _, glyphs in strikes)
    header = bytearray(b"ZLG1" + struct.pack("<H", len(strikes)))
    coverage = bytearray()
    for is_bold, size, (ascent, descent), glyphs in strikes:
        header += struct.pack("<B", len(family)) + family + struct.pack("<BBBBH", is_bold, size, ascent, descent,
                                                                       len(glyphs))
        for code, (advance, left, top, width, height, pixels) in zip(CHARACTERS, glyphs):
            header += GLYPH_RECORD.pack(code, advance, left, top, width, height, header_size + len(coverage))
            coverage += pixels
    if len(header) != header_size:
        raise AssertionError(f"the atlas's header is {len(header)} bytes, not the {header_size} counted")
    return bytes(header + coverage)


def main(argv):
    if len(argv) != 4:
        raise SystemExit("usage: make_label_glyphs.py REGULAR.ttf BOLD.ttf OUTPUT.bin")
    atlas = make_atlas(argv[1], argv[2])
    with open(argv[3], "wb") as output:
        output.write(atlas)


if __name__ == "__main__":
    main(sys.argv)
