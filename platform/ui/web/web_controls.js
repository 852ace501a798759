// The web backend's controls as page elements: a <button> for a button, an <input> for a field, a <textarea> for a
// memo, a text element for a label and a canvas for a picture, so that the browser's keyboard handling, focus,
// paste and accessibility work.

(function (D) {
    'use strict';

    function controlOf(target) {
        for (var e = target; e; e = e.parentElement) {
            if (e.dataset && e.dataset.zeltaControl)
                return D.objects[Number(e.dataset.zeltaControl)];
            if (e.dataset && e.dataset.zeltaForm)
                return null;
        }
        return null;
    }

    // place: the control's index among its window's controls in creation order. A hidden picture's element may be
    // made after those of controls that come after it (when it is first shown, or once the page is idle): it still
    // goes to its place, for the drawing order and the reading order.
    function createControl(kind, formId, place) {
        var form = D.objects[formId];
        var control = { kind: kind, form: form, place: place, visible: true, enabled: true, left: 0, top: 0, width: 0,
            height: 0, upperCase: false, centre: false, picture: null, font: null };
        var id = D.register(control);
        var e;
        switch (kind) {
        case 'button':
            e = D.element('button', 'zw-button');
            e.type = 'button';
            control.caption = D.element('span', 'zw-button-caption', e);
            e.addEventListener('click', function (event) {
                // Space is handled as a key (formKey), Enter by the program's form; a click here is the mouse's.
                if (event.detail === 0 || D.modalBox)
                    return;
                D.post(D.EventType.Clicked, id);
            });
            e.addEventListener('keyup', function (event) {
                if (event.key === ' ' && e.classList.contains('zw-pressed')) {
                    e.classList.remove('zw-pressed');
                    if (!D.modalBox)
                        D.post(D.EventType.Clicked, id);
                }
            });
            e.addEventListener('blur', function () {
                e.classList.remove('zw-pressed');
                D.markFocus(form);
            });
            break;
        case 'edit':
            e = D.element('input', 'zw-edit');
            e.type = 'text';
            // The program's fields take numbers: a phone shows its keyboard of digits and separators.
            e.inputMode = 'decimal';
            e.spellcheck = false;
            e.autocomplete = 'off';
            e.setAttribute('autocapitalize', 'off');
            D.watchCapitals(control, e);
            e.addEventListener('input', function () {
                if (control.upperCase)
                    D.capitalsAfterInput(control, e);
                D.post(D.EventType.TextChanged, id, [], e.value);
            });
            e.addEventListener('blur', function () { D.markFocus(form); });
            break;
        case 'memo':
            e = D.element('textarea', 'zw-memo');
            e.spellcheck = false;
            e.addEventListener('input', function () { D.post(D.EventType.TextChanged, id, [], e.value); });
            break;
        case 'label':
            e = D.element('div', 'zw-label');
            break;
        case 'image':
            e = D.element('canvas', 'zw-image');
            D.pictures.push(control);
            break;
        default:
            throw new Error('unknown control kind ' + kind);
        }
        e.dataset.zeltaControl = String(id);
        if (kind === 'button' || kind === 'edit' || kind === 'memo')
            // In the page's tab order, so that a screen reader and the page's own Tab find them; inside a window
            // the program's form walks its tab order (formKey).
            e.tabIndex = 0;
        var at = form.controls.findIndex(function (c) { return c.place > place; });
        form.controls.splice(at < 0 ? form.controls.length : at, 0, control);
        control.element = e;
        // Painted in the order the controls were made, wherever the reading order puts their elements.
        e.style.zIndex = String(place + 1);
        form.client.appendChild(e);
        readingOrderChanged(form);
        return id;
    }

    // The order a screen reader reads a window's controls in, which is the order of their elements: first the
    // controls that are not pictures, as they were made (each of the program's windows makes its tab stops in their
    // tab order, and a label before the controls it comes before), then the pictures, one per place: pictures laid
    // over one another (a marker's three colours) are read once, by the one on top that shows, and the places come
    // in the order their first picture was made (the markers' ring). Worked out once the program has made its
    // changes (a microtask), and only the pictures' elements move, so that no control loses the focus.
    function readingOrderChanged(form) {
        if (form.readingOrderPending)
            return;
        form.readingOrderPending = true;
        queueMicrotask(function () { updateReadingOrder(form); });
    }

    // A window about to be shown gets its reading order at once: its elements are styled and laid out for the first
    // time when it shows, and pictures moved after that would be styled and laid out a second time.
    function settleReadingOrder(form) {
        if (form.readingOrderPending)
            updateReadingOrder(form);
    }

    function updateReadingOrder(form) {
        form.readingOrderPending = false;
        if (D.objects[form.id] !== form)
            return;
        var places = [], byPlace = new Map();
        form.controls.forEach(function (c) {
            if (c.kind !== 'image')
                return;
            var key = c.left + ',' + c.top + ',' + c.width + ',' + c.height;
            if (!byPlace.has(key)) {
                byPlace.set(key, []);
                places.push(byPlace.get(key));
            }
            byPlace.get(key).push(c);
        });
        var pictures = [];
        places.forEach(function (place) {
            var top = null;
            place.forEach(function (c) {
                if (c.visible)
                    top = c;
            });
            place.forEach(function (c) {
                if (c.visible && c !== top)
                    c.element.setAttribute('aria-hidden', 'true');
                else
                    c.element.removeAttribute('aria-hidden');
                pictures.push(c.element);
            });
        });
        // The pictures end the window's elements, in that order; only those out of place move (a picture whose
        // element was made late goes between the others).
        var next = null;
        for (var i = pictures.length - 1; i >= 0; i--) {
            var e = pictures[i];
            if (next ? e.nextElementSibling !== next : e !== form.client.lastElementChild)
                form.client.insertBefore(e, next);
            next = e;
        }
    }

    function setBounds(id, left, top, width, height) {
        var c = D.objects[id];
        c.left = left;
        c.top = top;
        c.width = width;
        c.height = height;
        var s = c.element.style;
        s.left = left + 'px';
        s.top = top + 'px';
        s.width = width + 'px';
        s.height = height + 'px';
        if (c.kind === 'image') {
            D.resizePicture(c);
            readingOrderChanged(c.form);
        }
        placeCaption(c);
    }

    // A button's caption where the desktop draws it: centred on the button in whole pixels, the odd pixel left
    // over on the right and below (the pressed caption one pixel further right and down, by the style sheet).
    function placeCaption(c) {
        if (c.kind === 'button' && c.font)
            placeButtonCaption(c.element, c.caption, c.width, c.height, c.font);
        if (c.kind === 'label') {
            placeLabelText(c);
            D.labelChanged(c);
        }
    }

    // A centred label's line starts where the desktop draws it, on a whole pixel (the odd pixel left over on the
    // right); the browser's own centring would start it half a pixel further right. Labels of several lines or
    // wrapped are left to the browser.
    function placeLabelText(c) {
        var s = c.element.style;
        var text = c.element.textContent;
        var single = c.alignment === 2 && !c.wordWrap && c.font && text.indexOf('\n') < 0;
        if (!single) {
            s.textIndent = '';
            if (c.alignment !== undefined)
                s.textAlign = ['left', 'right', 'center'][c.alignment];
            return;
        }
        var extent = D.measureText(c.font.name, c.font.height, c.font.bold, text, 0);
        s.textAlign = 'left';
        s.textIndent = Math.trunc((c.width - extent.width) / 2) + 'px';
    }

    // The labels whose font passes the test placed again (their font has arrived since: web_text.js).
    function placeLabelsAgain(fontTest) {
        D.objects.forEach(function (c) {
            if (c && c.kind === 'label' && c.element && c.font && fontTest(c.font))
                placeCaption(c);
        });
    }

    function placeButtonCaption(element, caption, width, height, font) {
        var extent = D.measureText(font.name, font.height, font.bold, caption.textContent, 0);
        caption.style.left = Math.trunc((width - extent.width) / 2) + 'px';
        caption.style.top = Math.trunc((height - extent.height) / 2) + 'px';
        // The focus rectangle's dots, counted clockwise: the right edge's phase follows the width, the bottom's
        // the height.
        var focusWidth = width - 8, focusHeight = height - 8;
        element.style.setProperty('--zw-focus-right', ((focusWidth - 1) % 2 === 0 ? 0 : 1) + 'px');
        element.style.setProperty('--zw-focus-bottom', ((focusHeight + 1) % 2 === 0 ? 0 : 1) + 'px');
    }

    function setVisible(id, visible) {
        var c = D.objects[id];
        c.visible = visible;
        c.element.style.visibility = visible ? '' : 'hidden';
        if (visible && c.kind === 'image')
            D.showPicture(c);
        if (c.kind === 'image')
            readingOrderChanged(c.form);
        if (!visible && document.activeElement === c.element)
            c.form.root.focus({ preventScroll: true });
    }

    function setEnabled(id, enabled) {
        var c = D.objects[id];
        c.enabled = enabled;
        if ('disabled' in c.element)
            c.element.disabled = !enabled;
        c.element.classList.toggle('zw-disabled', !enabled);
        if (c.kind === 'label')
            D.labelChanged(c);
    }

    function setText(id, text) {
        var c = D.objects[id];
        switch (c.kind) {
        case 'button':
            c.caption.textContent = text;
            placeCaption(c);
            break;
        case 'edit':
        case 'memo':
            if (c.element.value !== text)
                c.element.value = text;
            break;
        case 'label':
            c.element.textContent = text.replace(/\n$/, '');
            placeCaption(c);
            break;
        }
    }

    function setFont(id, name, height, bold, rgb) {
        var c = D.objects[id];
        c.font = { name: name, height: height, bold: bold };
        c.fontRgb = rgb;
        var s = c.element.style;
        s.font = D.cssFont(name, height, bold);
        s.lineHeight = D.textHeight(name, height, bold) + 'px';
        s.color = D.colour(rgb);
        placeCaption(c);
    }

    function setControlColor(id, rgb) {
        var c = D.objects[id];
        c.background = D.colour(rgb);
        c.backgroundRgb = rgb;
        if (!(c.kind === 'label' && c.transparent))
            c.element.style.backgroundColor = c.background;
        if (c.kind === 'label')
            D.labelChanged(c);
    }

    function setAlignment(id, alignment) {
        var c = D.objects[id];
        c.alignment = alignment;
        c.element.style.textAlign = ['left', 'right', 'center'][alignment];
        placeCaption(c);
    }

    function setWordWrap(id, wordWrap) {
        var c = D.objects[id];
        c.wordWrap = wordWrap;
        c.element.style.whiteSpace = wordWrap ? 'pre-wrap' : 'pre';
        placeCaption(c);
    }

    function setTransparent(id, transparent) {
        var c = D.objects[id];
        c.transparent = transparent;
        c.element.style.backgroundColor = transparent ? 'transparent' : (c.background || '');
        if (c.kind === 'label')
            D.labelChanged(c);
    }

    function setUpperCase(id, upperCase) {
        D.objects[id].upperCase = upperCase;
    }

    function setCtl3D(id, ctl3D) {
        var c = D.objects[id];
        c.element.classList.toggle('zw-sunken', ctl3D);
        if (c.kind === 'label')
            D.labelChanged(c);
    }

    function setFocus(id) {
        var c = D.objects[id];
        if (D.focusable(c))
            D.focusControl(c, true);
    }

    function returnFocus(id) {
        var c = D.objects[id];
        if (D.focusable(c))
            D.focusControl(c, false);
    }

    // A screen reader's name for a control that its text does not name (a field, a picture); a picture's canvas is
    // an image to it.
    function setAccessibleName(id, name) {
        var element = D.objects[id].element;
        if (name)
            element.setAttribute('aria-label', name);
        else
            element.removeAttribute('aria-label');
        if (element.tagName === 'CANVAS')
            element.setAttribute('role', 'img');
    }

    // What a screen reader tells after a control's name (the lines a check left): a hidden text the control is
    // described by. A new description of the focused control is also said in the page's polite live region, as
    // a change of the focused object's description is on the desktop.
    function setAccessibleDescription(id, text) {
        var c = D.objects[id];
        if (!c.description) {
            c.description = document.createElement('span');
            c.description.id = 'zw-description-' + id;
            c.description.hidden = true;
            c.element.insertAdjacentElement('afterend', c.description);
        }
        c.description.textContent = text;
        if (text)
            c.element.setAttribute('aria-describedby', c.description.id);
        else
            c.element.removeAttribute('aria-describedby');
        if (text && document.activeElement === c.element)
            liveRegion().textContent = text;
    }

    function liveRegion() {
        if (!D.liveRegion) {
            var region = document.createElement('div');
            region.className = 'zw-live';
            region.setAttribute('aria-live', 'polite');
            // Read, never seen: a one-pixel box clipped away.
            region.style.cssText = 'position:absolute;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0);'
                + 'white-space:nowrap;left:0;top:0';
            document.body.appendChild(region);
            D.liveRegion = region;
        }
        return D.liveRegion;
    }

    function destroyControl(id) {
        var c = D.objects[id];
        if (c.description)
            c.description.remove();
        c.element.remove();
        if (c.kind === 'label')
            D.labelDestroyed(c);
        c.form.controls.splice(c.form.controls.indexOf(c), 1);
        var i = D.pictures.indexOf(c);
        if (i >= 0)
            D.pictures.splice(i, 1);
        D.objects[id] = null;
    }


    D.placeLabelsAgain = placeLabelsAgain;
    D.controlOf = controlOf;
    D.createControl = createControl;
    D.settleReadingOrder = settleReadingOrder;
    D.setBounds = setBounds;
    D.setVisible = setVisible;
    D.setEnabled = setEnabled;
    D.setText = setText;
    D.setFont = setFont;
    D.placeButtonCaption = placeButtonCaption;
    D.setControlColor = setControlColor;
    D.setAlignment = setAlignment;
    D.setWordWrap = setWordWrap;
    D.setTransparent = setTransparent;
    D.setUpperCase = setUpperCase;
    D.setCtl3D = setCtl3D;
    D.setFocus = setFocus;
    D.returnFocus = returnFocus;
    D.setAccessibleName = setAccessibleName;
    D.setAccessibleDescription = setAccessibleDescription;
    D.destroyControl = destroyControl;
})(ZeltaDesktop);
