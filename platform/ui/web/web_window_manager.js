// The web backend's window manager for the keyboard and for small screens: the page's keys to close the active
// window and to switch between windows (a desktop's Alt+F4 never reaches a page, so Alt+Shift+F4 does the same),
// Tab from outside every window back into the active one, and the windows kept where their title bars can be
// reached: at least a grip of the title bar stays on the screen whatever the drags and the viewport's size, and a
// window larger than the screen is made to fit it (its client area scrolls). What a close means and where the focus
// goes inside a window stay the program's: the manager only asks the form.

(function (D) {
    'use strict';

    // How much of a title bar stays on the screen, across, at least.
    D.TitleGrip = 40;

    function shownForms() {
        return D.objects.filter(function (o) { return o && o.kind === 'form' && o.shown && !o.box; });
    }

    // Clamps the window's position so that its title bar can be reached: its top on the screen, at least the grip
    // across. Returns whether it moved.
    function keepReachable(form) {
        if (form.minimized || form.maximized)
            return false;
        var frame = D.frameOf(form);
        var size = D.screenSize();
        var outerWidth = form.clientWidth + 2 * frame;
        var above = frame + D.CaptionHeight + D.CaptionGap;
        var outerLeft = form.left - frame, outerTop = form.top - above;
        var grip = Math.min(D.TitleGrip, outerWidth);
        var left = Math.min(Math.max(outerLeft, grip - outerWidth), size.width - grip);
        var top = Math.min(Math.max(outerTop, 0), Math.max(0, size.height - D.CaptionHeight - frame));
        if (left === outerLeft && top === outerTop)
            return false;
        form.left = left + frame;
        form.top = top + above;
        return true;
    }

    // A window wider or taller than the screen is made as large as the screen, at its edge; its client area then
    // scrolls. Returns whether it changed.
    function fitScreen(form) {
        if (form.minimized || form.maximized)
            return false;
        var frame = D.frameOf(form);
        var size = D.screenSize();
        var above = frame + D.CaptionHeight + D.CaptionGap;
        var changed = false;
        if (form.clientWidth + 2 * frame > size.width && size.width > 2 * frame + D.TitleGrip) {
            form.clientWidth = size.width - 2 * frame;
            form.left = frame;
            changed = true;
        }
        if (form.clientHeight + above + frame > size.height && size.height > above + frame + D.CaptionHeight) {
            form.clientHeight = size.height - above - frame;
            form.top = above;
            changed = true;
        }
        if (changed)
            form.fitted = true;
        return changed;
    }

    // Called when a window is shown and when the screen changes size: fitted and reachable, and the program told
    // where the window now is.
    function placeOnScreen(form) {
        var fitted = fitScreen(form);
        var moved = keepReachable(form);
        if (fitted || moved) {
            D.layoutForm(form);
            D.reportBounds(form);
        }
    }

    function screenResized() {
        shownForms().forEach(placeOnScreen);
        D.modalBoxes.forEach(function (box) {
            if (keepReachable(box.form))
                D.layoutForm(box.form);
        });
    }

    // The windows the keyboard switches between, from the top of the stack down; the minimised ones last, in the
    // order they were minimised.
    function windowsInOrder() {
        var level = function (form) { return (form.stayOnTop ? D.StayOnTopBand : 0) + form.z; };
        return shownForms().sort(function (a, b) {
            return (a.minimized ? 1 : 0) - (b.minimized ? 1 : 0) || level(b) - level(a);
        });
    }

    // Alt+F6 goes to the window below the active one, Alt+Shift+F6 to the one at the bottom; a minimised window
    // switched to is restored, as a task switcher does.
    function switchWindow(backwards) {
        var order = windowsInOrder();
        var index = order.indexOf(D.activeForm);
        if (!order.length || order.length === 1 && index === 0)
            return;
        var next = index < 0 ? order[0] : backwards ? order[order.length - 1] : order[(index + 1) % order.length];
        if (next.minimized)
            D.setMinimized(next, false);
        else
            D.activate(next);
    }

    // The page's keys: Alt+F4 (where the browser passes it) and Alt+Shift+F4 close the active window or dismiss the
    // open box; Alt+F6 and Alt+Shift+F6 switch to the next and the previous window; Tab with the focus outside every
    // window gives the active window the focus back.
    function pageKey(event) {
        if (event.altKey && !event.ctrlKey && !event.metaKey && event.key === 'F4') {
            event.preventDefault();
            if (D.modalBox)
                D.modalBox.form.onClose();
            else if (D.activeForm && D.activeForm.shown && D.activeForm.closeBox)
                D.post(D.EventType.CloseAsked, D.activeForm.id);
            return;
        }
        if (event.altKey && !event.ctrlKey && !event.metaKey && event.key === 'F6') {
            event.preventDefault();
            if (!D.modalBox)
                switchWindow(event.shiftKey);
            return;
        }
        if (event.key === 'Tab' && !event.altKey && !event.ctrlKey && !event.metaKey) {
            var inside = event.target && event.target.closest && event.target.closest('.zw-window');
            if (inside && !inside.inert)
                return;
            event.preventDefault();
            if (D.modalBox) {
                D.modalBox.ok.focus({ preventScroll: true });
                return;
            }
            var form = D.activeForm && D.activeForm.shown && !D.activeForm.minimized ? D.activeForm : D.topmostForm();
            if (form)
                D.activate(form);
        }
    }

    function startManaging() {
        document.addEventListener('keydown', pageKey, true);
        window.addEventListener('resize', screenResized);
    }

    function stopManaging() {
        document.removeEventListener('keydown', pageKey, true);
        window.removeEventListener('resize', screenResized);
    }

    D.keepReachable = keepReachable;
    D.placeOnScreen = placeOnScreen;
    D.startManaging = startManaging;
    D.stopManaging = stopManaging;
})(ZeltaDesktop);
