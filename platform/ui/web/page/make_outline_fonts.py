#!/usr/bin/python3
"""Makes the page's outline face, Liberation Sans, into web fonts: each face as a small file of the Latin characters
the start-up needs, and whole, which the browser loads only when a text shows one of the face's other characters
(page.css gives each file its unicode-range).

The Latin file is the face's own tables cut to its characters: the glyphs' outlines and hinting instructions
unchanged, the font programs (fpgm, prep, cvt, gasp), the metrics and the kerning (kern and GPOS) of the glyphs
kept, a glyph that a kept one is made of kept too, so that its characters render exactly as with the whole face.
The whole face is the face's file unchanged in WOFF2's compression: the browser's hinting of a glyph looks at the
face's other characters too (the auto-hinter takes each script's zones from the face's letters of that script), so
a cut file of the other characters alone would draw some of them differently.

The Latin file holds Latin-1 (every text of the program is in it) and the other characters of the Windows Latin
code page (Windows-1252: the quotes, dashes, the euro sign; "Ÿ", the capital the fields turn "ÿ" into). Its glyphs
are hinted as in the whole face only while it holds no letters of other scripts (the browser's auto-hinter takes
each script's zones from the face's letters of that script).

Usage: make_outline_fonts.py REGULAR.ttf BOLD.ttf OUTPUT_FOLDER   (run with Debian's python3-fonttools and
python3-brotli)
Writes LiberationSans-Regular-Latin.woff2 and LiberationSans-Regular.woff2, and the same two of -Bold.
"""
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# The characters of the Latin file: Latin-1 and the rest of Windows-1252.
Latin = set(range(0x20, 0x7f)) | set(range(0xa0, 0x100)) | {
    0x152, 0x153, 0x160, 0x161, 0x178, 0x17d, 0x17e, 0x192, 0x2c6, 0x2dc, 0x2013, 0x2014, 0x2018, 0x2019, 0x201a,
    0x201c, 0x201d, 0x201e, 0x2020, 0x2021, 0x2022, 0x2026, 0x2030, 0x2039, 0x203a, 0x20ac, 0x2122}


def options():
    """Everything of the face that drawing a text uses is kept as it is."""
    kept = subset.Options()
    kept.flavor = 'woff2'
    kept.layout_features = ['*']
    kept.legacy_kern = True
    kept.hinting = True
    kept.notdef_outline = True
    kept.glyph_names = True
    kept.name_IDs = ['*']
    kept.name_languages = ['*']
    kept.name_legacy = True
    kept.prune_unicode_ranges = False
    kept.recalc_bounds = False
    kept.recalc_average_width = False
    kept.recalc_max_context = False
    # FFTM: the time fontforge wrote the face, nothing a text uses.
    kept.drop_tables = [table for table in kept.drop_tables if table not in ('kern', 'gasp')] + ['FFTM']
    return kept


def write_latin(face_path, characters, path):
    font = TTFont(face_path, recalcTimestamp=False, recalcBBoxes=False)
    cutter = subset.Subsetter(options())
    cutter.populate(unicodes=sorted(characters))
    cutter.subset(font)
    font.flavor = 'woff2'
    font.save(path)
    font.close()


def write_whole(face_path, path):
    font = TTFont(face_path, recalcTimestamp=False, recalcBBoxes=False)
    font.flavor = 'woff2'
    font.save(path)
    font.close()


def main(arguments):
    if len(arguments) != 4:
        sys.stderr.write('usage: %s REGULAR.ttf BOLD.ttf OUTPUT_FOLDER\n' % arguments[0])
        return 2
    output = arguments[3]
    os.makedirs(output, exist_ok=True)
    for style, face_path in (('Regular', arguments[1]), ('Bold', arguments[2])):
        with TTFont(face_path) as face:
            characters = set(face.getBestCmap())
        missing = sorted(Latin - characters)
        if missing:
            raise SystemExit('%s has no glyph for %s' % (face_path, ', '.join('U+%04X' % c for c in missing)))
        write_latin(face_path, Latin, os.path.join(output, 'LiberationSans-%s-Latin.woff2' % style))
        write_whole(face_path, os.path.join(output, 'LiberationSans-%s.woff2' % style))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
