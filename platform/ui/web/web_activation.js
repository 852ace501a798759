// The web backend's activation and focus: which window is active (its title bar), where the keyboard focus goes
// inside it, and the keys of the form's rules, reported to the program.

(function (D) {
    'use strict';

    D.activeForm = null;

    // A window's own listeners for its activation, focus and keys (web_frames.js makes the window).
    function watchActivation(form) {
        form.root.addEventListener('mousedown', function (event) {
            if (D.modalBox)
                return;
            // A control that takes the focus activates its window when it gets it (focusin).
            var control = D.controlOf(event.target);
            if (!control || !focusable(control))
                activate(form);
            // A click on the window's own surface (not a control) keeps the focus where it is.
            if (event.target === form.root || event.target === form.client || form.titleBar.contains(event.target))
                event.preventDefault();
        });
        form.root.addEventListener('focusin', function (event) {
            if (D.modalBox)
                return;
            // The form hears where the focus went before the activation, which gives the focus back to it.
            var control = D.controlOf(event.target);
            if (control) {
                markFocus(form);
                D.post(D.EventType.FocusEntered, control.id);
            }
            activate(form);
        });
        form.root.addEventListener('keydown', function (event) { formKey(form, event); });
    }

    // Makes a window the active one: its title bar turns active and its form hears of it, and gives the focus back
    // to the control of it that had it (or to the first of its tab order); until then, and when none of its controls
    // can take the focus, the window holds it itself.
    function activate(form) {
        if (D.activeForm === form) {
            // Active already, with the keyboard focus outside it (on the page around the windows): the window takes
            // it back, and its form gives it to a control.
            if (!form.root.contains(document.activeElement))
                giveFocusBack(form);
            return;
        }
        if (D.activeForm)
            deactivate(D.activeForm);
        D.activeForm = form;
        form.root.classList.add('zw-active');
        D.raise(form);
        if (!form.root.contains(document.activeElement))
            form.root.focus({ preventScroll: true });
        D.post(D.EventType.Activated, form.id);
    }

    // The window takes the keyboard focus, and its form gives it at once to the control that had it (or the first of
    // its tab order): asked of the program there and then, so that what the program does next finds the focus placed.
    function giveFocusBack(form) {
        form.root.focus({ preventScroll: true });
        if (form.peer)
            Module['_zelta_web_focus_wanted'](form.peer);
    }

    // The window is no longer the active one; its form keeps the control that had the focus.
    function deactivate(form) {
        if (D.activeForm !== form)
            return;
        form.root.classList.remove('zw-active');
        D.activeForm = null;
        D.post(D.EventType.Deactivated, form.id);
    }

    function focusable(control) {
        return control.visible && control.enabled && control.form.shown && !control.form.minimized;
    }

    // A field that gets the focus from the program's tab walk has its whole text selected; one given the focus back
    // on an activation, or clicked (the browser's own focus), keeps its caret.
    function focusControl(control, selectText) {
        control.element.focus({ preventScroll: true });
        if (selectText && control.kind === 'edit')
            control.element.select();
        markFocus(control.form);
    }

    // The focused button is drawn with the heavier frame.
    function markFocus(form) {
        form.controls.forEach(function (c) {
            if (c.kind === 'button')
                c.element.classList.toggle('zw-focused', document.activeElement === c.element);
        });
    }

    // Whether the window's form takes the key now: asked of the program at once, since the element would act on the
    // key as soon as this event ends. A box's window has no form to ask.
    function keyWanted(form, key, shift) {
        return !!form.peer && Module['_zelta_web_key_wanted'](form.peer, key, shift ? 1 : 0) !== 0;
    }

    // The keys of the form's rules: the form says whether it takes each (then the element never sees it, and the
    // key goes to the program, which walks the tab order, presses the focused button...) or leaves it to the element
    // (the arrows move a field's caret, Enter breaks a memo's line). Space presses a focused button as a button of
    // the system does.
    function formKey(form, event) {
        if (D.modalBox || event.ctrlKey || event.altKey || event.metaKey)
            return;
        var key = D.NavigationKeys[event.key];
        if (key !== undefined) {
            if (keyWanted(form, key, event.shiftKey)) {
                event.preventDefault();
                D.post(D.EventType.KeyPressed, form.id, [key, event.shiftKey ? 1 : 0]);
            }
            return;
        }
        var control = D.controlOf(event.target);
        if (event.key === ' ' && control && control.kind === 'button' && !event.shiftKey) {
            event.preventDefault();
            if (!event.repeat)
                control.element.classList.add('zw-pressed');
        }
    }

    D.watchActivation = watchActivation;
    D.activate = activate;
    D.deactivate = deactivate;
    D.focusable = focusable;
    D.focusControl = focusControl;
    D.markFocus = markFocus;
})(ZeltaDesktop);
