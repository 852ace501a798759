// The page's word that the program's first window is on the screen (emcc --js-library): once its frame has been
// drawn, an idle event (WebEventType::Idle of web_event_loop.h, no target) goes into the queue, and the program does
// the work that could wait (the windows not shown at start-up are built then, or when first shown).

mergeInto(LibraryManager.library, {
    zelta_web_post_idle_after_paint: function () {
        ZeltaDesktop.afterPaint(function () { ZeltaDesktop.post(12, 0); });
    },
});
