// The web backend's window frames: an element per window with the classic frame (title bar with the caption, close
// box, minimise and maximise boxes where the border has them), moved by the title bar and resized by the frame when
// sizeable; its size, place, colour and scrolling; stacking in bands (ordinary, stay-on-top, the modal box); shown,
// hidden, minimised and maximised. Which window is active, the focus and the keys are web_activation.js's.

(function (D) {
    'use strict';

    // Frame thickness: a fixed dialog frame and a sizeable frame; the title bar and the line below it.
    D.DialogFrame = 3;
    D.SizeableFrame = 4;
    D.CaptionHeight = 18;
    D.CaptionGap = 1;
    // Stacking bands: ordinary windows, stay-on-top windows, the modal box above everything.
    D.StayOnTopBand = 100000;
    D.ModalBand = 200000;

    var topZ = 1;

    function frameOf(form) {
        return form.sizeable ? D.SizeableFrame : D.DialogFrame;
    }

    // peer: the program's window peer, which the keys are asked about (none for a box).
    function createForm(peer) {
        var form = { kind: 'form', caption: '', clientWidth: 100, clientHeight: 100, left: 0, top: 0,
            sizeable: true, closeBox: true, stayOnTop: false, shown: false, controls: [], peer: peer || 0,
            scrollWidth: 0, scrollHeight: 0 };
        var id = D.register(form);
        form.root = D.element('div', 'zw-window');
        form.root.dataset.zeltaForm = String(id);
        form.root.tabIndex = -1;
        form.root.style.display = 'none';
        // To a screen reader each window is a dialog named by its caption (a box is a modal alert dialog,
        // web_boxes.js).
        form.root.setAttribute('role', 'dialog');
        form.titleBar = D.element('div', 'zw-titlebar', form.root);
        form.iconCanvas = D.element('canvas', 'zw-titleicon', form.titleBar);
        form.iconCanvas.setAttribute('aria-hidden', 'true');
        form.captionText = D.element('span', 'zw-caption', form.titleBar);
        form.captionText.id = 'zw-caption-' + id;
        form.root.setAttribute('aria-labelledby', form.captionText.id);
        form.minimizeButton = titleBox(form, MinimizeGlyph, 'Minimizar', function () {
            setMinimized(form, !form.minimized);
        });
        form.maximizeButton = titleBox(form, MaximizeGlyph, 'Maximizar', function () {
            setMaximized(form, !form.maximized);
        });
        // The program decides what closing a window means; a box is dismissed (web_boxes.js sets onClose).
        form.closeButton = titleBox(form, CloseGlyph, 'Fechar', function () {
            if (form.onClose)
                form.onClose();
            else
                D.post(D.EventType.CloseAsked, id);
        });
        form.closeButton.classList.remove('zw-titlebox');
        form.client = D.element('div', 'zw-client', form.root);
        D.screen.appendChild(form.root);

        form.titleBar.addEventListener('pointerdown', function (event) { startMove(form, event); });
        form.titleBar.addEventListener('dblclick', function () {
            if (D.modalBox)
                return;
            if (form.minimized)
                setMinimized(form, false);
            else if (form.maximizeBox)
                setMaximized(form, !form.maximized);
        });
        form.root.addEventListener('pointerdown', function (event) { startResize(form, event); });
        form.root.addEventListener('pointermove', function (event) { resizeCursor(form, event); });
        D.watchActivation(form);
        layoutForm(form);
        return id;
    }

    // The glyphs of the title-bar boxes: X is black.
    var MinimizeGlyph = ['......', '......', '......', '......', '......', 'XXXXXX', 'XXXXXX'];
    var MaximizeGlyph = ['XXXXXXXXX', 'XXXXXXXXX', 'X.......X', 'X.......X', 'X.......X', 'X.......X', 'X.......X',
        'X.......X', 'XXXXXXXXX'];
    var RestoreGlyph = ['..XXXXXX', '..XXXXXX', '..X....X', 'XXXXXX.X', 'XXXXXX.X', 'X....XXX', 'X....X..', 'X....X..',
        'XXXXXX..'];

    var CloseGlyph = ['XX....XX', '.XX..XX.', '..XXXX..', '...XX...', '..XXXX..', '.XX..XX.', 'XX....XX'];

    // A box of the title bar (close, minimise, maximise): a button named for a screen reader, outside the tab order
    // (the keyboard closes and switches windows with the page's keys, web_window_manager.js). Pressed by the mouse
    // or a finger (pointer events), it acts when released over it; a click without a pointer (a screen reader's)
    // acts at once.
    function titleBox(form, glyph, name, action) {
        var box = D.element('button', 'zw-closebox zw-titlebox', form.titleBar);
        box.type = 'button';
        box.tabIndex = -1;
        box.setAttribute('aria-label', name);
        var canvas = D.element('canvas', 'zw-closeglyph', box);
        canvas.setAttribute('aria-hidden', 'true');
        D.drawPattern(canvas, glyph, { X: [0, 0, 0] });
        var blocked = function () { return D.modalBox && !(form.box && form.box === D.modalBox); };
        box.addEventListener('pointerdown', function (event) {
            event.stopPropagation();
            // No mouse events follow a finger's press: the browser sends them only after the finger lifts, when
            // the close box has ended the game, and their press would then land on the page below and take the
            // focus from "INICIAR NOVAMENTE".
            event.preventDefault();
            if (event.button !== 0 || blocked())
                return;
            box.classList.add('zw-pressed');
            box.setPointerCapture(event.pointerId);
            var up = function (upEvent) {
                box.removeEventListener('pointerup', up);
                box.removeEventListener('pointercancel', up);
                box.classList.remove('zw-pressed');
                var r = box.getBoundingClientRect();
                if (upEvent.type === 'pointerup' && upEvent.clientX >= r.left && upEvent.clientX < r.right
                    && upEvent.clientY >= r.top && upEvent.clientY < r.bottom && !blocked())
                    action();
            };
            box.addEventListener('pointerup', up);
            box.addEventListener('pointercancel', up);
        });
        // The mouse's press neither moves the focus nor activates the window under the box.
        box.addEventListener('mousedown', function (event) {
            event.preventDefault();
            event.stopPropagation();
        });
        box.addEventListener('click', function (event) {
            if (event.detail === 0 && !blocked())
                action();
        });
        box.glyph = canvas;
        return box;
    }

    // A minimised window shrinks to its title bar at the bottom-left corner of the screen; restored, it is where
    // and as large as it was.
    function setMinimized(form, minimized) {
        form.minimized = minimized;
        form.root.classList.toggle('zw-minimized', minimized);
        D.drawPattern(form.minimizeButton.glyph, minimized ? RestoreGlyph : MinimizeGlyph, { X: [0, 0, 0] });
        form.minimizeButton.setAttribute('aria-label', minimized ? 'Restaurar' : 'Minimizar');
        layoutForm(form);
        if (minimized && D.activeForm === form) {
            D.deactivate(form);
            var next = topmostForm(form);
            if (next)
                D.activate(next);
        } else if (!minimized) {
            D.activate(form);
        }
    }

    // A maximised window fills the screen; restored, it is where and as large as it was.
    function setMaximized(form, maximized) {
        if (maximized)
            form.restored = { left: form.left, top: form.top, width: form.clientWidth, height: form.clientHeight };
        form.maximized = maximized;
        var frame = frameOf(form);
        if (maximized) {
            var size = D.screenSize();
            form.left = frame;
            form.top = frame + D.CaptionHeight + D.CaptionGap;
            form.clientWidth = size.width - 2 * frame;
            form.clientHeight = size.height - 2 * frame - D.CaptionHeight - D.CaptionGap;
        } else if (form.restored) {
            form.left = form.restored.left;
            form.top = form.restored.top;
            form.clientWidth = form.restored.width;
            form.clientHeight = form.restored.height;
        }
        D.drawPattern(form.maximizeButton.glyph, maximized ? RestoreGlyph : MaximizeGlyph, { X: [0, 0, 0] });
        form.maximizeButton.setAttribute('aria-label', maximized ? 'Restaurar' : 'Maximizar');
        layoutForm(form);
        reportBounds(form);
    }

    function layoutForm(form) {
        var frame = frameOf(form);
        form.root.style.padding = (frame - 1) + 'px';
        form.root.style.width = form.clientWidth + 'px';
        form.client.style.width = form.clientWidth + 'px';
        form.client.style.height = form.clientHeight + 'px';
        form.titleBar.style.height = D.CaptionHeight + 'px';
        form.titleBar.style.marginBottom = D.CaptionGap + 'px';
        form.root.style.left = (form.left - frame) + 'px';
        form.root.style.top = (form.top - frame - D.CaptionHeight - D.CaptionGap) + 'px';
        if (form.minimized) {
            form.root.style.width = '160px';
            form.root.style.left = '0px';
            form.root.style.top = (D.screenSize().height - D.CaptionHeight - 2 * frame) + 'px';
        }
        form.client.style.display = form.minimized ? 'none' : '';
        form.titleBar.style.marginBottom = form.minimized ? '0px' : D.CaptionGap + 'px';
        form.closeButton.style.display = form.closeBox ? '' : 'none';
        form.minimizeButton.style.display = form.minimizeBox ? '' : 'none';
        form.maximizeButton.style.display = form.maximizeBox ? '' : 'none';
        form.root.classList.toggle('zw-sizeable', form.sizeable);
        updateScrolling(form);
    }

    function updateScrolling(form) {
        var scrolls = form.scrollWidth > 0 || form.scrollHeight > 0 || !!form.fitted;
        form.client.style.overflow = scrolls ? 'auto' : 'clip';
    }

    function setCaption(id, caption) {
        var form = D.objects[id];
        form.caption = caption;
        form.captionText.textContent = caption;
    }

    // A dialog frame has no icon in its title bar; an ordinary window with a window menu shows the program icon.
    function setBorder(id, sizeable, closeBox, menuIcon, minimizeBox, maximizeBox) {
        var form = D.objects[id];
        form.sizeable = sizeable;
        form.closeBox = closeBox;
        form.menuIcon = menuIcon;
        form.minimizeBox = minimizeBox;
        form.maximizeBox = maximizeBox;
        drawTitleIcon(form);
        layoutForm(form);
    }

    function drawTitleIcon(form) {
        var icon = D.iconOfSize(16);
        form.iconCanvas.style.display = form.menuIcon && icon ? '' : 'none';
        if (form.menuIcon && icon)
            D.drawRgba(form.iconCanvas, icon);
    }

    function setClientSize(id, width, height) {
        var form = D.objects[id];
        form.clientWidth = width;
        form.clientHeight = height;
        layoutForm(form);
    }

    // Sizes the window with its frame and title bar; returns the client rectangle [left, top, width, height].
    function setOuterSize(id, width, height) {
        var form = D.objects[id];
        var frame = frameOf(form);
        var top = frame + D.CaptionHeight + D.CaptionGap;
        form.clientWidth = Math.max(1, width - 2 * frame);
        form.clientHeight = Math.max(1, height - top - frame);
        layoutForm(form);
        return [frame, top, form.clientWidth, form.clientHeight];
    }

    function setClientPosition(id, left, top) {
        var form = D.objects[id];
        form.left = left;
        form.top = top;
        layoutForm(form);
    }

    function centreOnScreen(id) {
        var form = D.objects[id];
        var frame = frameOf(form);
        var size = D.screenSize();
        var outerWidth = form.clientWidth + 2 * frame;
        var outerHeight = form.clientHeight + 2 * frame + D.CaptionHeight + D.CaptionGap;
        form.left = Math.max(0, Math.floor((size.width - outerWidth) / 2)) + frame;
        form.top = Math.max(0, Math.floor((size.height - outerHeight) / 2)) + frame + D.CaptionHeight + D.CaptionGap;
        layoutForm(form);
    }

    function setFormColor(id, rgb) {
        D.objects[id].client.style.backgroundColor = D.colour(rgb);
    }

    function setStayOnTop(id, stayOnTop) {
        var form = D.objects[id];
        form.stayOnTop = stayOnTop;
        restack(form);
    }

    function setScrollRange(id, width, height) {
        var form = D.objects[id];
        form.scrollWidth = width;
        form.scrollHeight = height;
        updateScrolling(form);
    }

    function restack(form) {
        form.root.style.zIndex = String((form.stayOnTop ? D.StayOnTopBand : 0) + form.z);
    }

    function raise(form) {
        form.z = ++topZ;
        restack(form);
    }

    function showForm(id) {
        var form = D.objects[id];
        D.settleReadingOrder(form);
        form.shown = true;
        form.root.style.display = '';
        D.showPicturesOf(form);
        D.showLabelsOf(form);
        raise(form);
        D.placeOnScreen(form);
        D.activate(form);
        if (D.timings.firstWindowShown === null) {
            D.timings.firstWindowShown = performance.now();
            D.afterPaint(function (time) { D.timings.firstWindowPainted = time; });
        }
    }

    function hideForm(id) {
        var form = D.objects[id];
        if (!form.shown)
            return;
        form.shown = false;
        form.root.style.display = 'none';
        if (D.activeForm === form) {
            D.deactivate(form);
            // The topmost window left takes the activation, as a window manager gives it.
            var next = topmostForm();
            if (next && !D.modalBox)
                D.activate(next);
        }
    }

    function topmostForm(except) {
        var best = null;
        var level = function (form) { return (form.stayOnTop ? D.StayOnTopBand : 0) + form.z; };
        D.objects.forEach(function (o) {
            if (o && o.kind === 'form' && o.shown && o !== except && !o.minimized && (!best || level(o) > level(best)))
                best = o;
        });
        return best;
    }

    // A minimised window is raised but stays minimised.
    function bringToFront(id) {
        var form = D.objects[id];
        if (!form.shown)
            return;
        raise(form);
        if (!D.modalBox && !form.minimized)
            D.activate(form);
    }

    function destroyForm(id) {
        var form = D.objects[id];
        if (D.activeForm === form)
            D.activeForm = null;
        form.root.remove();
        D.objects[id] = null;
    }

    function startMove(form, event) {
        if (D.modalBox && !(form.box && form.box === D.modalBox) || event.button !== 0 || form.maximized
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
            D.keepReachable(form);
            layoutForm(form);
        }, function () { reportBounds(form); });
    }

    function edgeOf(form, event) {
        if (!form.sizeable || form.minimized || form.maximized)
            return '';
        var r = form.root.getBoundingClientRect();
        var grip = D.SizeableFrame + 2;
        var right = event.clientX >= r.right - grip, bottom = event.clientY >= r.bottom - grip;
        return (bottom ? 's' : '') + (right ? 'e' : '');
    }

    function resizeCursor(form, event) {
        var edge = edgeOf(form, event);
        form.root.style.cursor = edge ? edge + '-resize' : '';
    }

    function startResize(form, event) {
        var edge = edgeOf(form, event);
        if (!edge || D.modalBox || event.button !== 0)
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
        D.post(D.EventType.BoundsChanged, form.id, [form.left, form.top, form.clientWidth, form.clientHeight]);
    }

    D.frameOf = frameOf;
    D.layoutForm = layoutForm;
    D.reportBounds = reportBounds;
    D.createForm = createForm;
    D.setCaption = setCaption;
    D.setBorder = setBorder;
    D.drawTitleIcon = drawTitleIcon;
    D.setClientSize = setClientSize;
    D.setOuterSize = setOuterSize;
    D.setClientPosition = setClientPosition;
    D.centreOnScreen = centreOnScreen;
    D.setFormColor = setFormColor;
    D.setStayOnTop = setStayOnTop;
    D.setScrollRange = setScrollRange;
    D.raise = raise;
    D.showForm = showForm;
    D.hideForm = hideForm;
    D.topmostForm = topmostForm;
    D.bringToFront = bringToFront;
    D.destroyForm = destroyForm;
    D.setMinimized = setMinimized;
    D.isMinimized = function (id) { return !!D.objects[id].minimized; };
})(ZeltaDesktop);
