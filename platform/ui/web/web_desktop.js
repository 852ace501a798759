// The desktop of the web backend, run inside the program's module (emcc --pre-js, the first of the page's side):
// the page element that stands for the screen, the registry of the windows, controls and boxes that the program
// names by id, and the queue of neutral events that the program's event loop takes one by one (web_event_loop.h).
// The page passes the screen element as Module.zeltaScreen. The other parts add themselves to ZeltaDesktop:
// web_text.js (fonts and measures), web_glyphs.js (labels drawn from the desktop's glyph rasters), web_pictures.js
// (pictures at device pixels), web_frames.js (windows, their frames and stacking), web_activation.js (the active
// window, the focus and the keys), web_controls.js (controls as page elements), web_boxes.js (the modal boxes),
// web_window_manager.js (the page's window keys, the windows kept reachable on the screen).

var ZeltaDesktop = {};
Module['zeltaDesktop'] = ZeltaDesktop;

(function (D) {
    'use strict';

    // Event types; the same numbers as WebEventType in web_event_loop.h.
    D.EventType = {
        Clicked: 1, TextChanged: 2, FocusEntered: 3, CloseAsked: 4, BoundsChanged: 6, BoxDismissed: 7,
        SettingsChanged: 8, KeyPressed: 9, Activated: 10, Deactivated: 11,
    };

    // The keys the component layer has rules for, numbered as its TNavigationKey.
    D.NavigationKeys = { Tab: 0, Enter: 1, Escape: 2, ArrowLeft: 3, ArrowUp: 4, ArrowRight: 5, ArrowDown: 6 };

    D.screen = null;
    D.objects = [null]; // id -> form, control or box
    var queue = [];
    var wake = null;
    // When the first window was shown and painted, and each box (for the benchmarks).
    D.timings = { firstWindowShown: null, firstWindowPainted: null, boxShown: [] };

    // While a box is open only its own events (and the browser's settings) are taken: the box's loop runs alone,
    // and the events of the other windows wait in the queue, in their order, until the boxes above them close.
    function deliverable(e) {
        var box = D.modalBox;
        return !box || e.target === box.id || e.target === box.form.id || e.type === D.EventType.SettingsChanged;
    }

    function post(type, target, values, text) {
        queue.push({ type: type, target: target, values: values || [], text: text });
        if (wake)
            wake();
    }

    function takeEvent() {
        for (var i = 0; i < queue.length; ++i)
            if (deliverable(queue[i]))
                return queue.splice(i, 1)[0];
        return null;
    }

    function nextEvent() {
        var e = takeEvent();
        if (e)
            return Promise.resolve(e);
        return new Promise(function (resolve) {
            wake = function () {
                var next = takeEvent();
                if (next) {
                    wake = null;
                    resolve(next);
                }
            };
        });
    }

    // Events for a window or control waiting in the queue (for the tests); those with no target (the idle and
    // settings events) are the page's own and come when they come.
    function queuedEvents() {
        return queue.filter(function (e) { return e.target !== 0; }).length;
    }

    function register(object) {
        D.objects.push(object);
        object.id = D.objects.length - 1;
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

    // The screen element's size (it fills the viewport): read once after each change of the viewport, as reading it
    // lays the page out (a dozen windows and controls added since the last read would make that cost).
    var screenExtent = null;

    function screenSize() {
        if (!screenExtent)
            screenExtent = { width: D.screen.clientWidth, height: D.screen.clientHeight };
        return { width: screenExtent.width, height: screenExtent.height };
    }

    function viewportChanged() {
        screenExtent = null;
    }

    // Calls back after the next frame has been painted.
    function afterPaint(callback) {
        requestAnimationFrame(function () {
            setTimeout(function () { callback(performance.now()); }, 0);
        });
    }

    function languageChanged() {
        post(D.EventType.SettingsChanged, 0);
    }

    function initialize(screenElement) {
        if (!screenElement)
            throw new Error('the page gave no screen element (Module.zeltaScreen)');
        D.screen = screenElement;
        screenExtent = null;
        // Capturing, so that the size is read again before any other listener of the resize asks for it.
        window.addEventListener('resize', viewportChanged, true);
        document.addEventListener('focusin', D.trapFocus, true);
        window.addEventListener('languagechange', languageChanged);
        D.watchDevicePixels();
        D.startManaging();
    }

    function shutdown() {
        window.removeEventListener('resize', viewportChanged, true);
        document.removeEventListener('focusin', D.trapFocus, true);
        window.removeEventListener('languagechange', languageChanged);
        D.stopWatchingDevicePixels();
        D.stopManaging();
    }


    D.post = post;
    D.nextEvent = nextEvent;
    D.takeEvent = takeEvent;
    D.queuedEvents = queuedEvents;
    D.register = register;
    D.element = element;
    D.colour = colour;
    D.screenSize = screenSize;
    D.afterPaint = afterPaint;
    D.languageChanged = languageChanged;
    D.initialize = initialize;
    D.shutdown = shutdown;
})(ZeltaDesktop);
