#!/usr/bin/python3
"""The labels' glyph atlas the page ships (ZeltaLabelGlyphs.bin, made by make_label_glyphs.py) against FreeType
itself: every printable Latin-1 character of every strike, its whole-pixel advance, its place and its coverage as
FreeType rasterises Liberation Sans with the desktop's settings (slight hinting, grey levels), packed without
gaps or overlaps; the line's ascent and descent as the desktop rounds them.

    label_glyphs_test.py ATLAS.bin REGULAR.ttf BOLD.ttf
"""
import math
import struct
import sys
import unittest

import freetype

ATLAS = REGULAR = BOLD = None

# The about window's label fonts: (bold, pixel size, ascent, descent); Liberation Sans at 11 pixels is 10 + 3.
STRIKES = [(False, 11, 10, 3), (True, 19, 18, 5), (True, 21, 20, 5)]
PRINTABLE_LATIN1 = [c for c in range(0x20, 0x100) if c < 0x7F or c >= 0xA0]


def freetype_glyph(path, size, code, flags):
    face = freetype.Face(path)
    face.set_char_size(size * 64, size * 64, 72, 72)
    face.load_char(chr(code), flags)
    slot = face.glyph
    slot.render(freetype.FT_RENDER_MODE_NORMAL)
    b = slot.bitmap
    pixels = b"".join(bytes(b.buffer[r * b.pitch:r * b.pitch + b.width]) for r in range(b.rows))
    # The advance to the nearest whole pixel, halves up.
    return (math.floor(slot.advance.x / 64 + 0.5), slot.bitmap_left, slot.bitmap_top, b.width, b.rows, pixels)


def read_atlas(data):
    """The strikes of an atlas file as the page reads it (make_label_glyphs.py describes its layout), each glyph as
    [code, advance, left, top, width, height, coverage]."""
    if data[:4] != b"ZLG1":
        raise ValueError("not a glyph atlas")
    (count,), at, strikes = struct.unpack_from("<H", data, 4), 6, []
    for _ in range(count):
        family = data[at + 1:at + 1 + data[at]].decode("ascii")
        at += 1 + data[at]
        bold, size, ascent, descent, glyph_count = struct.unpack_from("<BBBBH", data, at)
        at += 6
        glyphs = []
        for _ in range(glyph_count):
            code, advance, left, top, width, height, offset = struct.unpack_from("<HBbbBBI", data, at)
            at += 11
            glyphs.append([code, advance, left, top, width, height, offset])
        strikes.append({"family": family, "bold": bool(bold), "size": size, "ascent": ascent, "descent": descent,
                        "glyphs": glyphs})
    return strikes, at


class LabelGlyphs(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(ATLAS, "rb") as f:
            cls.data = f.read()
        strikes, cls.header_end = read_atlas(cls.data)
        cls.atlas = {"strikes": strikes}

    def strike(self, bold, size):
        found = [s for s in self.atlas["strikes"] if s["bold"] == bold and s["size"] == size and s["family"] == "Arial"]
        self.assertEqual(len(found), 1, f"one strike of Arial {'bold' if bold else 'regular'} {size} px")
        return found[0]

    def test_strikes_hold_each_printable_latin1_character_packed_end_to_end(self):
        self.assertEqual(len(self.atlas["strikes"]), len(STRIKES))
        for bold, size, _, _ in STRIKES:
            with self.subTest(bold=bold, size=size):
                self.assertEqual([g[0] for g in self.strike(bold, size)["glyphs"]], PRINTABLE_LATIN1)
        offset = self.header_end
        for s in self.atlas["strikes"]:
            for code, _, _, _, width, height, start in s["glyphs"]:
                self.assertEqual(start, offset, f"U+{code:04X} of {s['size']} px starts where the glyph before it ends")
                offset += width * height
        self.assertEqual(offset, len(self.data), "the file ends with the last glyph's coverage")

    def test_line_metrics_are_the_desktops(self):
        for bold, size, ascent, descent in STRIKES:
            with self.subTest(bold=bold, size=size):
                s = self.strike(bold, size)
                self.assertEqual((s["ascent"], s["descent"]), (ascent, descent))

    def test_every_glyph_is_freetypes_with_slight_hinting_in_grey_levels(self):
        flags = freetype.FT_LOAD_DEFAULT | freetype.FT_LOAD_TARGET_LIGHT
        for bold, size, _, _ in STRIKES:
            s = self.strike(bold, size)
            coverage = self.data
            for code, advance, left, top, width, height, start in s["glyphs"]:
                with self.subTest(bold=bold, size=size, character=f"U+{code:04X}"):
                    expected = freetype_glyph(BOLD if bold else REGULAR, size, code, flags)
                    self.assertEqual((advance, left, top, width, height), expected[:5])
                    self.assertEqual(coverage[start:start + width * height], expected[5])

    def test_the_hinting_shows_in_the_atlas(self):
        # The tops and bottoms of round letters sit on pixel rows only with the desktop's hinting: an atlas made
        # without it differs there (and would differ from the desktop).
        unhinted = freetype.FT_LOAD_DEFAULT | freetype.FT_LOAD_NO_HINTING
        for bold, size, _, _ in STRIKES:
            s = self.strike(bold, size)
            coverage = self.data
            glyphs = {g[0]: g for g in s["glyphs"]}
            for letter in "OCS":
                with self.subTest(bold=bold, size=size, letter=letter):
                    _, _, _, _, width, height, start = glyphs[ord(letter)]
                    plain = freetype_glyph(BOLD if bold else REGULAR, size, ord(letter), unhinted)
                    self.assertNotEqual(coverage[start:start + width * height], plain[5])


if __name__ == "__main__":
    if len(sys.argv) != 4:
        raise SystemExit("usage: label_glyphs_test.py ATLAS.bin REGULAR.ttf BOLD.ttf")
    ATLAS, REGULAR, BOLD = sys.argv[1:4]
    unittest.main(argv=sys.argv[:1])
