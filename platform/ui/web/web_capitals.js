// The web backend's capitals, for a field whose text is in capitals: letters typed, pasted or dropped become
// capitals, one character for one; a letter without a single capital (ß, µ) stays as it is. An insertion is
// converted before the browser makes it, so that a long paste is inserted and laid out once, not once as it came
// and again converted; what arrives otherwise (an input method's composition) is converted once it has arrived.
// Either way in time linear in the text's length.

(function (D) {
    'use strict';

    var capitals = new Map(); // a character outside ASCII -> its capital, or itself

    function capitalOf(c) {
        var code = c.charCodeAt(0);
        if (c.length === 1 && code < 128)
            return code >= 97 && code <= 122 ? String.fromCharCode(code - 32) : c;
        var capital = capitals.get(c);
        if (capital === undefined) {
            var u = c.toUpperCase();
            capital = Array.from(u).length === 1 && u.toLowerCase() === c ? u : c;
            capitals.set(c, capital);
        }
        return capital;
    }

    function toCapitals(text) {
        var pieces = [];
        for (var c of text)
            pieces.push(capitalOf(c));
        return pieces.join('');
    }

    // The field's whole text in capitals, the caret and selection where they were.
    function upperCaseValue(input) {
        var value = input.value;
        var upper = toCapitals(value);
        if (upper === value)
            return;
        var start = input.selectionStart, end = input.selectionEnd;
        input.value = upper;
        input.setSelectionRange(start, end);
    }

    // What typing or a paste brings: its text, or null for other editing and when the event does not say (then it is
    // converted afterwards).
    function insertedText(event) {
        if ((event.inputType !== 'insertText' && event.inputType !== 'insertFromPaste') || event.isComposing)
            return null;
        if (event.data !== null && event.data !== undefined)
            return event.data;
        return event.dataTransfer ? event.dataTransfer.getData('text/plain') : null;
    }

    // Converts insertions into the field (its control's upperCase decides) before the browser makes them: one that
    // is already in capitals goes ahead; another is made in capitals instead, as the same kind of editing (undo
    // takes it back as one step). The input event that follows needs no conversion then (capitalsAfterInput).
    function watchCapitals(control, input) {
        input.addEventListener('beforeinput', function (event) {
            control.insertedInCapitals = false;
            if (!control.upperCase)
                return;
            var text = insertedText(event);
            if (text === null)
                return;
            var upper = toCapitals(text);
            if (upper === text) {
                control.insertedInCapitals = true;
                return;
            }
            event.preventDefault();
            // Inserted as typed text: it goes through this handler again, now in capitals.
            if (!document.execCommand('insertText', false, upper)) {
                input.setRangeText(upper, input.selectionStart, input.selectionEnd, 'end');
                input.dispatchEvent(new InputEvent('input', { inputType: 'insertText', data: upper }));
            }
        });
    }

    // After an input event: the whole text converted, unless the insertion was already in capitals.
    function capitalsAfterInput(control, input) {
        if (control.insertedInCapitals)
            control.insertedInCapitals = false;
        else
            upperCaseValue(input);
    }


    D.toCapitals = toCapitals;
    D.upperCaseValue = upperCaseValue;
    D.watchCapitals = watchCapitals;
    D.capitalsAfterInput = capitalsAfterInput;
})(ZeltaDesktop);
