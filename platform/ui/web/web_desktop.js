// The desktop of the web backend, run inside the program's module (emcc --pre-js): the page element that stands for
// the screen, the windows on it with the classic frame (title bar, caption, close box; moved by the title bar,
// resized by the frame when the window is sizeable), the controls as page elements, pictures on canvases at device
// pixels, the modal boxes, and the queue of neutral events that the program's event loop takes one by one
// (web_event_loop.cpp). The page passes the screen element as Module.zeltaScreen.

var ZeltaDesktop = (function () {
    'use strict';

    // The classic ("Windows Standard") scheme.
    var Face = '#c0c0c0';
    var Shadow = '#808080';
    var ActiveCaption = '#000080';
    var InactiveCaption = '#808080';
    // Frame thickness: a fixed dialog frame and a sizeable frame; the title bar and the line below it.
    var DialogFrame = 3;
    var SizeableFrame = 4;
    var CaptionHeight = 18;
    var CaptionGap = 1;
    // Stacking bands: ordinary windows, stay-on-top windows, the modal box above everything.
    var StayOnTopBand = 100000;
    var ModalBand = 200000;

    // Event types; the same numbers as WebEventType in web_event_loop.h.
    var EventType = {
        Clicked: 1, TextChanged: 2, FocusEntered: 3, CloseAsked: 4, BoundsChanged: 6, BoxDismissed: 7,
        SettingsChanged: 8, KeyPressed: 9, FocusWanted: 10,
    };
    // The keys the component layer has rules for, numbered as its TNavigationKey.
    var NavigationKeys = { Tab: 0, Enter: 1, Escape: 2, ArrowLeft: 3, ArrowUp: 4, ArrowRight: 5, ArrowDown: 6 };

    var screen = null;
    var objects = [null]; // id -> form, control or box
    var queue = [];
    var wake = null;
    var topZ = 1;
    var activeForm = null;
    var modalBox = null;
    var measureContext = null;
    var pictures = [];
    var icons = []; // the program icon's true-colour images: { width, height, rgba }
    var timings = { firstWindowShown: null, firstWindowPainted: null, boxShown: [] };

    function post(type, target, values, text) {
        queue.push({ type: type, target: target, values: values || [], text: text });
        if (wake) {
            var resume = wake;
            wake = null;
            resume();
        }
    }

    function nextEvent() {
        if (queue.length)
            return Promise.resolve(queue.shift());
        return new Promise(function (resolve) {
            wake = function () { resolve(queue.shift()); };
        });
    }

    function takeEvent() {
        return queue.length ? queue.shift() : null;
    }

    function register(object) {
        objects.push(object);
        object.id = objects.length - 1;
        return object.id;
    }

    function element(tag, className, parent) {
        var e = document.createElement(tag);
        if (className)
            e.className = className;
        if (parent)
            parent.appendChild(e);
        return e;
    }

    function colour(rgb) {
        return '#' + (rgb >>> 0).toString(16).padStart(6, '0');
    }

    // The families of the component layer's fonts on the page (index.html loads them before the program starts).
    function family(name) {
        return name === 'MS Sans Serif' || name === 'Arial' ? 'ZeltaSans, "Liberation Sans", Arial, sans-serif'
                                                             : '"' + name + '", ZeltaSans, sans-serif';
    }

    function cssFont(name, height, bold) {
        return (bold ? 'bold ' : '') + height + 'px ' + family(name);
    }

    function context() {
        if (!measureContext)
            measureContext = document.createElement('canvas').getContext('2d');
        return measureContext;
    }

    // The line height of a font: its ascent and its descent, each rounded up to whole pixels, as the desktop's font
    // rasteriser rounds them (Liberation Sans at 11 pixels: 10 + 3). The browser rounds the metrics it reports, so
    // they are read at a hundred times the size.
    function textHeight(name, height, bold) {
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
        var lines = wrapLines(c, text.replace(/\r/g, ''), maxWidth);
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

    function screenSize() {
        return { width: screen.clientWidth, height: screen.clientHeight };
    }

    // --- Windows -------------------------------------------------------------------------------------------------

    function frameOf(form) {
        return form.sizeable ? SizeableFrame : DialogFrame;
    }

    function createForm() {
        var form = { kind: 'form', caption: '', clientWidth: 100, clientHeight: 100, left: 0, top: 0,
            sizeable: true, closeBox: true, stayOnTop: false, shown: false, controls: [], focused: null,
            scrollWidth: 0, scrollHeight: 0 };
        var id = register(form);
        form.root = element('div', 'zw-window');
        form.root.dataset.zeltaForm = String(id);
        form.root.tabIndex = -1;
        form.root.style.display = 'none';
        form.titleBar = element('div', 'zw-titlebar', form.root);
        form.iconCanvas = element('canvas', 'zw-titleicon', form.titleBar);
        form.captionText = element('span', 'zw-caption', form.titleBar);
        form.minimizeButton = titleBox(form, MinimizeGlyph, function () { setMinimized(form, !form.minimized); });
        form.maximizeButton = titleBox(form, MaximizeGlyph, function () { setMaximized(form, !form.maximized); });
        form.closeButton = element('div', 'zw-closebox', form.titleBar);
        form.closeButton.title = '';
        drawCloseGlyph(element('canvas', 'zw-closeglyph', form.closeButton));
        form.client = element('div', 'zw-client', form.root);
        screen.appendChild(form.root);

        form.closeButton.addEventListener('mousedown', function (event) {
            event.preventDefault();
            event.stopPropagation();
            form.closeButton.classList.add('zw-pressed');
            var up = function (upEvent) {
                window.removeEventListener('mouseup', up, true);
                form.closeButton.classList.remove('zw-pressed');
                if (!modalBox && form.closeButton.contains(upEvent.target))
                    post(EventType.CloseAsked, id);
            };
            window.addEventListener('mouseup', up, true);
        });
        form.titleBar.addEventListener('pointerdown', function (event) { startMove(form, event); });
        form.titleBar.addEventListener('dblclick', function () {
            if (modalBox)
                return;
            if (form.minimized)
                setMinimized(form, false);
            else if (form.maximizeBox)
                setMaximized(form, !form.maximized);
        });
        form.root.addEventListener('pointerdown', function (event) { startResize(form, event); });
        form.root.addEventListener('pointermove', function (event) { resizeCursor(form, event); });
        form.root.addEventListener('mousedown', function (event) {
            if (modalBox)
                return;
            activate(form, false);
            // A click on the window's own surface (not a control) keeps the focus where it is.
            if (event.target === form.root || event.target === form.client || form.titleBar.contains(event.target))
                event.preventDefault();
        });
        form.root.addEventListener('focusin', function (event) {
            if (modalBox)
                return;
            activate(form, false);
            var control = controlOf(event.target);
            if (control) {
                form.focused = control;
                markFocus(form);
                post(EventType.FocusEntered, control.id);
            }
        });
        form.root.addEventListener('keydown', function (event) { formKey(form, event); });
        form.client.addEventListener('scroll', function () { });
        layoutForm(form);
        return id;
    }

    var MinimizeGlyph = ['......', '......', '......', '......', '......', 'XXXXXX', 'XXXXXX'];
    var MaximizeGlyph = ['XXXXXXXXX', 'XXXXXXXXX', 'X.......X', 'X.......X', 'X.......X', 'X.......X', 'X.......X',
        'X.......X', 'XXXXXXXXX'];
    var RestoreGlyph = ['..XXXXXX', '..XXXXXX', '..X....X', 'XXXXXX.X', 'XXXXXX.X', 'X....XXX', 'X....X..', 'X....X..',
        'XXXXXX..'];

    // A box of the title bar beside the close box (minimise, maximise): pressed by the mouse, it acts when released
    // over it.
    function titleBox(form, glyph, action) {
        var box = element('div', 'zw-closebox zw-titlebox', form.titleBar);
        var canvas = element('canvas', 'zw-closeglyph', box);
        drawPattern(canvas, glyph, { X: [0, 0, 0] });
        box.addEventListener('mousedown', function (event) {
            event.preventDefault();
            event.stopPropagation();
            if (modalBox)
                return;
            box.classList.add('zw-pressed');
            var up = function (upEvent) {
                window.removeEventListener('mouseup', up, true);
                box.classList.remove('zw-pressed');
                if (box.contains(upEvent.target))
                    action();
            };
            window.addEventListener('mouseup', up, true);
        });
        box.glyph = canvas;
        return box;
    }

    // A minimised window shrinks to its title bar at the bottom-left corner of the screen; restored, it is where
    // and as large as it was.
    function setMinimized(form, minimized) {
        form.minimized = minimized;
        form.root.classList.toggle('zw-minimized', minimized);
        drawPattern(form.minimizeButton.glyph, minimized ? RestoreGlyph : MinimizeGlyph, { X: [0, 0, 0] });
        layoutForm(form);
        if (minimized && activeForm === form) {
            form.root.classList.remove('zw-active');
            activeForm = null;
            var next = topmostForm(form);
            if (next)
                activate(next, true);
        } else if (!minimized) {
            activate(form, true);
        }
    }

    // A maximised window fills the screen; restored, it is where and as large as it was.
    function setMaximized(form, maximized) {
        if (maximized)
            form.restored = { left: form.left, top: form.top, width: form.clientWidth, height: form.clientHeight };
        form.maximized = maximized;
        var frame = frameOf(form);
        if (maximized) {
            var size = screenSize();
            form.left = frame;
            form.top = frame + CaptionHeight + CaptionGap;
            form.clientWidth = size.width - 2 * frame;
            form.clientHeight = size.height - 2 * frame - CaptionHeight - CaptionGap;
        } else if (form.restored) {
            form.left = form.restored.left;
            form.top = form.restored.top;
            form.clientWidth = form.restored.width;
            form.clientHeight = form.restored.height;
        }
        drawPattern(form.maximizeButton.glyph, maximized ? RestoreGlyph : MaximizeGlyph, { X: [0, 0, 0] });
        layoutForm(form);
        reportBounds(form);
    }

    function drawCloseGlyph(canvas) {
        // The classic close glyph: a black cross 8 x 7 pixels, two pixels wide.
        var rows = ['XX....XX', '.XX..XX.', '..XXXX..', '...XX...', '..XXXX..', '.XX..XX.', 'XX....XX'];
        drawPattern(canvas, rows, { X: [0, 0, 0] });
    }

    function layoutForm(form) {
        var frame = frameOf(form);
        form.root.style.padding = (frame - 1) + 'px';
        form.root.style.width = form.clientWidth + 'px';
        form.client.style.width = form.clientWidth + 'px';
        form.client.style.height = form.clientHeight + 'px';
        form.titleBar.style.height = CaptionHeight + 'px';
        form.titleBar.style.marginBottom = CaptionGap + 'px';
        form.root.style.left = (form.left - frame) + 'px';
        form.root.style.top = (form.top - frame - CaptionHeight - CaptionGap) + 'px';
        if (form.minimized) {
            form.root.style.width = '160px';
            form.root.style.left = '0px';
            form.root.style.top = (screenSize().height - CaptionHeight - 2 * frame) + 'px';
        }
        form.client.style.display = form.minimized ? 'none' : '';
        form.titleBar.style.marginBottom = form.minimized ? '0px' : CaptionGap + 'px';
        form.closeButton.style.display = form.closeBox ? '' : 'none';
        form.minimizeButton.style.display = form.minimizeBox ? '' : 'none';
        form.maximizeButton.style.display = form.maximizeBox ? '' : 'none';
        form.root.classList.toggle('zw-sizeable', form.sizeable);
        updateScrolling(form);
    }

    function updateScrolling(form) {
        var scrolls = form.scrollWidth > 0 || form.scrollHeight > 0;
        form.client.style.overflow = scrolls ? 'auto' : 'hidden';
    }

    function setCaption(id, caption) {
        var form = objects[id];
        form.caption = caption;
        form.captionText.textContent = caption;
        form.root.setAttribute('aria-label', caption);
    }

    // A dialog frame has no icon in its title bar; an ordinary window with a window menu shows the program icon.
    function setBorder(id, sizeable, closeBox, menuIcon, minimizeBox, maximizeBox) {
        var form = objects[id];
        form.sizeable = sizeable;
        form.closeBox = closeBox;
        form.menuIcon = menuIcon;
        form.minimizeBox = minimizeBox;
        form.maximizeBox = maximizeBox;
        drawTitleIcon(form);
        layoutForm(form);
    }

    function drawTitleIcon(form) {
        var icon = iconOfSize(16);
        form.iconCanvas.style.display = form.menuIcon && icon ? '' : 'none';
        if (form.menuIcon && icon)
            drawRgba(form.iconCanvas, icon);
    }

    function iconOfSize(size) {
        var best = null;
        icons.forEach(function (icon) {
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

    // The program icon: in the title bars that show one, and as the page's own icon (the largest image).
    function setApplicationIcon(images) {
        icons = images;
        objects.forEach(function (o) {
            if (o && o.kind === 'form')
                drawTitleIcon(o);
        });
        var largest = iconOfSize(256);
        if (!largest)
            return;
        var canvas = document.createElement('canvas');
        canvas.width = largest.width;
        canvas.height = largest.height;
        canvas.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(largest.rgba), largest.width,
            largest.height), 0, 0);
        var link = document.querySelector('link[rel="icon"]') || element('link', '', document.head);
        link.rel = 'icon';
        link.type = 'image/png';
        link.href = canvas.toDataURL('image/png');
    }

    function setClientSize(id, width, height) {
        var form = objects[id];
        form.clientWidth = width;
        form.clientHeight = height;
        layoutForm(form);
    }

    // Sizes the window with its frame and title bar; returns the client rectangle [left, top, width, height].
    function setOuterSize(id, width, height) {
        var form = objects[id];
        var frame = frameOf(form);
        var top = frame + CaptionHeight + CaptionGap;
        form.clientWidth = Math.max(1, width - 2 * frame);
        form.clientHeight = Math.max(1, height - top - frame);
        layoutForm(form);
        return [frame, top, form.clientWidth, form.clientHeight];
    }

    function setClientPosition(id, left, top) {
        var form = objects[id];
        form.left = left;
        form.top = top;
        layoutForm(form);
    }

    function centreOnScreen(id) {
        var form = objects[id];
        var frame = frameOf(form);
        var size = screenSize();
        var outerWidth = form.clientWidth + 2 * frame;
        var outerHeight = form.clientHeight + 2 * frame + CaptionHeight + CaptionGap;
        form.left = Math.max(0, Math.floor((size.width - outerWidth) / 2)) + frame;
        form.top = Math.max(0, Math.floor((size.height - outerHeight) / 2)) + frame + CaptionHeight + CaptionGap;
        layoutForm(form);
    }

    function setFormColor(id, rgb) {
        objects[id].client.style.backgroundColor = colour(rgb);
    }

    function setStayOnTop(id, stayOnTop) {
        var form = objects[id];
        form.stayOnTop = stayOnTop;
        restack(form);
    }

    function setScrollRange(id, width, height) {
        var form = objects[id];
        form.scrollWidth = width;
        form.scrollHeight = height;
        updateScrolling(form);
    }

    function restack(form) {
        form.root.style.zIndex = String((form.stayOnTop ? StayOnTopBand : 0) + form.z);
    }

    function raise(form) {
        form.z = ++topZ;
        restack(form);
    }

    function showForm(id) {
        var form = objects[id];
        form.shown = true;
        form.root.style.display = '';
        raise(form);
        activate(form, true);
        if (timings.firstWindowShown === null) {
            timings.firstWindowShown = performance.now();
            afterPaint(function (time) { timings.firstWindowPainted = time; });
        }
    }

    function hideForm(id) {
        var form = objects[id];
        if (!form.shown)
            return;
        form.shown = false;
        form.root.style.display = 'none';
        if (activeForm === form) {
            activeForm = null;
            // The topmost window left takes the activation, as a window manager gives it.
            var next = topmostForm();
            if (next && !modalBox)
                activate(next, true);
        }
    }

    function topmostForm(except) {
        var best = null;
        objects.forEach(function (o) {
            if (o && o.kind === 'form' && o.shown && o !== except && !o.minimized && (!best || (o.stayOnTop ? StayOnTopBand : 0) + o.z
                > (best.stayOnTop ? StayOnTopBand : 0) + best.z))
                best = o;
        });
        return best;
    }

    // A minimised window is raised but stays minimised.
    function bringToFront(id) {
        var form = objects[id];
        if (!form.shown)
            return;
        raise(form);
        if (!modalBox && !form.minimized)
            activate(form, true);
    }

    function destroyForm(id) {
        var form = objects[id];
        if (activeForm === form)
            activeForm = null;
        form.root.remove();
        objects[id] = null;
    }

    // Makes a window the active one: its title bar turns active and, when focus is true, the keyboard focus goes
    // back to the control of it that had it last, as a window system keeps a window's focus; a window without one
    // takes the focus itself and tells the program, whose form then gives it to a control.
    function activate(form, focus) {
        if (activeForm !== form) {
            if (activeForm)
                activeForm.root.classList.remove('zw-active');
            activeForm = form;
            form.root.classList.add('zw-active');
            raise(form);
            focus = true;
        }
        if (!focus || form.root.contains(document.activeElement) && document.activeElement !== form.root)
            return;
        if (form.focused && focusable(form.focused)) {
            focusControl(form.focused);
            return;
        }
        form.root.focus({ preventScroll: true });
        post(EventType.FocusWanted, form.id);
    }

    function focusable(control) {
        return control.visible && control.enabled && control.form.shown && !control.form.minimized;
    }

    // A field that gets the focus from the program (the form's tab walk) has its whole text selected; a click
    // places the caret instead (the browser's own focus).
    function focusControl(control, selectText) {
        control.form.focused = control;
        control.element.focus({ preventScroll: true });
        if (selectText && control.kind === 'edit')
            control.element.select();
        markFocus(control.form);
    }

    function markFocus(form) {
        form.controls.forEach(function (c) {
            if (c.kind === 'button')
                c.element.classList.toggle('zw-focused', c === form.focused && document.activeElement === c.element);
        });
    }

    // The keys of the form's rules go to the program, which walks the tab order, presses the focused button on
    // Enter and ignores Esc; the page does nothing else with them. Inside a text field the arrows move the caret:
    // the field sees them first. Space presses a focused button as a button of the system does.
    function formKey(form, event) {
        if (modalBox || event.ctrlKey || event.altKey || event.metaKey)
            return;
        var control = controlOf(event.target);
        var key = NavigationKeys[event.key];
        if (key !== undefined) {
            if (key >= NavigationKeys.ArrowLeft && control && (control.kind === 'edit' || control.kind === 'memo'))
                return;
            event.preventDefault();
            post(EventType.KeyPressed, form.id, [key, event.shiftKey ? 1 : 0]);
            return;
        }
        if (event.key === ' ' && control && control.kind === 'button' && !event.shiftKey) {
            event.preventDefault();
            if (!event.repeat)
                control.element.classList.add('zw-pressed');
        }
    }

    // --- Controls ------------------------------------------------------------------------------------------------

    function controlOf(target) {
        for (var e = target; e; e = e.parentElement) {
            if (e.dataset && e.dataset.zeltaControl)
                return objects[Number(e.dataset.zeltaControl)];
            if (e.dataset && e.dataset.zeltaForm)
                return null;
        }
        return null;
    }

    function createControl(kind, formId) {
        var form = objects[formId];
        var control = { kind: kind, form: form, visible: true, enabled: true, left: 0, top: 0, width: 0, height: 0,
            upperCase: false, centre: false, picture: null, font: null };
        var id = register(control);
        var e;
        switch (kind) {
        case 'button':
            e = element('button', 'zw-button');
            e.type = 'button';
            control.caption = element('span', 'zw-button-caption', e);
            e.addEventListener('click', function (event) {
                // Space is handled as a key (formKey), Enter by the program's form; a click here is the mouse's.
                if (event.detail === 0)
                    return;
                post(EventType.Clicked, id);
            });
            e.addEventListener('keyup', function (event) {
                if (event.key === ' ' && e.classList.contains('zw-pressed')) {
                    e.classList.remove('zw-pressed');
                    if (!modalBox)
                        post(EventType.Clicked, id);
                }
            });
            e.addEventListener('blur', function () {
                e.classList.remove('zw-pressed');
                markFocus(form);
            });
            break;
        case 'edit':
            e = element('input', 'zw-edit');
            e.type = 'text';
            e.spellcheck = false;
            e.autocomplete = 'off';
            e.setAttribute('autocapitalize', 'off');
            e.addEventListener('input', function () {
                if (control.upperCase)
                    upperCaseValue(e);
                post(EventType.TextChanged, id, [], e.value);
            });
            e.addEventListener('blur', function () { markFocus(form); });
            break;
        case 'memo':
            e = element('textarea', 'zw-memo');
            e.spellcheck = false;
            e.addEventListener('input', function () { post(EventType.TextChanged, id, [], e.value); });
            break;
        case 'label':
            e = element('div', 'zw-label');
            break;
        case 'image':
            e = element('canvas', 'zw-image');
            pictures.push(control);
            break;
        default:
            throw new Error('unknown control kind ' + kind);
        }
        e.dataset.zeltaControl = String(id);
        if (kind === 'button' || kind === 'edit' || kind === 'memo')
            e.tabIndex = -1; // the program's form walks the tab order (formKey)
        form.controls.push(control);
        control.element = e;
        form.client.appendChild(e);
        return id;
    }

    // Letters typed or pasted become capitals, one character for one: a letter without a single capital (ß, µ)
    // stays as it is. The caret stays where it was.
    function upperCaseValue(input) {
        var value = input.value;
        var upper = Array.from(value).map(function (c) {
            var u = c.toUpperCase();
            return Array.from(u).length === 1 && u.toLowerCase() === c ? u : c;
        }).join('');
        if (upper === value)
            return;
        var start = input.selectionStart, end = input.selectionEnd;
        input.value = upper;
        input.setSelectionRange(start, end);
    }

    function setBounds(id, left, top, width, height) {
        var c = objects[id];
        c.left = left;
        c.top = top;
        c.width = width;
        c.height = height;
        var s = c.element.style;
        s.left = left + 'px';
        s.top = top + 'px';
        s.width = width + 'px';
        s.height = height + 'px';
        if (c.kind === 'image')
            drawPicture(c);
    }

    function setVisible(id, visible) {
        var c = objects[id];
        c.visible = visible;
        c.element.style.visibility = visible ? '' : 'hidden';
        if (!visible && document.activeElement === c.element)
            c.form.root.focus({ preventScroll: true });
    }

    function setEnabled(id, enabled) {
        var c = objects[id];
        c.enabled = enabled;
        if ('disabled' in c.element)
            c.element.disabled = !enabled;
        c.element.classList.toggle('zw-disabled', !enabled);
    }

    function setText(id, text) {
        var c = objects[id];
        switch (c.kind) {
        case 'button':
            c.caption.textContent = text;
            break;
        case 'edit':
        case 'memo':
            if (c.element.value !== text)
                c.element.value = c.kind === 'memo' ? text.replace(/\r\n/g, '\n') : text;
            break;
        case 'label':
            c.element.textContent = text.replace(/\r\n/g, '\n').replace(/\n$/, '');
            break;
        }
    }

    function setFont(id, name, height, bold, rgb) {
        var c = objects[id];
        c.font = { name: name, height: height, bold: bold };
        var s = c.element.style;
        s.font = cssFont(name, height, bold);
        s.lineHeight = textHeight(name, height, bold) + 'px';
        s.color = colour(rgb);
    }

    function setControlColor(id, rgb) {
        var c = objects[id];
        c.background = colour(rgb);
        if (!(c.kind === 'label' && c.transparent))
            c.element.style.backgroundColor = c.background;
    }

    function setAlignment(id, alignment) {
        objects[id].element.style.textAlign = ['left', 'right', 'center'][alignment];
    }

    function setWordWrap(id, wordWrap) {
        objects[id].element.style.whiteSpace = wordWrap ? 'pre-wrap' : 'pre';
    }

    function setTransparent(id, transparent) {
        var c = objects[id];
        c.transparent = transparent;
        c.element.style.backgroundColor = transparent ? 'transparent' : (c.background || '');
    }

    function setUpperCase(id, upperCase) {
        objects[id].upperCase = upperCase;
    }

    function setCtl3D(id, ctl3D) {
        objects[id].element.classList.toggle('zw-sunken', ctl3D);
    }

    // The picture's pixels (RGB rows, top-down) are kept and drawn unscaled: each pixel of the picture covers
    // exactly the device pixels of one CSS pixel, with no smoothing.
    function setPicture(id, rgb, width, height, centre) {
        var c = objects[id];
        c.picture = rgb ? { rgb: rgb, width: width, height: height } : null;
        c.centre = centre;
        drawPicture(c);
    }

    function drawPicture(c) {
        var canvas = c.element;
        var scale = window.devicePixelRatio || 1;
        canvas.width = Math.max(1, Math.round(c.width * scale));
        canvas.height = Math.max(1, Math.round(c.height * scale));
        var g = canvas.getContext('2d');
        g.clearRect(0, 0, canvas.width, canvas.height);
        if (!c.picture)
            return;
        var p = c.picture;
        var left = c.centre ? Math.floor((c.width - p.width) / 2) : 0;
        var top = c.centre ? Math.floor((c.height - p.height) / 2) : 0;
        var image = g.createImageData(p.width, p.height);
        for (var i = 0, j = 0; i < p.width * p.height; ++i, j += 3) {
            image.data[i * 4] = p.rgb[j];
            image.data[i * 4 + 1] = p.rgb[j + 1];
            image.data[i * 4 + 2] = p.rgb[j + 2];
            image.data[i * 4 + 3] = 255;
        }
        for (var y = 0; y < p.height; ++y) {
            var y0 = Math.round((top + y) * scale), y1 = Math.round((top + y + 1) * scale);
            for (var x = 0; x < p.width; ++x) {
                var x0 = Math.round((left + x) * scale), x1 = Math.round((left + x + 1) * scale);
                var k = (y * p.width + x) * 4;
                g.fillStyle = 'rgb(' + image.data[k] + ',' + image.data[k + 1] + ',' + image.data[k + 2] + ')';
                g.fillRect(x0, y0, x1 - x0, y1 - y0);
            }
        }
    }

    function drawPattern(canvas, rows, colours) {
        var scale = window.devicePixelRatio || 1;
        var width = rows[0].length, height = rows.length;
        canvas.style.width = width + 'px';
        canvas.style.height = height + 'px';
        canvas.width = Math.round(width * scale);
        canvas.height = Math.round(height * scale);
        var g = canvas.getContext('2d');
        rows.forEach(function (row, y) {
            Array.from(row).forEach(function (ch, x) {
                var rgb = colours[ch];
                if (!rgb)
                    return;
                g.fillStyle = 'rgb(' + rgb.join(',') + ')';
                var x0 = Math.round(x * scale), y0 = Math.round(y * scale);
                g.fillRect(x0, y0, Math.round((x + 1) * scale) - x0, Math.round((y + 1) * scale) - y0);
            });
        });
        canvas.zeltaPattern = { rows: rows, colours: colours };
    }

    function setFocus(id) {
        var c = objects[id];
        if (focusable(c))
            focusControl(c, true);
    }

    function destroyControl(id) {
        var c = objects[id];
        c.element.remove();
        c.form.controls.splice(c.form.controls.indexOf(c), 1);
        if (c.form.focused === c)
            c.form.focused = null;
        var i = pictures.indexOf(c);
        if (i >= 0)
            pictures.splice(i, 1);
        objects[id] = null;
    }

    // --- Moving and resizing -------------------------------------------------------------------------------------

    function startMove(form, event) {
        if (modalBox && !(form.box && form.box === modalBox) || event.button !== 0 || form.maximized
            || event.target.closest('.zw-closebox'))
            return;
        // A minimised window is restored by a double click on its title bar.
        if (form.minimized)
            return;
        event.preventDefault();
        var startX = event.clientX, startY = event.clientY, left = form.left, top = form.top;
        track(form.titleBar, event, function (move) {
            form.left = left + move.clientX - startX;
            form.top = top + move.clientY - startY;
            layoutForm(form);
        }, function () { reportBounds(form); });
    }

    function edgeOf(form, event) {
        if (!form.sizeable || form.minimized || form.maximized)
            return '';
        var r = form.root.getBoundingClientRect();
        var grip = SizeableFrame + 2;
        var right = event.clientX >= r.right - grip, bottom = event.clientY >= r.bottom - grip;
        return (bottom ? 's' : '') + (right ? 'e' : '');
    }

    function resizeCursor(form, event) {
        var edge = edgeOf(form, event);
        form.root.style.cursor = edge ? edge + '-resize' : '';
    }

    function startResize(form, event) {
        var edge = edgeOf(form, event);
        if (!edge || modalBox || event.button !== 0)
            return;
        event.preventDefault();
        var startX = event.clientX, startY = event.clientY, width = form.clientWidth, height = form.clientHeight;
        track(form.root, event, function (move) {
            if (edge.indexOf('e') >= 0)
                form.clientWidth = Math.max(40, width + move.clientX - startX);
            if (edge.indexOf('s') >= 0)
                form.clientHeight = Math.max(20, height + move.clientY - startY);
            layoutForm(form);
        }, function () { reportBounds(form); });
    }

    function track(target, event, onMove, onEnd) {
        target.setPointerCapture(event.pointerId);
        var move = function (e) { onMove(e); };
        var end = function () {
            target.removeEventListener('pointermove', move);
            target.removeEventListener('pointerup', end);
            target.removeEventListener('pointercancel', end);
            onEnd();
        };
        target.addEventListener('pointermove', move);
        target.addEventListener('pointerup', end);
        target.addEventListener('pointercancel', end);
    }

    function reportBounds(form) {
        if (form.box)
            return;
        post(EventType.BoundsChanged, form.id, [form.left, form.top, form.clientWidth, form.clientHeight]);
    }

    // --- Boxes ---------------------------------------------------------------------------------------------------

    // A modal box captioned with the application title, in the middle of the screen, its text wrapped at about
    // half the screen width; a shield under it takes every click meant for the other windows, and the keyboard
    // stays in it. Enter, Esc, Space on OK, a click on OK or the close box dismiss it.
    function showBox(title, text, error) {
        var Margin = 12, IconSize = 32, ButtonWidth = 75, ButtonHeight = 23, CaptionAllowance = 48;
        var dialogFont = 'MS Sans Serif', fontHeight = 11;
        var size = screenSize();
        var extent = measureText(dialogFont, fontHeight, false, text, 0);
        if (extent.width > size.width / 2)
            extent = measureText(dialogFont, fontHeight, false, text, Math.floor(size.width / 2));
        var lineHeight = textHeight(dialogFont, fontHeight, false);
        extent.height = Math.max(extent.height, lineHeight);
        var textLeft = Margin + (error ? IconSize + Margin : 0);
        var contentHeight = error ? Math.max(IconSize, extent.height) : extent.height;
        var captionWidth = measureText(dialogFont, fontHeight, true, title, 0).width + CaptionAllowance;
        var width = Math.max(textLeft + extent.width + Margin, ButtonWidth + 2 * Margin, captionWidth);
        var height = Margin + contentHeight + Margin + ButtonHeight + Margin;

        var box = { kind: 'box', previousFocus: document.activeElement };
        var id = register(box);
        box.shield = element('div', 'zw-shield', screen);
        box.shield.style.zIndex = String(ModalBand - 1);
        box.shield.addEventListener('mousedown', function (event) { event.preventDefault(); });
        var formId = createForm();
        var form = objects[formId];
        form.box = box;
        box.form = form;
        form.root.classList.add('zw-box');
        form.root.setAttribute('role', error ? 'alertdialog' : 'dialog');
        form.root.setAttribute('aria-modal', 'true');
        setCaption(formId, title);
        setBorder(formId, false, true, false, false, false);
        setClientSize(formId, width, height);
        setFormColor(formId, 0xC0C0C0);
        centreOnScreen(formId);
        if (error) {
            var icon = element('canvas', 'zw-stopicon', form.client);
            icon.style.left = Margin + 'px';
            icon.style.top = Margin + 'px';
            drawStopIcon(icon);
        }
        var label = element('div', 'zw-label zw-box-text', form.client);
        label.textContent = extent.lines.join('\n');
        label.style.font = cssFont(dialogFont, fontHeight, false);
        label.style.lineHeight = lineHeight + 'px';
        label.style.left = textLeft + 'px';
        label.style.top = (Margin + Math.floor((contentHeight - extent.height) / 2)) + 'px';
        label.style.width = (extent.width + 1) + 'px';
        label.style.height = extent.height + 'px';
        label.id = 'zw-box-text-' + id;
        form.root.setAttribute('aria-describedby', label.id);
        var ok = element('button', 'zw-button zw-box-ok', form.client);
        ok.type = 'button';
        element('span', 'zw-button-caption', ok).textContent = 'OK';
        ok.style.font = cssFont(dialogFont, fontHeight, false);
        ok.style.left = Math.floor((width - ButtonWidth) / 2) + 'px';
        ok.style.top = (height - Margin - ButtonHeight) + 'px';
        ok.style.width = ButtonWidth + 'px';
        ok.style.height = ButtonHeight + 'px';
        box.ok = ok;
        var dismiss = function () {
            if (box.dismissed)
                return;
            box.dismissed = true;
            post(EventType.BoxDismissed, id);
        };
        ok.addEventListener('click', dismiss);
        ok.addEventListener('keyup', function (event) {
            if (event.key === ' ' && ok.classList.contains('zw-pressed'))
                dismiss();
        });
        form.root.addEventListener('keydown', function (event) {
            if (event.key === 'Enter' || event.key === 'Escape') {
                event.preventDefault();
                dismiss();
            } else if (event.key === ' ') {
                event.preventDefault();
                ok.classList.add('zw-pressed');
            } else if (event.key === 'Tab') {
                event.preventDefault();
            }
        });
        form.closeButton.addEventListener('mousedown', function (event) {
            event.stopPropagation();
        }, true);
        form.closeButton.addEventListener('click', dismiss);
        form.closeButton.onmouseup = dismiss;

        form.shown = true;
        form.root.style.display = '';
        form.root.style.zIndex = String(ModalBand);
        form.root.classList.add('zw-active');
        if (activeForm)
            activeForm.root.classList.remove('zw-active');
        modalBox = box;
        ok.focus({ preventScroll: true });
        ok.classList.add('zw-focused');
        var shownAt = performance.now();
        afterPaint(function (time) { timings.boxShown.push({ text: text, shown: shownAt, painted: time }); });
        return id;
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

    function closeBox(id) {
        var box = objects[id];
        if (!box)
            return;
        box.shield.remove();
        destroyForm(box.form.id);
        objects[id] = null;
        if (modalBox === box)
            modalBox = null;
        // The window that was active before the box takes the activation back, with the focus it had.
        var next = activeForm && activeForm.shown ? activeForm : topmostForm();
        if (next) {
            next.root.classList.add('zw-active');
            activeForm = null;
            activate(next, true);
        }
    }

    // Keeps the keyboard inside the open box.
    function trapFocus(event) {
        if (modalBox && !modalBox.form.root.contains(event.target))
            modalBox.ok.focus({ preventScroll: true });
    }

    // Calls back after the next frame has been painted.
    function afterPaint(callback) {
        requestAnimationFrame(function () {
            setTimeout(function () { callback(performance.now()); }, 0);
        });
    }

    // --- The page ------------------------------------------------------------------------------------------------

    function languageChanged() {
        post(EventType.SettingsChanged, 0);
    }

    function redrawPictures() {
        pictures.forEach(drawPicture);
        document.querySelectorAll('canvas.zw-closeglyph').forEach(function (canvas) {
            drawPattern(canvas, canvas.zeltaPattern.rows, canvas.zeltaPattern.colours);
        });
        document.querySelectorAll('canvas.zw-stopicon').forEach(drawStopIcon);
        objects.forEach(function (o) {
            if (o && o.kind === 'form')
                drawTitleIcon(o);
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

    function initialize(element) {
        if (!element)
            throw new Error('the page gave no screen element (Module.zeltaScreen)');
        screen = element;
        document.addEventListener('focusin', trapFocus, true);
        window.addEventListener('languagechange', languageChanged);
        watchDevicePixels();
    }

    function shutdown() {
        document.removeEventListener('focusin', trapFocus, true);
        window.removeEventListener('languagechange', languageChanged);
        if (resolutionQuery)
            resolutionQuery.removeEventListener('change', redrawPictures);
    }

    return {
        EventType: EventType,
        initialize: initialize, shutdown: shutdown,
        addIconImage: function (image) { setApplicationIcon(icons.concat([image])); }, nextEvent: nextEvent, takeEvent: takeEvent, timings: timings,
        textHeight: textHeight, measureText: measureText,
        createForm: createForm, setCaption: setCaption, setBorder: setBorder, setClientSize: setClientSize,
        setOuterSize: setOuterSize, setClientPosition: setClientPosition, centreOnScreen: centreOnScreen,
        setFormColor: setFormColor, setStayOnTop: setStayOnTop, setScrollRange: setScrollRange,
        showForm: showForm, hideForm: hideForm, bringToFront: bringToFront,
        destroyForm: destroyForm,
        createControl: createControl, setBounds: setBounds, setVisible: setVisible, setEnabled: setEnabled,
        setText: setText, setFont: setFont, setControlColor: setControlColor, setAlignment: setAlignment,
        setWordWrap: setWordWrap, setTransparent: setTransparent, setUpperCase: setUpperCase, setCtl3D: setCtl3D,
        setPicture: setPicture, setFocus: setFocus, destroyControl: destroyControl,
        showBox: showBox, closeBox: closeBox,
        isMinimized: function (id) { return !!objects[id].minimized; },
    };
})();
Module['zeltaDesktop'] = ZeltaDesktop;
