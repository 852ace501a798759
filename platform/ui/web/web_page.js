// The imports of the web backend (emcc --js-library): each is one call from C++ (web_page.h) into the desktop of
// web_desktop.js. Strings arrive as UTF-8 pointers, pictures as pointers to RGB rows, which are copied.

mergeInto(LibraryManager.library, {
    zelta_web_initialize: function () {
        ZeltaDesktop.initialize(Module['zeltaScreen']);
    },
    zelta_web_shutdown: function (exitCode) {
        ZeltaDesktop.shutdown();
        if (Module['onProgramEnded'])
            setTimeout(function () { Module['onProgramEnded'](exitCode); }, 0);
    },

    // The next event of the queue, waiting for one (the program's stack is unwound meanwhile: Asyncify).
    zelta_web_wait_event__deps: ['$zeltaWebStoreEvent'],
    zelta_web_wait_event: function (event) {
        return Asyncify.handleAsync(function () {
            return ZeltaDesktop.nextEvent().then(function (e) { zeltaWebStoreEvent(event, e); });
        });
    },
    // The next event if there is one, without waiting: 1 when one was stored.
    zelta_web_take_event__deps: ['$zeltaWebStoreEvent'],
    zelta_web_take_event: function (event) {
        var e = ZeltaDesktop.takeEvent();
        if (!e)
            return 0;
        zeltaWebStoreEvent(event, e);
        return 1;
    },
    // WebEvent of web_event_loop.h: type, target, four values, the text (malloc'd, freed by the program).
    $zeltaWebStoreEvent: function (event, e) {
        HEAP32[event >> 2] = e.type;
        HEAP32[(event >> 2) + 1] = e.target;
        for (var i = 0; i < 4; ++i)
            HEAP32[(event >> 2) + 2 + i] = e.values[i] | 0;
        HEAP32[(event >> 2) + 6] = e.text === undefined ? 0 : allocateUTF8(e.text);
    },

    zelta_web_text_height: function (name, height, bold) {
        return ZeltaDesktop.textHeight(UTF8ToString(name), height, !!bold);
    },
    zelta_web_measure_text: function (name, height, bold, text, maxWidth, result) {
        var extent = ZeltaDesktop.measureText(UTF8ToString(name), height, !!bold, UTF8ToString(text), maxWidth);
        HEAP32[result >> 2] = extent.width;
        HEAP32[(result >> 2) + 1] = extent.height;
    },
    zelta_web_screen_size: function (result) {
        var size = ZeltaDesktop.screenSize();
        HEAP32[result >> 2] = size.width;
        HEAP32[(result >> 2) + 1] = size.height;
    },

    zelta_web_create_form: function (peer) { return ZeltaDesktop.createForm(peer); },
    zelta_web_destroy_form: function (id) { ZeltaDesktop.destroyForm(id); },
    zelta_web_set_caption: function (id, caption) { ZeltaDesktop.setCaption(id, UTF8ToString(caption)); },
    zelta_web_set_border: function (id, sizeable, closeBox, menuIcon, minimizeBox, maximizeBox) {
        ZeltaDesktop.setBorder(id, !!sizeable, !!closeBox, !!menuIcon, !!minimizeBox, !!maximizeBox);
    },
    // One true-colour image: RGBA rows, top-down.
    zelta_web_add_icon_image: function (rgba, width, height) {
        ZeltaDesktop.addIconImage({ rgba: HEAPU8.slice(rgba, rgba + width * height * 4), width: width,
            height: height });
    },
    zelta_web_set_client_size: function (id, width, height) { ZeltaDesktop.setClientSize(id, width, height); },
    zelta_web_set_outer_size: function (id, width, height, result) {
        var client = ZeltaDesktop.setOuterSize(id, width, height);
        for (var i = 0; i < 4; ++i)
            HEAP32[(result >> 2) + i] = client[i];
    },
    zelta_web_set_client_position: function (id, left, top) { ZeltaDesktop.setClientPosition(id, left, top); },
    zelta_web_centre_on_screen: function (id) { ZeltaDesktop.centreOnScreen(id); },
    zelta_web_set_form_color: function (id, rgb) { ZeltaDesktop.setFormColor(id, rgb); },
    zelta_web_set_stay_on_top: function (id, stayOnTop) { ZeltaDesktop.setStayOnTop(id, !!stayOnTop); },
    zelta_web_set_scroll_range: function (id, width, height) { ZeltaDesktop.setScrollRange(id, width, height); },
    zelta_web_show_form: function (id) { ZeltaDesktop.showForm(id); },
    zelta_web_hide_form: function (id) { ZeltaDesktop.hideForm(id); },
    zelta_web_bring_to_front: function (id) { ZeltaDesktop.bringToFront(id); },
    zelta_web_is_minimized: function (id) { return ZeltaDesktop.isMinimized(id) ? 1 : 0; },

    zelta_web_create_control: function (kind, form, place) {
        return ZeltaDesktop.createControl(UTF8ToString(kind), form, place);
    },
    zelta_web_destroy_control: function (id) { ZeltaDesktop.destroyControl(id); },
    zelta_web_set_bounds: function (id, left, top, width, height) {
        ZeltaDesktop.setBounds(id, left, top, width, height);
    },
    zelta_web_set_visible: function (id, visible) { ZeltaDesktop.setVisible(id, !!visible); },
    zelta_web_set_enabled: function (id, enabled) { ZeltaDesktop.setEnabled(id, !!enabled); },
    zelta_web_set_text: function (id, text) { ZeltaDesktop.setText(id, UTF8ToString(text)); },
    zelta_web_set_font: function (id, name, height, bold, rgb) {
        ZeltaDesktop.setFont(id, UTF8ToString(name), height, !!bold, rgb >>> 0);
    },
    zelta_web_set_control_color: function (id, rgb) { ZeltaDesktop.setControlColor(id, rgb >>> 0); },
    zelta_web_set_alignment: function (id, alignment) { ZeltaDesktop.setAlignment(id, alignment); },
    zelta_web_set_word_wrap: function (id, wordWrap) { ZeltaDesktop.setWordWrap(id, !!wordWrap); },
    zelta_web_set_transparent: function (id, transparent) { ZeltaDesktop.setTransparent(id, !!transparent); },
    zelta_web_set_upper_case: function (id, upperCase) { ZeltaDesktop.setUpperCase(id, !!upperCase); },
    zelta_web_set_ctl3d: function (id, ctl3D) { ZeltaDesktop.setCtl3D(id, !!ctl3D); },
    zelta_web_set_picture: function (id, rgb, width, height, centre) {
        var pixels = rgb ? HEAPU8.slice(rgb, rgb + width * height * 3) : null;
        ZeltaDesktop.setPicture(id, pixels, width, height, !!centre);
    },
    zelta_web_set_focus: function (id) { ZeltaDesktop.setFocus(id); },
    zelta_web_return_focus: function (id) { ZeltaDesktop.returnFocus(id); },
    zelta_web_set_accessible_name: function (id, name) { ZeltaDesktop.setAccessibleName(id, UTF8ToString(name)); },
    zelta_web_set_accessible_description: function (id, text) {
        ZeltaDesktop.setAccessibleDescription(id, UTF8ToString(text));
    },

    zelta_web_show_box: function (title, text, error) {
        return ZeltaDesktop.showBox(UTF8ToString(title), UTF8ToString(text), !!error);
    },
    zelta_web_close_box: function (id) { ZeltaDesktop.closeBox(id); },
});
