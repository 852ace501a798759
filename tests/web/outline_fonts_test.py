#!/usr/bin/python3
"""The outline face's web fonts the page ships (make_outline_fonts.py) against Liberation Sans's own files and
page.css: each face's Latin file holds exactly the characters of its unicode-range, with the face's own glyphs
(outlines, hinting instructions, advances), font programs, metrics and kerning; the whole file is the face
unchanged; the whole file's unicode-range is every other character of the face; every character of the program's
texts is in the Latin file.

    outline_fonts_test.py APP_FOLDER PAGE_CSS REGULAR.ttf BOLD.ttf RESOURCE_FILE...
"""
import os
import re
import sys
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
    def test_each_face_a_latin_file_and_the_whole_face_with_local_first(self):
        faces = css_faces(CSS)
        self.assertEqual(len(faces), 4, 'the ZeltaSans faces of page.css')
        for weight, style in (('normal', 'Regular'), ('bold', 'Bold')):
            sources = sorted(src for face_weight, src, _ in faces if face_weight == weight)
            self.assertEqual(len(sources), 2, 'the %s faces' % weight)
            for src in sources:
                self.assertTrue(src.startswith("local('Liberation Sans"), 'the installed face first: ' + src)
            self.assertTrue(sources[0].endswith("url('LiberationSans-%s-Latin.woff2') format('woff2')" % style)
                            or sources[1].endswith("url('LiberationSans-%s-Latin.woff2') format('woff2')" % style),
                            'the %s Latin file: %s' % (weight, sources))
            self.assertTrue(any(src.endswith("url('LiberationSans-%s.woff2') format('woff2')" % style)
                                for src in sources), 'the %s whole file: %s' % (weight, sources))

    def test_the_ranges_are_the_files_characters(self):
        for weight, src, characters in css_faces(CSS):
            style = 'Bold' if weight == 'bold' else 'Regular'
            face = set(FACES[style].getBestCmap())
            latin = [c for w, s, c in css_faces(CSS) if w == weight and '-Latin.woff2' in s][0]
            if '-Latin.woff2' in src:
                with TTFont(os.path.join(APP, 'LiberationSans-%s-Latin.woff2' % style)) as font:
                    self.assertEqual(sorted(set(font.getBestCmap())), sorted(characters),
                                     'the %s Latin file\'s characters and its unicode-range' % weight)
            else:
                self.assertEqual(sorted(characters), sorted(face - latin),
                                 'the %s whole file\'s unicode-range: every other character of the face' % weight)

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
        latin = [c for w, s, c in css_faces(CSS) if '-Latin.woff2' in s]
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
