// The page's side of the program's start-up (emcc --js-library): the moment the backend is initialised, kept for the
// benchmarks beside the first window's (ZeltaDesktop.timings), and the word that the first window is on the screen:
// once its frame has been drawn, an idle event (WebEventType::Idle of web_event_loop.h, no target) goes into the
// queue, and the program does the work that could wait (the windows not shown at start-up, and the hidden pictures'
// elements, are built then, or when first shown). The fonts only those windows use are asked for after that frame,
// and the idle event waits for them.

mergeInto(LibraryManager.library, {
    zelta_web_note_initialized: function () {
        ZeltaDesktop.timings.initialized = performance.now();
    },
    zelta_web_post_idle_after_paint: function () {
        ZeltaDesktop.afterPaint(function () {
            ZeltaDesktop.loadLaterFonts().then(function () { ZeltaDesktop.post(12, 0); });
        });
    },
});
