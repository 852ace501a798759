// The web backend's modal boxes: a window captioned with the application title in the middle of the screen, the
// text wrapped at about half the screen's width, one OK button (and the stop icon for the error box); a shield
// under it, fixed over the whole viewport, takes every click meant for the other windows, the rest of the page is
// inert meanwhile, and the keyboard stays in it. Boxes opened while one is open stack: the top one is the modal one.

(function (D) {
    'use strict';

    D.modalBox = null;
    D.modalBoxes = [];

    // Everything on the screen but the top box (and its shield) is inert while a box is open: no click, key or focus
    // reaches it and a screen reader leaves it aside.
    function updateInert() {
        var top = D.modalBox;
        Array.prototype.forEach.call(D.screen.children, function (child) {
            child.inert = !!top && child !== top.form.root && child !== top.shield;
        });
    }

    // A modal box captioned with the application title, in the middle of the screen, its text wrapped at about
    // half the screen width; a shield under it takes every click meant for the other windows, and the keyboard
    // stays in it. Enter, Esc, Space on OK, a click on OK or the close box dismiss it.
    function showBox(title, text, error) {
        var Margin = 12, IconSize = 32, ButtonWidth = 75, ButtonHeight = 23, CaptionAllowance = 48;
        var dialogFont = 'MS Sans Serif', fontHeight = 11;
        var size = D.screenSize();
        var extent = D.measureText(dialogFont, fontHeight, false, text, 0);
        if (extent.width > size.width / 2)
            extent = D.measureText(dialogFont, fontHeight, false, text, Math.floor(size.width / 2));
        var lineHeight = D.textHeight(dialogFont, fontHeight, false);
        extent.height = Math.max(extent.height, lineHeight);
        var textLeft = Margin + (error ? IconSize + Margin : 0);
        var contentHeight = error ? Math.max(IconSize, extent.height) : extent.height;
        var captionWidth = D.measureText(dialogFont, fontHeight, true, title, 0).width + CaptionAllowance;
        var width = Math.max(textLeft + extent.width + Margin, ButtonWidth + 2 * Margin, captionWidth);
        var height = Margin + contentHeight + Margin + ButtonHeight + Margin;

        var box = { kind: 'box', previousFocus: document.activeElement };
        var id = D.register(box);
        box.shield = D.element('div', 'zw-shield', D.screen);
        box.shield.style.zIndex = String(D.ModalBand + 2 * D.modalBoxes.length);
        box.shield.addEventListener('mousedown', function (event) { event.preventDefault(); });
        var formId = D.createForm();
        var form = D.objects[formId];
        form.box = box;
        box.form = form;
        form.root.classList.add('zw-box');
        form.root.setAttribute('role', 'alertdialog');
        form.root.setAttribute('aria-modal', 'true');
        D.setCaption(formId, title);
        D.setBorder(formId, false, true, false, false, false);
        D.setClientSize(formId, width, height);
        D.setFormColor(formId, 0xC0C0C0);
        D.centreOnScreen(formId);
        if (error) {
            var icon = D.element('canvas', 'zw-stopicon', form.client);
            icon.setAttribute('aria-hidden', 'true');
            icon.style.left = Margin + 'px';
            icon.style.top = Margin + 'px';
            D.drawStopIcon(icon);
        }
        var label = D.element('div', 'zw-label zw-box-text', form.client);
        label.textContent = extent.lines.join('\n');
        label.style.font = D.cssFont(dialogFont, fontHeight, false);
        label.style.lineHeight = lineHeight + 'px';
        label.style.left = textLeft + 'px';
        label.style.top = (Margin + Math.floor((contentHeight - extent.height) / 2)) + 'px';
        label.style.width = (extent.width + 1) + 'px';
        label.style.height = extent.height + 'px';
        label.id = 'zw-box-text-' + id;
        form.root.setAttribute('aria-describedby', label.id);
        var ok = D.element('button', 'zw-button zw-box-ok', form.client);
        ok.type = 'button';
        var okCaption = D.element('span', 'zw-button-caption', ok);
        okCaption.textContent = 'OK';
        ok.style.font = D.cssFont(dialogFont, fontHeight, false);
        ok.style.lineHeight = lineHeight + 'px';
        ok.style.left = Math.floor((width - ButtonWidth) / 2) + 'px';
        ok.style.top = (height - Margin - ButtonHeight) + 'px';
        ok.style.width = ButtonWidth + 'px';
        ok.style.height = ButtonHeight + 'px';
        D.placeButtonCaption(ok, okCaption, ButtonWidth, ButtonHeight, { name: dialogFont, height: fontHeight,
            bold: false });
        box.ok = ok;
        var dismiss = function () {
            if (box.dismissed)
                return;
            box.dismissed = true;
            D.post(D.EventType.BoxDismissed, id);
        };
        ok.addEventListener('click', dismiss);
        ok.addEventListener('keyup', function (event) {
            if (event.key === ' ' && ok.classList.contains('zw-pressed'))
                dismiss();
        });
        form.root.addEventListener('keydown', function (event) {
            if (event.ctrlKey && (event.key === 'c' || event.key === 'C' || event.key === 'Insert')) {
                event.preventDefault();
                copyBox(title, text);
            } else if (event.key === 'Enter' || event.key === 'Escape') {
                event.preventDefault();
                dismiss();
            } else if (event.key === ' ') {
                event.preventDefault();
                ok.classList.add('zw-pressed');
            } else if (event.key === 'Tab') {
                event.preventDefault();
            }
        });
        form.onClose = dismiss;

        form.shown = true;
        form.root.style.display = '';
        form.root.style.zIndex = String(D.ModalBand + 2 * D.modalBoxes.length + 1);
        form.root.classList.add('zw-active');
        // The window under the box stays the active one for its form (D.activeForm), drawn inactive while the box is
        // open.
        if (D.activeForm)
            D.activeForm.root.classList.remove('zw-active');
        D.modalBoxes.push(box);
        D.modalBox = box;
        updateInert();
        ok.focus({ preventScroll: true });
        ok.classList.add('zw-focused');
        var shownAt = performance.now();
        D.afterPaint(function (time) { D.timings.boxShown.push({ text: text, shown: shownAt, painted: time }); });
        return id;
    }

    // Ctrl+C copies the box to the clipboard in the classic message box's layout.
    function copyBox(title, text) {
        var rule = '---------------------------\r\n';
        var copy = rule + title + '\r\n' + rule + text.replace(/\n/g, '\r\n') + '\r\n' + rule + 'OK   \r\n' + rule;
        if (navigator.clipboard && navigator.clipboard.writeText)
            navigator.clipboard.writeText(copy).catch(function (error) {
                console.error('ktr-zelta: the box was not copied: ' + error);
            });
    }

    function closeBox(id) {
        var box = D.objects[id];
        if (!box)
            return;
        box.shield.remove();
        D.destroyForm(box.form.id);
        D.objects[id] = null;
        var index = D.modalBoxes.indexOf(box);
        if (index >= 0)
            D.modalBoxes.splice(index, 1);
        D.modalBox = D.modalBoxes.length ? D.modalBoxes[D.modalBoxes.length - 1] : null;
        updateInert();
        if (D.modalBox) {
            D.modalBox.ok.focus({ preventScroll: true });
            return;
        }
        // The window that was active before the box takes the activation back; its form gives the focus back.
        var next = D.activeForm && D.activeForm.shown ? D.activeForm : D.topmostForm();
        if (next) {
            if (next === D.activeForm)
                next.root.classList.add('zw-active');
            D.activate(next);
        }
    }

    // Keeps the keyboard inside the open box.
    function trapFocus(event) {
        if (D.modalBox && !D.modalBox.form.root.contains(event.target))
            D.modalBox.ok.focus({ preventScroll: true });
    }


    D.showBox = showBox;
    D.closeBox = closeBox;
    D.trapFocus = trapFocus;
})(ZeltaDesktop);
