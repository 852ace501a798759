#!/usr/bin/python3
"""Makes the web page's dialog fonts from the classic dialog face's bitmap strikes (Debian's fonts-wine).

Browsers draw nothing with a face that has only bitmap strikes, so each strike becomes a web font of its own whose
outlines are the strike's pixels, as squares on the pixel grid: 64 font units to a pixel, an em as high as the strike,
the strike's advances, ascent and descent. Drawn at the strike's pixel size (or any whole multiple of it), every
pixel of a glyph covers whole device pixels, so the page shows the strike's own pixels, unsmoothed.

Beside each strike, its bold as the desktop's font rasteriser makes it from the regular face (the face has no bold):
every row widened by one pixel to the right, the advance one pixel wider.

Usage: make_dialog_fonts.py FACE.ttf OUTPUT_FOLDER   (run with Debian's python3-fontforge)
Writes ZeltaDialog-<pixels>.woff2 and ZeltaDialog-<pixels>-Bold.woff2 for every strike of the face.
"""
import os
import sys
import tempfile

import fontforge

UnitsPerPixel = 64


class Glyph:
    def __init__(self, code, advance, width, height, left, bottom, rows):
        self.code = code
        self.advance = advance
        self.width = width
        self.height = height
        self.left = left
        self.bottom = bottom
        self.rows = rows  # top row first; each row a list of booleans, width long


class Strike:
    def __init__(self, pixels, ascent, descent, glyphs, copyright_text):
        self.pixels = pixels
        self.ascent = ascent
        self.descent = descent
        self.glyphs = glyphs
        self.copyright = copyright_text


def read_bdf(path):
    """A strike written by fontforge as BDF: its size, ascent, descent and glyphs."""
    properties = {}
    glyphs = []
    with open(path, encoding='latin-1') as source:
        lines = iter(source.read().splitlines())
    for line in lines:
        words = line.split()
        if not words:
            continue
        if words[0] in ('PIXEL_SIZE', 'FONT_ASCENT', 'FONT_DESCENT'):
            properties[words[0]] = int(words[1])
        elif words[0] == 'COPYRIGHT':
            properties['COPYRIGHT'] = line.split(None, 1)[1].strip('"')
        elif words[0] == 'STARTCHAR':
            code = advance = None
            box = None
            rows = []
            for line in lines:
                words = line.split()
                if words[0] == 'ENCODING':
                    code = int(words[1])
                elif words[0] == 'DWIDTH':
                    advance = int(words[1])
                elif words[0] == 'BBX':
                    box = [int(w) for w in words[1:5]]
                elif words[0] == 'BITMAP':
                    for _ in range(box[1]):
                        bits = int(next(lines), 16)
                        bit_count = ((box[0] + 7) // 8) * 8
                        rows.append([bool(bits >> (bit_count - 1 - x) & 1) for x in range(box[0])])
                elif words[0] == 'ENDCHAR':
                    break
            if code is None or advance is None or box is None:
                raise ValueError('%s: a glyph without encoding, advance or box' % path)
            if code >= 0:
                glyphs.append(Glyph(code, advance, box[0], box[1], box[2], box[3], rows))
    for key in ('PIXEL_SIZE', 'FONT_ASCENT', 'FONT_DESCENT'):
        if key not in properties:
            raise ValueError('%s: no %s' % (path, key))
    return Strike(properties['PIXEL_SIZE'], properties['FONT_ASCENT'], properties['FONT_DESCENT'], glyphs,
                  properties.get('COPYRIGHT', ''))


def strikes_of(face_path, work_folder):
    face = fontforge.open(face_path)
    if not face.bitmapSizes:
        raise ValueError('%s has no bitmap strikes' % face_path)
    sizes = list(face.bitmapSizes)
    face.generate(os.path.join(work_folder, 'strike.'), bitmap_type='bdf')
    face.close()
    strikes = []
    for pixels in sizes:
        path = os.path.join(work_folder, 'strike-%d.bdf' % pixels)
        if not os.path.exists(path):
            raise ValueError('fontforge wrote no strike of %d pixels from %s' % (pixels, face_path))
        strikes.append(read_bdf(path))
    return strikes


def emboldened(glyph):
    """The glyph as the desktop's rasteriser emboldens a bitmap: each pixel also set one pixel to its right."""
    rows = []
    for row in glyph.rows:
        wide = row + [False]
        rows.append([wide[x] or (x > 0 and wide[x - 1]) for x in range(len(wide))])
    return Glyph(glyph.code, glyph.advance + 1, glyph.width + 1, glyph.height, glyph.left, glyph.bottom, rows)


def draw(glyph, target):
    """The glyph's pixels as rectangles, one for each run of set pixels in a row, clockwise."""
    pen = target.glyphPen()
    u = UnitsPerPixel
    for index, row in enumerate(glyph.rows):
        top = (glyph.bottom + glyph.height - index) * u
        bottom = top - u
        x = 0
        while x < len(row):
            if not row[x]:
                x += 1
                continue
            start = x
            while x < len(row) and row[x]:
                x += 1
            left, right = (glyph.left + start) * u, (glyph.left + x) * u
            pen.moveTo((left, bottom))
            pen.lineTo((left, top))
            pen.lineTo((right, top))
            pen.lineTo((right, bottom))
            pen.closePath()
    pen = None
    target.width = glyph.advance * u


def write_font(strike, bold, path):
    u = UnitsPerPixel
    font = fontforge.font()
    style = 'Bold' if bold else 'Regular'
    font.familyname = 'ZeltaDialog%d' % strike.pixels
    font.fontname = 'ZeltaDialog%d-%s' % (strike.pixels, style)
    font.fullname = 'ZeltaDialog %d %s' % (strike.pixels, style)
    font.copyright = strike.copyright
    font.weight = style
    font.os2_weight = 700 if bold else 400
    font.encoding = 'UnicodeFull'
    font.em = (strike.ascent + strike.descent) * u
    font.ascent = strike.ascent * u
    font.descent = strike.descent * u
    for name in ('os2_winascent', 'os2_typoascent', 'hhea_ascent'):
        setattr(font, name, strike.ascent * u)
    for name in ('os2_windescent',):
        setattr(font, name, strike.descent * u)
    for name in ('os2_typodescent', 'hhea_descent'):
        setattr(font, name, -strike.descent * u)
    for name in ('os2_winascent_add', 'os2_windescent_add', 'os2_typoascent_add', 'os2_typodescent_add',
                 'hhea_ascent_add', 'hhea_descent_add'):
        setattr(font, name, False)
    font.os2_typolinegap = 0
    font.hhea_linegap = 0
    font.os2_use_typo_metrics = True
    for glyph in strike.glyphs:
        draw(emboldened(glyph) if bold else glyph, font.createChar(glyph.code))
    font.generate(path, flags=('omit-instructions', 'no-hints', 'no-flex'))
    font.close()


def main(arguments):
    if len(arguments) != 3:
        sys.stderr.write('usage: %s FACE.ttf OUTPUT_FOLDER\n' % arguments[0])
        return 2
    face_path, output = arguments[1], arguments[2]
    os.makedirs(output, exist_ok=True)
    with tempfile.TemporaryDirectory() as work_folder:
        for strike in strikes_of(face_path, work_folder):
            for bold in (False, True):
                name = 'ZeltaDialog-%d%s.woff2' % (strike.pixels, '-Bold' if bold else '')
                write_font(strike, bold, os.path.join(output, name))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
