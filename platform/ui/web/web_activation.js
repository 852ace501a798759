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
            activate(form, false);
            // A click on the window's own surface (not a control) keeps the focus where it is.
            if (event.target === form.root || event.target === form.client || form.titleBar.contains(event.target))
                event.preventDefault();
        });
        form.root.addEventListener('focusin', function (event) {
            if (D.modalBox)
                return;
            activate(form, false);
            var control = D.controlOf(event.target);
            if (control) {
                form.focused = control;
                markFocus(form);
                D.post(D.EventType.FocusEntered, control.id);
            }
        });
        form.root.addEventListener('keydown', function (event) { formKey(form, event); });
    }

    // Makes a window the active one: its title bar turns active and, when focus is true, the keyboard focus goes
    // back to the control of it that had it last, as a window system keeps a window's focus; a window without one
    // takes the focus itself and tells the program, whose form then gives it to a control.
    function activate(form, focus) {
        if (D.activeForm !== form) {
            if (D.activeForm)
                D.activeForm.root.classList.remove('zw-active');
            D.activeForm = form;
            form.root.classList.add('zw-active');
            D.raise(form);
            focus = true;
        }
        if (!focus || form.root.contains(document.activeElement) && document.activeElement !== form.root)
            return;
        if (form.focused && focusable(form.focused)) {
            focusControl(form.focused);
            return;
        }
        form.root.focus({ preventScroll: true });
        D.post(D.EventType.FocusWanted, form.id);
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
        if (D.modalBox || event.ctrlKey || event.altKey || event.metaKey)
            return;
        var control = D.controlOf(event.target);
        var key = D.NavigationKeys[event.key];
        if (key !== undefined) {
            if (key >= D.NavigationKeys.ArrowLeft && control && (control.kind === 'edit' || control.kind === 'memo'))
                return;
            event.preventDefault();
            D.post(D.EventType.KeyPressed, form.id, [key, event.shiftKey ? 1 : 0]);
            return;
        }
        if (event.key === ' ' && control && control.kind === 'button' && !event.shiftKey) {
            event.preventDefault();
            if (!event.repeat)
                control.element.classList.add('zw-pressed');
        }
    }

    D.watchActivation = watchActivation;
    D.activate = activate;
    D.focusable = focusable;
    D.focusControl = focusControl;
    D.markFocus = markFocus;
})(ZeltaDesktop);
