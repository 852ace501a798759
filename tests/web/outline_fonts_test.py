#!/usr/bin/python3
"""The outline face's web fonts the page ships (make_outline_fonts.py) against Liberation Sans's own files and
page.css: each face's Latin file holds Latin-1 and Windows-1252, with the face's own glyphs (outlines, hinting
instructions, advances), font programs, metrics and kerning; the whole file is the face unchanged, its
unicode-range every other character of the face; the browser asks the installed face or the Latin file first for
every character but those the Latin file would draw with another glyph; every character of the program's texts is
in the Latin file.

    outline_fonts_test.py APP_FOLDER PAGE_CSS REGULAR.ttf BOLD.ttf RESOURCE_FILE...
"""
import os
import re
import sys
import unicodedata
import unittest

from fontTools.ttLib import TTFont

APP = CSS = None
FACES = {}
RESOURCES = []


def css_faces(css):
    """The ZeltaSans @font-face rules of a style sheet: (weight, sources, characters of the unicode-range)."""
    faces = []
    for body in re.findall(r'@font-face\s*{([^}]*)}', css):
        fields = dict((name.strip(), value.strip()) for name, value in
                      (field.split(':', 1) for field in body.split(';') if field.strip()))
        if fields.get('font-family') != 'ZeltaSans':
            continue
        characters = set()
        for part in fields['unicode-range'].split(','):
            bounds = [int(bound, 16) for bound in part.strip()[2:].split('-')]
            characters |= set(range(bounds[0], bounds[-1] + 1))
        faces.append((fields['font-weight'], ' '.join(fields['src'].split()), characters))
    return faces


def glyph_of(font, name):
    """A glyph as drawing and hinting it uses it: its contours' points and flags, or its components and their
    placement, its instructions and its advance."""
    glyph = font['glyf'][name]
    program = glyph.program.getBytecode() if hasattr(glyph, 'program') else b''
    if glyph.isComposite():
        shape = [(c.glyphName, c.x, c.y, c.flags, getattr(c, 'transform', None)) for c in glyph.components]
    elif glyph.numberOfContours:
        shape = (list(glyph.coordinates), list(glyph.flags), list(glyph.endPtsOfContours))
    else:
        shape = None
    return shape, program, font['hmtx'][name]


def kerning(font, names):
    pairs = {}
    for table in font['kern'].kernTables:
        pairs.update({pair: value for pair, value in table.kernTable.items() if pair[0] in names and pair[1] in names})
    return pairs


class OutlineFonts(unittest.TestCase):
    def test_each_face_the_installed_one_first_then_its_latin_file_then_the_whole_face(self):
        faces = css_faces(CSS)
        self.assertEqual(len(faces), 4, 'the ZeltaSans faces of page.css')
        for weight, style in (('normal', 'Regular'), ('bold', 'Bold')):
            sources = [src for face_weight, src, _ in faces if face_weight == weight]
            self.assertEqual(len(sources), 2, 'the %s faces' % weight)
            for src in sources:
                self.assertTrue(src.startswith("local('Liberation Sans"), 'the installed face first: ' + src)
            # The face declared last is the first one the browser asks for a character.
            self.assertTrue(sources[0].endswith("url('LiberationSans-%s.woff2') format('woff2')" % style),
                            'the %s whole face first in page.css: %s' % (weight, sources[0]))
            self.assertTrue(sources[1].endswith("url('LiberationSans-%s-Latin.woff2') format('woff2')" % style),
                            'the %s Latin file last in page.css: %s' % (weight, sources[1]))

    def test_the_ranges_send_each_character_to_a_file_with_its_own_glyph(self):
        windows = set(ord(c) for c in bytes(range(0x80, 0xa0)).decode('cp1252', errors='ignore'))
        expected_latin = set(range(0x20, 0x7f)) | set(range(0xa0, 0x100)) | windows
        for weight, style in (('normal', 'Regular'), ('bold', 'Bold')):
            (_, _, whole_range), (_, _, latin_range) = [face for face in css_faces(CSS) if face[0] == weight]
            cmap = FACES[style].getBestCmap()
            with TTFont(os.path.join(APP, 'LiberationSans-%s-Latin.woff2' % style)) as font:
                latin = set(font.getBestCmap())
            self.assertEqual(sorted(latin), sorted(expected_latin),
                             'the %s Latin file\'s characters: Latin-1 and Windows-1252' % weight)
            self.assertEqual(sorted(whole_range), sorted(set(cmap) - latin),
                             'the %s whole face\'s unicode-range: every other character of the face' % weight)
            self.assertTrue(latin <= latin_range, 'the %s Latin file\'s characters in its unicode-range' % weight)
            # Asked for a character it lacks, the Latin file would be drawn with the glyph of its canonical equal.
            for code in set(cmap) - latin:
                decomposition = unicodedata.decomposition(chr(code)).split()
                equal = int(decomposition[0], 16) if len(decomposition) == 1 and decomposition[0][0] != '<' else None
                if equal in latin and cmap[equal] != cmap[code]:
                    self.assertNotIn(code, latin_range, 'U+%04X, drawn as U+%04X by the %s Latin file' % (
                        code, equal, weight))
                else:
                    self.assertIn(code, latin_range, 'U+%04X asked of the %s Latin face first' % (code, weight))

    def test_the_latin_files_are_the_faces_own(self):
        for style, face in FACES.items():
            with TTFont(os.path.join(APP, 'LiberationSans-%s-Latin.woff2' % style)) as font:
                names = font.getGlyphOrder()
                self.assertGreater(len(names), 200, 'the glyphs of the %s Latin file' % style)
                for code, name in font.getBestCmap().items():
                    self.assertEqual(face.getBestCmap()[code], name, 'the %s glyph of U+%04X' % (style, code))
                for name in names:
                    self.assertEqual(glyph_of(font, name), glyph_of(face, name), '%s glyph %s' % (style, name))
                for tag in ('fpgm', 'prep', 'cvt ', 'gasp'):
                    self.assertEqual(font[tag].compile(font), face[tag].compile(face), '%s table %s' % (style, tag))
                for tag, fields in (('head', ('unitsPerEm', 'xMin', 'yMin', 'xMax', 'yMax', 'indexToLocFormat')),
                                    ('hhea', ('ascent', 'descent', 'lineGap')),
                                    ('OS/2', ('sTypoAscender', 'sTypoDescender', 'sTypoLineGap', 'usWinAscent',
                                              'usWinDescent', 'xAvgCharWidth', 'fsSelection', 'usWeightClass'))):
                    for field in fields:
                        self.assertEqual(getattr(font[tag], field), getattr(face[tag], field),
                                         '%s %s.%s' % (style, tag, field))
                kept = set(names)
                self.assertGreater(len(kerning(face, kept)), 50, 'the %s face\'s Latin kerning pairs' % style)
                self.assertEqual(kerning(font, kept), kerning(face, kept), 'the %s kerning pairs' % style)
                self.assertIn('GPOS', font, 'the %s Latin file\'s kerning for the browser' % style)

    def test_the_whole_files_are_the_faces_unchanged(self):
        for style, face in FACES.items():
            with TTFont(os.path.join(APP, 'LiberationSans-%s.woff2' % style)) as font:
                self.assertEqual(sorted(font.keys()), sorted(face.keys()), 'the %s whole file\'s tables' % style)
                self.assertEqual(font.getGlyphOrder(), face.getGlyphOrder(), 'the %s whole file\'s glyphs' % style)
                for tag in face.keys():
                    if tag in ('glyf', 'loca', 'GlyphOrder', 'head'):
                        continue
                    self.assertEqual(font[tag].compile(font), face[tag].compile(face), '%s table %s' % (style, tag))
                # WOFF2 marks a file whose tables it stored transformed (head's flag 11); the checksum follows.
                head, face_head = vars(font['head']).copy(), vars(face['head']).copy()
                for fields in (head, face_head):
                    fields['flags'] &= ~(1 << 11)
                    del fields['checkSumAdjustment']
                self.assertEqual(head, face_head, 'the %s whole file\'s head table' % style)
                for name in face.getGlyphOrder():
                    self.assertEqual(glyph_of(font, name), glyph_of(face, name), '%s glyph %s' % (style, name))

    def test_the_programs_texts_are_latin(self):
        latin = []
        for style in FACES:
            with TTFont(os.path.join(APP, 'LiberationSans-%s-Latin.woff2' % style)) as font:
                latin.append(set(font.getBestCmap()))
        for path in RESOURCES:
            with open(path, encoding='utf-8') as file:
                text = file.read()
            # A form's text may also give a character by its number (#233).
            text += ''.join(chr(int(n)) for n in re.findall(r'#(\d+)', text))
            for character in set(text) - set('\n\r\t'):
                for characters in latin:
                    self.assertIn(ord(character), characters, 'U+%04X of %s in the Latin files' % (
                        ord(character), os.path.basename(path)))


if __name__ == '__main__':
    if len(sys.argv) < 6:
        sys.exit('usage: outline_fonts_test.py APP_FOLDER PAGE_CSS REGULAR.ttf BOLD.ttf RESOURCE_FILE...')
    APP = sys.argv[1]
    with open(sys.argv[2], encoding='utf-8') as sheet:
        CSS = sheet.read()
    FACES = {'Regular': TTFont(sys.argv[3]), 'Bold': TTFont(sys.argv[4])}
    RESOURCES = sys.argv[5:]
    unittest.main(argv=sys.argv[:1])
