// The web backend's labels in the outline face drawn from the desktop's own glyph rasters: the page's build
// rasterises Liberation Sans at the sizes the program's "Arial" labels use, as the desktop's rasteriser does
// (make_label_glyphs.py, ZeltaLabelGlyphs.bin), and a label in one of them gets a canvas over its text with the
// glyphs' coverage blended as the desktop blends it, each pixel of it over exactly the device pixels of one CSS
// pixel. The label's text stays where it is, under the canvas, for a screen reader and for the page's measures.
// The atlas is fetched after the first frame is painted (the windows that use it start hidden) and read as it
// comes; a label is drawn when its window is shown, or at once in a shown window. Until the atlas is there, and for
// any label it cannot draw, the browser draws the text.

(function (D) {
    'use strict';

    var AtlasFile = 'ZeltaLabelGlyphs.bin';
    var strikes = null; // 'family/size/bold' -> { ascent, glyphs: Map code -> glyph, coverage: the file's bytes }
    var loading = false;
    var labels = new Set(); // the labels in an atlas face, drawn again once it is there

    D.labelGlyphs = { ready: false, failed: null };

    function key(name, height, bold) {
        return name + '/' + height + '/' + (bold ? 'bold' : 'regular');
    }

    // The strikes of the atlas file (its layout is make_label_glyphs.py's): each glyph's coverage stays in the
    // file's bytes, at its offset.
    function readAtlas(buffer) {
        var view = new DataView(buffer);
        var bytes = new Uint8Array(buffer);
        if (buffer.byteLength < 6 || String.fromCharCode(bytes[0], bytes[1], bytes[2], bytes[3]) !== 'ZLG1')
            throw new Error(AtlasFile + ' is not a glyph atlas');
        var read = new Map();
        var at = 6;
        for (var s = view.getUint16(4, true); s > 0; --s) {
            var family = String.fromCharCode.apply(null, bytes.subarray(at + 1, at + 1 + bytes[at]));
            at += 1 + bytes[at];
            var bold = bytes[at] === 1, size = bytes[at + 1], ascent = bytes[at + 2];
            var count = view.getUint16(at + 4, true);
            at += 6;
            var glyphs = new Map();
            for (var g = 0; g < count; ++g, at += 11) {
                var glyph = { advance: bytes[at + 2], left: view.getInt8(at + 3), top: view.getInt8(at + 4),
                    width: bytes[at + 5], height: bytes[at + 6], offset: view.getUint32(at + 7, true) };
                if (glyph.offset + glyph.width * glyph.height > bytes.length)
                    throw new Error(AtlasFile + ' ends inside the glyph of U+' + view.getUint16(at, true).toString(16));
                glyphs.set(view.getUint16(at, true), glyph);
            }
            read.set(key(family, size, bold), { ascent: ascent, glyphs: glyphs, coverage: bytes });
        }
        return read;
    }

    function load() {
        if (loading)
            return;
        loading = true;
        D.afterPaint(function () {
            fetch(AtlasFile).then(function (response) {
                if (!response.ok)
                    throw new Error(AtlasFile + ': ' + response.status + ' ' + response.statusText);
                return response.arrayBuffer();
            }).then(function (buffer) {
                strikes = readAtlas(buffer);
                D.labelGlyphs.ready = true;
                labels.forEach(drawWhenShown);
            }).catch(function (error) {
                // The browser's text stays; said where a developer looks.
                D.labelGlyphs.failed = String(error && error.message || error);
                console.error('the labels\' glyphs cannot be loaded: ' + D.labelGlyphs.failed);
            });
        });
    }

    // The strike a label's font is drawn with, or null.
    function strikeOf(c) {
        return strikes && c.font ? strikes.get(key(c.font.name, c.font.height, c.font.bold)) || null : null;
    }

    // The coverage of a line of text as the desktop's compositor gathers it: every glyph's coverage added into one
    // mask (saturating), the pen moving by the glyphs' whole-pixel advances; null when a character has no glyph.
    function lineMask(strike, text, width, height, penX) {
        var mask = new Uint8Array(width * height);
        var pen = penX;
        for (var i = 0; i < text.length; ++i) {
            var g = strike.glyphs.get(text.charCodeAt(i));
            if (!g)
                return null;
            for (var row = 0; row < g.height; ++row) {
                var y = strike.ascent - g.top + row;
                if (y < 0 || y >= height)
                    continue;
                for (var column = 0; column < g.width; ++column) {
                    var x = pen + g.left + column;
                    if (x < 0 || x >= width)
                        continue;
                    var m = y * width + x;
                    mask[m] = Math.min(255, mask[m] + strike.coverage[g.offset + row * g.width + column]);
                }
            }
            pen += g.advance;
        }
        return mask;
    }

    function textWidth(strike, text) {
        var width = 0;
        for (var i = 0; i < text.length; ++i) {
            var g = strike.glyphs.get(text.charCodeAt(i));
            if (!g)
                return null;
            width += g.advance;
        }
        return width;
    }

    // x * a / 255 in 8 bits, rounded as the desktop's compositor rounds it.
    function multiply(x, a) {
        var t = x * a + 0x80;
        return ((t >> 8) + t) >> 8;
    }

    // The text colour over the background through the coverage: source in mask, then over the destination.
    function blend(text, background, m) {
        return Math.min(255, multiply(text, m) + multiply(background, 255 - m));
    }

    // Where the label's line starts: as the desktop lays a single line out in a label (whole pixels, the odd pixel
    // of a centred line left over on the right).
    function lineStart(c, width) {
        if (c.alignment === 2)
            return Math.trunc((c.width - width) / 2);
        if (c.alignment === 1)
            return c.width - width;
        return 0;
    }

    // What the canvas can draw: an opaque, enabled label of one line in an atlas face, every character in it.
    function drawable(c) {
        var text = c.element.textContent;
        return c.font && c.fontRgb !== undefined && c.backgroundRgb !== undefined && !c.transparent && !c.wordWrap
            && c.enabled && text !== '' && text.indexOf('\n') < 0 && c.width > 0 && c.height > 0
            && !c.element.classList.contains('zw-sunken');
    }

    function removeCanvas(c) {
        if (c.glyphCanvas) {
            c.glyphCanvas.remove();
            c.glyphCanvas = null;
            c.element.style.overflow = '';
        }
    }

    function draw(c) {
        var strike = strikeOf(c);
        var width = strike && drawable(c) ? textWidth(strike, c.element.textContent) : null;
        var mask = width === null ? null
            : lineMask(strike, c.element.textContent, c.width, c.height, lineStart(c, width));
        if (!mask) {
            removeCanvas(c);
            return;
        }
        var image = new ImageData(c.width, c.height);
        var data = image.data;
        var text = [c.fontRgb >> 16 & 255, c.fontRgb >> 8 & 255, c.fontRgb & 255];
        var background = [c.backgroundRgb >> 16 & 255, c.backgroundRgb >> 8 & 255, c.backgroundRgb & 255];
        for (var i = 0, k = 0; i < mask.length; ++i, k += 4) {
            var m = mask[i];
            data[k] = blend(text[0], background[0], m);
            data[k + 1] = blend(text[1], background[1], m);
            data[k + 2] = blend(text[2], background[2], m);
            data[k + 3] = 255;
        }
        var canvas = c.glyphCanvas;
        if (!canvas) {
            canvas = document.createElement('canvas');
            canvas.setAttribute('aria-hidden', 'true');
            // One canvas pixel per CSS pixel, each over its device pixels unsmoothed.
            canvas.style.cssText = 'position:absolute;left:0;top:0;display:block;pointer-events:none;'
                + 'image-rendering:pixelated';
            c.glyphCanvas = canvas;
        }
        canvas.width = c.width;
        canvas.height = c.height;
        canvas.style.width = c.width + 'px';
        canvas.style.height = c.height + 'px';
        canvas.getContext('2d').putImageData(image, 0, 0);
        // The desktop clips a label's text to the label.
        c.element.style.overflow = 'hidden';
        if (canvas.parentNode !== c.element)
            c.element.appendChild(canvas);
    }

    // Drawn now in a shown window; in a hidden one when it is shown.
    function drawWhenShown(c) {
        c.glyphsPending = !c.form.shown;
        if (!c.glyphsPending)
            draw(c);
    }

    // A label's text, font, colours, alignment or size changed (its text set again takes the canvas away).
    function labelChanged(c) {
        if (!c.font || !c.font.name) {
            removeCanvas(c);
            return;
        }
        labels.add(c);
        if (!strikes) {
            removeCanvas(c);
            load();
            return;
        }
        drawWhenShown(c);
    }

    // A window shown: its labels that changed while it was hidden are drawn before it is painted.
    function showLabelsOf(form) {
        form.controls.forEach(function (c) {
            if (c.kind === 'label' && c.glyphsPending) {
                c.glyphsPending = false;
                draw(c);
            }
        });
    }

    function labelDestroyed(c) {
        labels.delete(c);
    }


    D.labelChanged = labelChanged;
    D.showLabelsOf = showLabelsOf;
    D.labelDestroyed = labelDestroyed;
})(ZeltaDesktop);
