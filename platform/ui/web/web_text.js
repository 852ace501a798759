// The web backend's fonts and text measures: the component layer's faces on the page's fonts (page.js loads the
// first window's before the program starts, loadLaterFonts the others after its first frame), the dialog face's
// strikes as the desktop picks them, the line height as the desktop's rasteriser rounds it, and wrapped extents.

(function (D) {
    'use strict';

    var measureContext = null;

    // The classic dialog face is a set of bitmap strikes; the page has each strike as a web font of its own whose
    // outlines are the strike's pixels (ZeltaDialog13 and so on, its em as high as the strike's line). A text height
    // takes the strike the desktop's font matching takes for it, the nearest one, drawn at the strike's own size
    // when it is within a fifth of it (as the desktop draws it unscaled); further off, the strike scaled. Above the
    // largest strike and its fifth, the outline face stands in, as on the desktop.
    var DialogStrikes = [13, 16, 20];
    var OutlineFamily = 'ZeltaSans, "Liberation Sans", Arial, sans-serif';
    // The outline face at the sizes the about window's labels use, with its advances in whole pixels and unkerned,
    // as the desktop's rasteriser draws it (make_whole_pixel_fonts.py): regular at 11 pixels, bold at 19 and 21.
    var WholePixelSizes = { regular: [11], bold: [19, 21] };

    // The whole-pixel faces are the about window's alone, so the page does not hold up the start for them: they are
    // asked for once the first window's frame has been drawn, and the windows put off until then are built when
    // they are in (web_startup.js). A label placed while they were still on their way (its window shown at once)
    // is placed again when they arrive. A failed load is reported; the outline face then stands in.
    var laterFontsLoading = null;

    function loadLaterFonts() {
        if (laterFontsLoading)
            return laterFontsLoading;
        var fonts = [];
        WholePixelSizes.regular.forEach(function (size) { fonts.push(size + 'px ZeltaSansWhole' + size); });
        WholePixelSizes.bold.forEach(function (size) { fonts.push('bold ' + size + 'px ZeltaSansWhole' + size); });
        var loads = document.fonts && document.fonts.load ? fonts.map(function (font) {
            return document.fonts.load(font);
        }) : [];
        laterFontsLoading = Promise.all(loads).catch(function (error) {
            console.error('ktr-zelta: the about window\'s fonts did not load: ' + error);
        }).then(function () {
            textHeights = {};
            D.placeLabelsAgain(function (font) { return font.name === 'Arial' && !!wholePixelFamily(font.height,
                font.bold); });
        });
        return laterFontsLoading;
    }

    function wholePixelFamily(height, bold) {
        var sizes = bold ? WholePixelSizes.bold : WholePixelSizes.regular;
        return sizes.indexOf(height) >= 0 ? 'ZeltaSansWhole' + height + ', ' + OutlineFamily : null;
    }

    function dialogStrike(height) {
        var largest = DialogStrikes[DialogStrikes.length - 1];
        if (height > largest + Math.floor(largest / 5))
            return null;
        var nearest = DialogStrikes[0];
        DialogStrikes.forEach(function (strike) {
            if (Math.abs(strike - height) < Math.abs(nearest - height))
                nearest = strike;
        });
        var factor = height / nearest;
        return { family: 'ZeltaDialog' + nearest + ', ' + OutlineFamily,
                 size: factor > 0.8 && factor < 1.2 ? nearest : height };
    }

    // The families of the component layer's fonts on the page (index.html loads them before the program starts).
    function family(name) {
        return name === 'MS Sans Serif' || name === 'Arial' ? OutlineFamily : '"' + name + '", ZeltaSans, sans-serif';
    }

    function cssFont(name, height, bold) {
        var strike = name === 'MS Sans Serif' ? dialogStrike(height) : null;
        if (strike)
            return (bold ? 'bold ' : '') + strike.size + 'px ' + strike.family;
        var whole = name === 'Arial' ? wholePixelFamily(height, bold) : null;
        if (whole)
            return (bold ? 'bold ' : '') + height + 'px ' + whole;
        return (bold ? 'bold ' : '') + height + 'px ' + family(name);
    }

    function context() {
        if (!measureContext)
            measureContext = document.createElement('canvas').getContext('2d');
        return measureContext;
    }

    // The line height of a font: its ascent and its descent, each rounded up to whole pixels, as the desktop's font
    // rasteriser rounds them (Liberation Sans at 11 pixels: 10 + 3). The browser rounds the metrics it reports, so
    // they are read at a hundred times the size; once for each font (the page's fonts do not change once loaded; the
    // heights are read again after the later fonts have arrived).
    var textHeights = {};

    function textHeight(name, height, bold) {
        var key = name + '/' + height + '/' + (bold ? 'bold' : '');
        if (!(key in textHeights))
            textHeights[key] = measureTextHeight(name, height, bold);
        return textHeights[key];
    }

    function measureTextHeight(name, height, bold) {
        // A dialog strike's line is its em.
        var strike = name === 'MS Sans Serif' ? dialogStrike(height) : null;
        if (strike)
            return strike.size;
        var c = context();
        c.font = cssFont(name, height * 100, bold);
        var m = c.measureText('Ág');
        var ascent = m.fontBoundingBoxAscent / 100, descent = m.fontBoundingBoxDescent / 100;
        return Math.ceil(ascent - 0.005) + Math.ceil(descent - 0.005);
    }

    // Width and height of a text; with maxWidth > 0 each line is wrapped at word boundaries to fit.
    function measureText(name, height, bold, text, maxWidth) {
        var c = context();
        c.font = cssFont(name, height, bold);
        var lines = wrapLines(c, text, maxWidth);
        var width = 0;
        lines.forEach(function (line) { width = Math.max(width, Math.ceil(c.measureText(line).width)); });
        return { width: width, height: lines.length * textHeight(name, height, bold), lines: lines };
    }

    function wrapLines(c, text, maxWidth) {
        var lines = text.split('\n');
        // A final line break ends the last line; it starts no new one.
        if (lines.length > 1 && lines[lines.length - 1] === '')
            lines.pop();
        if (!(maxWidth > 0))
            return lines;
        var wrapped = [];
        lines.forEach(function (line) {
            var words = line.split(' ');
            var current = '';
            words.forEach(function (word) {
                var candidate = current === '' ? word : current + ' ' + word;
                if (current !== '' && c.measureText(candidate).width > maxWidth) {
                    wrapped.push(current);
                    current = word;
                } else {
                    current = candidate;
                }
            });
            wrapped.push(current);
        });
        return wrapped;
    }


    D.family = family;
    D.dialogStrike = dialogStrike;
    D.cssFont = cssFont;
    D.context = context;
    D.textHeight = textHeight;
    D.measureText = measureText;
    D.loadLaterFonts = loadLaterFonts;
    D.wrapLines = wrapLines;
})(ZeltaDesktop);
