#!/usr/bin/python3
"""Makes the web page's outline face at the pixel sizes the about window's labels use, with whole-pixel advances.

The desktop's font rasteriser hints the outline face's advances to whole pixels and draws every glyph at a whole
pixel, without kerning; the browser places the same glyphs at fractional positions, kerned. Each variant here is the
face with every advance rounded to whole pixels at its size as the rasteriser rounds it (stored to the nearest font
unit: at most a two-hundredth of a pixel off), and no kerning: drawn at that size from a whole pixel, every glyph
starts on the pixel where the desktop draws it. The outlines stay the face's own; only Latin-1 is kept (the labels'
texts are Portuguese), and no hinting instructions (the browser draws the glyphs unhinted), for a small file.

Usage: make_whole_pixel_fonts.py REGULAR.ttf BOLD.ttf OUTPUT_FOLDER   (run with Debian's python3-fontforge)
Writes ZeltaSansWhole-<pixels>.woff2 for the regular sizes and ZeltaSansWhole-<pixels>-Bold.woff2 for the bold ones.
"""
import os
import sys

import fontforge

# The about window's labels: regular at 11 pixels, bold at 19 and 21.
Sizes = {False: (11,), True: (19, 21)}


def whole_pixels(width, pixels, em):
    """The advance as the rasteriser rounds it: scaled to 1/64 pixels first (halves up), then to whole pixels."""
    sixty_fourths = (width * pixels * 64 + em // 2) // em
    return (sixty_fourths + 32) // 64


def write_font(face_path, pixels, bold, path):
    font = fontforge.open(face_path)
    em = font.em
    # Latin-1 and the glyphs its accented letters are made of.
    kept = {glyph.glyphname for glyph in font.glyphs() if 0x20 <= glyph.unicode <= 0xff}
    kept |= {'.notdef'} | {name for kept_name in list(kept) for name, *_ in font[kept_name].references}
    for name in [glyph.glyphname for glyph in font.glyphs() if glyph.glyphname not in kept]:
        font.removeGlyph(name)
    for lookup in font.gpos_lookups:
        font.removeLookup(lookup)
    for glyph in font.glyphs():
        whole = whole_pixels(glyph.width, pixels, em)
        glyph.width = (whole * em * 2 + pixels) // (2 * pixels)
    style = 'Bold' if bold else 'Regular'
    font.familyname = 'ZeltaSansWhole%d' % pixels
    font.fontname = 'ZeltaSansWhole%d-%s' % (pixels, style)
    font.fullname = 'ZeltaSansWhole %d %s' % (pixels, style)
    font.generate(path, flags=('omit-instructions', 'no-hints', 'no-flex'))
    font.close()


def main(arguments):
    if len(arguments) != 4:
        sys.stderr.write('usage: %s REGULAR.ttf BOLD.ttf OUTPUT_FOLDER\n' % arguments[0])
        return 2
    faces = {False: arguments[1], True: arguments[2]}
    output = arguments[3]
    os.makedirs(output, exist_ok=True)
    for bold, sizes in Sizes.items():
        for pixels in sizes:
            name = 'ZeltaSansWhole-%d%s.woff2' % (pixels, '-Bold' if bold else '')
            write_font(faces[bold], pixels, bold, os.path.join(output, name))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
