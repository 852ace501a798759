// The web backend's pictures: each picture pixel written into a canvas over exactly the device pixels of one CSS
// pixel, without smoothing, again whenever the device pixel ratio changes; the small patterns of the title-bar
// boxes, the stop icon, and the program icon (in title bars and as the page's icon).

(function (D) {
    'use strict';

    D.pictures = []; // the picture controls, redrawn when the device pixels change
    D.icons = []; // the program icon's true-colour images: { width, height, rgba }

    function iconOfSize(size) {
        var best = null;
        D.icons.forEach(function (icon) {
            if (!best || Math.abs(icon.width - size) < Math.abs(best.width - size))
                best = icon;
        });
        return best;
    }

    function drawRgba(canvas, icon) {
        var scale = window.devicePixelRatio || 1;
        canvas.style.width = icon.width + 'px';
        canvas.style.height = icon.height + 'px';
        canvas.width = Math.round(icon.width * scale);
        canvas.height = Math.round(icon.height * scale);
        var source = document.createElement('canvas');
        source.width = icon.width;
        source.height = icon.height;
        source.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(icon.rgba), icon.width,
            icon.height), 0, 0);
        var g = canvas.getContext('2d');
        g.imageSmoothingEnabled = false;
        g.drawImage(source, 0, 0, canvas.width, canvas.height);
    }

    // The program icon: in the title bars that show one, and as the page's own icon (the largest image), made once
    // after the next frame (encoding it costs more than the start-up should wait for).
    var pageIconPending = false;

    function setApplicationIcon(images) {
        D.icons = images;
        D.objects.forEach(function (o) {
            if (o && o.kind === 'form')
                D.drawTitleIcon(o);
        });
        if (pageIconPending)
            return;
        pageIconPending = true;
        D.afterPaint(function () {
            pageIconPending = false;
            setPageIcon();
        });
    }

    function setPageIcon() {
        var largest = iconOfSize(256);
        if (!largest)
            return;
        var canvas = document.createElement('canvas');
        canvas.width = largest.width;
        canvas.height = largest.height;
        canvas.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(largest.rgba), largest.width,
            largest.height), 0, 0);
        var link = document.querySelector('link[rel="icon"]') || D.element('link', '', document.head);
        link.rel = 'icon';
        link.type = 'image/png';
        link.href = canvas.toDataURL('image/png');
    }

    // The picture's pixels (RGB rows, top-down) are kept and drawn unscaled: each pixel of the picture covers
    // exactly the device pixels of one CSS pixel, with no smoothing.
    function setPicture(id, rgb, width, height, centre) {
        var c = D.objects[id];
        c.picture = rgb ? { rgb: rgb, width: width, height: height } : null;
        c.centre = centre;
        drawPicture(c);
    }

    // Which picture pixel covers each device pixel along one axis: picture pixel i (placed at offset + i CSS
    // pixels) covers the device pixels from round((offset + i) * scale) up to round((offset + i + 1) * scale); -1
    // where none does.
    function deviceMap(devicePixels, offset, count, scale) {
        var map = new Int32Array(devicePixels).fill(-1);
        for (var i = 0; i < count; ++i) {
            var from = Math.max(0, Math.round((offset + i) * scale));
            var to = Math.min(devicePixels, Math.round((offset + i + 1) * scale));
            for (var d = from; d < to; ++d)
                map[d] = i;
        }
        return map;
    }

    // The canvas at the device pixels of the control's size; true when it changed (which also cleared it).
    function sizeCanvas(c) {
        var canvas = c.element;
        var scale = window.devicePixelRatio || 1;
        var width = Math.max(1, Math.round(c.width * scale)), height = Math.max(1, Math.round(c.height * scale));
        if (canvas.width === width && canvas.height === height)
            return false;
        canvas.width = width;
        canvas.height = height;
        return true;
    }

    // A new size: a canvas with a picture is drawn again (before the next frame).
    function resizePicture(c) {
        if (c.pending || c.picture)
            drawPicture(c);
        else
            sizeCanvas(c);
    }

    // A picture shown, or the window of pictures: those that changed while hidden and have not been drawn since are
    // drawn before the next frame.
    function showPicture(c) {
        if (c.pending)
            drawBeforeNextFrame();
    }

    function showPicturesOf(form) {
        form.controls.forEach(function (c) {
            if (c.kind === 'image')
                showPicture(c);
        });
        pendingPatterns.forEach(function (canvas) {
            if (form.root.contains(canvas))
                paintPattern(canvas);
        });
    }

    // Pictures are drawn when the page is about to paint its next frame, once each however often the program set
    // them, and only those shown then (in a shown window); the hidden ones after that frame, when the page is idle,
    // so that neither the start-up nor showing them later waits for them (most of the board's markers start hidden,
    // and so do the windows other than the board).
    var framePending = false, idlePending = false;

    function drawBeforeNextFrame() {
        if (framePending)
            return;
        framePending = true;
        requestAnimationFrame(function () {
            framePending = false;
            D.pictures.forEach(function (c) {
                if (c.pending && c.visible && c.form.shown)
                    drawPicture(c, true);
            });
            if (D.pictures.some(function (c) { return c.pending; }))
                drawWhenIdle();
        });
    }

    function drawWhenIdle() {
        if (idlePending)
            return;
        idlePending = true;
        D.afterPaint(function () {
            var idle = window.requestIdleCallback || function (callback) { setTimeout(callback, 0); };
            idle(function () {
                idlePending = false;
                D.pictures.forEach(function (c) {
                    if (c.pending)
                        drawPicture(c, true);
                });
                pendingPatterns.forEach(paintPattern);
            });
        });
    }

    // The whole canvas is written at once (one putImageData), each device pixel from the picture pixel that covers
    // it; the rest stays transparent. A canvas without a picture needs no drawing context: resizing clears it. Unless
    // now is asked for, the picture is drawn before the next frame (above).
    function drawPicture(c, now) {
        c.pending = !now;
        if (c.pending) {
            drawBeforeNextFrame();
            return;
        }
        var canvas = c.element;
        var scale = window.devicePixelRatio || 1;
        var resized = sizeCanvas(c);
        if (!c.picture) {
            if (!resized && c.drawn)
                canvas.width = canvas.width; // clears it
            c.drawn = false;
            return;
        }
        var p = c.picture;
        var left = c.centre ? Math.floor((c.width - p.width) / 2) : 0;
        var top = c.centre ? Math.floor((c.height - p.height) / 2) : 0;
        var columns = deviceMap(canvas.width, left, p.width, scale);
        var rows = deviceMap(canvas.height, top, p.height, scale);
        var image = new ImageData(canvas.width, canvas.height);
        var data = image.data;
        for (var y = 0, k = 0; y < canvas.height; ++y) {
            var row = rows[y];
            if (row < 0) {
                k += canvas.width * 4;
                continue;
            }
            for (var x = 0; x < canvas.width; ++x, k += 4) {
                var column = columns[x];
                if (column < 0)
                    continue;
                var j = (row * p.width + column) * 3;
                data[k] = p.rgb[j];
                data[k + 1] = p.rgb[j + 1];
                data[k + 2] = p.rgb[j + 2];
                data[k + 3] = 255;
            }
        }
        canvas.getContext('2d').putImageData(image, 0, 0);
        c.drawn = true;
        c.drawnWidth = c.width;
        c.drawnHeight = c.height;
    }

    // A title-bar pattern: its canvas sized now; drawn now in a shown window, else when its window is shown or the
    // page is idle, whichever comes first.
    var pendingPatterns = new Set();

    function drawPattern(canvas, rows, colours) {
        var scale = window.devicePixelRatio || 1;
        var width = rows[0].length, height = rows.length;
        canvas.style.width = width + 'px';
        canvas.style.height = height + 'px';
        canvas.width = Math.round(width * scale);
        canvas.height = Math.round(height * scale);
        canvas.zeltaPattern = { rows: rows, colours: colours };
        var root = canvas.closest('.zw-window');
        if (root && root.style.display === 'none') {
            pendingPatterns.add(canvas);
            drawWhenIdle();
            return;
        }
        paintPattern(canvas);
    }

    function paintPattern(canvas) {
        pendingPatterns.delete(canvas);
        var rows = canvas.zeltaPattern.rows, colours = canvas.zeltaPattern.colours;
        var scale = window.devicePixelRatio || 1;
        var columns = deviceMap(canvas.width, 0, rows[0].length, scale);
        var lines = deviceMap(canvas.height, 0, rows.length, scale);
        var image = new ImageData(canvas.width, canvas.height);
        for (var y = 0, k = 0; y < canvas.height; ++y)
            for (var x = 0; x < canvas.width; ++x, k += 4) {
                var rgb = colours[rows[lines[y]][columns[x]]];
                if (!rgb)
                    continue;
                image.data[k] = rgb[0];
                image.data[k + 1] = rgb[1];
                image.data[k + 2] = rgb[2];
                image.data[k + 3] = 255;
            }
        canvas.getContext('2d').putImageData(image, 0, 0);
    }

    function drawStopIcon(canvas) {
        // The classic stop icon: a red disc with a dark rim and a white diagonal cross.
        var scale = window.devicePixelRatio || 1;
        canvas.style.width = '32px';
        canvas.style.height = '32px';
        canvas.width = Math.round(32 * scale);
        canvas.height = Math.round(32 * scale);
        var g = canvas.getContext('2d');
        g.scale(scale, scale);
        g.fillStyle = '#800000';
        g.beginPath();
        g.arc(16, 16, 15, 0, 2 * Math.PI);
        g.fill();
        g.fillStyle = '#ff0000';
        g.beginPath();
        g.arc(16, 16, 14, 0, 2 * Math.PI);
        g.fill();
        g.strokeStyle = '#ffffff';
        g.lineWidth = 3;
        g.lineCap = 'round';
        g.beginPath();
        g.moveTo(10.5, 10.5);
        g.lineTo(21.5, 21.5);
        g.moveTo(21.5, 10.5);
        g.lineTo(10.5, 21.5);
        g.stroke();
    }

    function redrawPictures() {
        D.pictures.forEach(function (c) { drawPicture(c, true); });
        document.querySelectorAll('canvas.zw-closeglyph').forEach(function (canvas) {
            drawPattern(canvas, canvas.zeltaPattern.rows, canvas.zeltaPattern.colours);
        });
        document.querySelectorAll('canvas.zw-stopicon').forEach(drawStopIcon);
        D.objects.forEach(function (o) {
            if (o && o.kind === 'form')
                D.drawTitleIcon(o);
        });
        watchDevicePixels();
    }

    // Redraws the pictures whenever the device pixel ratio changes (zoom, another monitor).
    var resolutionQuery = null;

    function watchDevicePixels() {
        if (resolutionQuery)
            resolutionQuery.removeEventListener('change', redrawPictures);
        resolutionQuery = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
        resolutionQuery.addEventListener('change', redrawPictures);
    }

    function stopWatchingDevicePixels() {
        if (resolutionQuery)
            resolutionQuery.removeEventListener('change', redrawPictures);
        resolutionQuery = null;
    }

    function addIconImage(image) {
        setApplicationIcon(D.icons.concat([image]));
    }


    D.iconOfSize = iconOfSize;
    D.drawRgba = drawRgba;
    D.setApplicationIcon = setApplicationIcon;
    D.setPicture = setPicture;
    D.drawPicture = drawPicture;
    D.resizePicture = resizePicture;
    D.showPicture = showPicture;
    D.showPicturesOf = showPicturesOf;
    D.drawPattern = drawPattern;
    D.drawStopIcon = drawStopIcon;
    D.redrawPictures = redrawPictures;
    D.watchDevicePixels = watchDevicePixels;
    D.stopWatchingDevicePixels = stopWatchingDevicePixels;
    D.addIconImage = addIconImage;
})(ZeltaDesktop);
