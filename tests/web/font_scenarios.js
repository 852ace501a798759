'use strict';
// The page's outline face on a machine without it installed: the page then draws Liberation Sans from its own web
// fonts, and a player sees the same pixels as on a machine with the face. Played twice in one browser: a load of the
// page as it is (this machine has the face, which the page takes from the system, asking for none of its files),
// then a load whose style sheet has its local() sources taken out on the way (as a player without the face meets
// it). The board, two fields showing letters beyond Latin, the help and the about windows, and every character of
// the face's files in both weights must be the same pixels in both loads. At start-up the page asks only for the
// faces' small Latin files; a letter beyond them loads the whole face; no request fails.
const assert = require('assert/strict');
const { HelpCaption } = require('./board_page');

const AboutCaption = 'CRIADO POR EQUIPE KTR';
// Typed in field 1 and pasted in field 2, both turned into capitals the dialog face has no glyph for: a Cyrillic
// letter and one of Latin Extended-A.
const Typed = 'ѐ';
const Pasted = 'ĥ';
const Shown = ['Ѐ', 'Ĥ'];
const FontFile = /\/(LiberationSans-[A-Za-z-]+\.(?:woff2|ttf))$/;

// Records the page's requests: the font files asked for, and every request that failed or was answered with an
// error.
function WatchRequests(page) {
    const watch = { fonts: [], failures: [] };
    const sessionId = page.session.sessionId;
    watch.listener = (message) => {
        if (message.sessionId !== sessionId)
            return;
        if (message.method === 'Network.requestWillBeSent') {
            const font = FontFile.exec(new URL(message.params.request.url).pathname);
            if (font)
                watch.fonts.push(font[1]);
        }
        if (message.method === 'Network.responseReceived' && message.params.response.status >= 400)
            watch.failures.push(`${message.params.response.url}: ${message.params.response.status}`);
        if (message.method === 'Network.loadingFailed' && !message.params.canceled)
            watch.failures.push(`request ${message.params.requestId}: ${message.params.errorText}`);
    };
    page.browser.connection.listeners.push(watch.listener);
    watch.stop = () => {
        const listeners = page.browser.connection.listeners;
        listeners.splice(listeners.indexOf(watch.listener), 1);
    };
    return watch;
}

// The style sheet as a player without the face gets it: every local() source of its faces taken out.
function WithoutLocalSources(css) {
    const stripped = css.replace(/local\('[^']*'\),\s*/g, '');
    if (stripped === css || /local\(/.test(stripped))
        throw new Error('page.css names its local faces in a way this scenario does not know');
    return stripped;
}

// Rewrites page.css on its way to the page while on; the requests paused at their response are answered with the
// rewritten text.
async function RewriteStyleSheet(page) {
    const session = page.session;
    const pending = [];
    const listener = (message) => {
        if (message.sessionId !== session.sessionId || message.method !== 'Fetch.requestPaused')
            return;
        pending.push((async () => {
            const { requestId, responseStatusCode, responseHeaders } = message.params;
            const { body, base64Encoded } = await session.send('Fetch.getResponseBody', { requestId });
            const css = Buffer.from(body, base64Encoded ? 'base64' : 'utf8').toString('utf8');
            await session.send('Fetch.fulfillRequest', { requestId, responseCode: responseStatusCode,
                responseHeaders, body: Buffer.from(WithoutLocalSources(css), 'utf8').toString('base64') });
        })());
    };
    page.browser.connection.listeners.push(listener);
    await session.send('Fetch.enable', { patterns: [{ urlPattern: '*/page.css', requestStage: 'Response' }] });
    return async () => {
        const listeners = page.browser.connection.listeners;
        listeners.splice(listeners.indexOf(listener), 1);
        await session.send('Fetch.disable');
        await Promise.all(pending);
        return pending.length;
    };
}

// The faces that draw the text of the board's caption and of field 1 (chromium's own account of them): the name of
// each and whether it came from a page's file rather than from the system.
async function FacesDrawing(page) {
    const session = page.session;
    await session.send('DOM.enable');
    await session.send('CSS.enable');
    const { root } = await session.send('DOM.getDocument', { depth: -1, pierce: true });
    const faces = {};
    for (const [what, selector] of [['caption', '.zw-window .zw-caption'], ['field 1', 'input.zw-edit']]) {
        const { nodeId } = await session.send('DOM.querySelector', { nodeId: root.nodeId, selector });
        if (!nodeId)
            throw new Error(`no ${selector} on the page`);
        const { fonts } = await session.send('CSS.getPlatformFontsForNode', { nodeId });
        faces[what] = fonts.map((font) => `${font.postScriptName}${font.isCustomFont ? ' from the page' : ''}`);
    }
    await session.send('CSS.disable');
    await session.send('DOM.disable');
    return faces;
}

// Waits until every face the page has asked for is in (or failed) and the page has drawn a frame since.
async function FontsIn(game, what) {
    await game.page.waitFor(`document.fonts.status === 'loaded'`, `the fonts of ${what}`, 20000);
    await game.settle();
}

// Shows every character of the outline face's files in one weight, at the sizes the program's texts use and a large
// one, over the page, and waits until the faces they need are in and drawn: the Latin file's (Latin-1 and the rest
// of Windows-1252) on lines of their own, then those of the whole face's unicode-range in page.css.
function ShowEveryCharacter(page, weight) {
    return page.evaluate(`(async () => {
        const rules = [...document.styleSheets].flatMap((sheet) => [...sheet.cssRules]).filter((rule) =>
            rule instanceof CSSFontFaceRule && rule.style.getPropertyValue('font-family') === 'ZeltaSans'
            && rule.style.getPropertyValue('font-weight') === '${weight}');
        const ranges = rules.map((rule) => rule.style.getPropertyValue('unicode-range')).filter((range) =>
            /^U\\+100-/i.test(range));
        if (rules.length !== 2 || ranges.length !== 1)
            throw new Error(rules.length + ' ZeltaSans faces of weight ${weight} in page.css, ' + ranges.length
                + ' of them the whole face from U+0100; not 2 and 1');
        let latin = '';
        for (let c = 0x20; c < 0x100; ++c)
            if (c < 0x7f || c >= 0xa0)
                latin += String.fromCodePoint(c);
        latin += [...new TextDecoder('windows-1252').decode(new Uint8Array(32).map((_, i) => 0x80 + i))]
            .filter((c) => c.codePointAt(0) > 0xff).join('');
        let other = '';
        for (const range of ranges[0].split(',')) {
            const [first, last] = range.trim().replace(/^U\\+/i, '').split('-').map((h) => parseInt(h, 16));
            for (let c = first; c <= (last === undefined ? first : last); ++c)
                other += String.fromCodePoint(c);
        }
        const sample = document.createElement('div');
        sample.style.cssText = 'position: fixed; left: 0; top: 0; width: 1000px; z-index: 2147483647; background: #fff;'
            + ' color: #000; font-family: ZeltaSans; font-weight: ${weight}; word-break: break-all; line-height: 1.2';
        for (const size of [11, 13, 21])
            for (const text of [latin, other]) {
                const line = document.createElement('div');
                line.style.fontSize = size + 'px';
                line.textContent = text;
                sample.appendChild(line);
            }
        document.body.appendChild(sample);
        void sample.offsetHeight;
        await document.fonts.ready;
        await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
        return sample.offsetHeight;
    })()`);
}

// Plays the same steps on a fresh load and returns a screenshot of each state, named, and the font files asked for
// at start-up and in all.
async function Play(game) {
    const watch = WatchRequests(game.page);
    const shots = [];
    let startUpFonts, fieldFonts, faces, states;
    try {
        await game.open();
        await FontsIn(game, 'the board');
        shots.push(['the board at start-up', await game.page.screenshot()]);
        startUpFonts = [...watch.fonts];

        // From "SOMAR": field 1, field 2, then round the tab order back to "SOMAR" (no caret on the screenshot).
        await game.page.press('Tab');
        await game.page.type(Typed);
        await game.page.press('Tab');
        await game.page.insertText(Pasted);
        await game.page.press(...new Array(10).fill('Tab'));
        await game.settle();
        const state = await game.state();
        assert.deepEqual(state.fields.slice(0, 2), Shown, 'fields 1 and 2 after typing and pasting');
        assert.equal(state.focused, 'SOMAR', 'the focus after going round the tab order');
        await FontsIn(game, 'the fields');
        shots.push(['the fields with letters beyond Latin', await game.page.screenshot()]);
        fieldFonts = [...watch.fonts];
        faces = await FacesDrawing(game.page);

        await game.clickButton('AJUDA');
        await game.page.waitFor(`document.activeElement && document.activeElement.textContent === 'FECHAR'`,
            'the focus on FECHAR');
        await FontsIn(game, 'the help window');
        shots.push(['the help window', await game.page.screenshot()]);
        await game.page.press('Enter');
        await game.settle();
        assert.equal(await game.window(HelpCaption), null, 'the help window after Enter');

        await game.clickButton('SOBRE');
        await game.page.waitFor(`[...document.querySelectorAll('.zw-window .zw-caption')].some((c) =>
            c.textContent === ${JSON.stringify(AboutCaption)})`, 'the about window');
        await game.page.waitFor(`document.fonts.check('11px ZeltaSansWhole11') && document.fonts.check(
            'bold 19px ZeltaSansWhole19') && document.fonts.check('bold 21px ZeltaSansWhole21')`,
            'the about window\'s fonts', 20000);
        await FontsIn(game, 'the about window');
        shots.push(['the about window', await game.page.screenshot()]);
        const about = await game.window(AboutCaption);
        await game.page.click(about.closeBox.left + 8, about.closeBox.top + 7);
        await game.settle();
        assert.equal(await game.window(AboutCaption), null, 'the about window after its close box');

        for (const weight of ['normal', 'bold']) {
            const height = await ShowEveryCharacter(game.page, weight);
            assert.ok(height > 100 && height < 768, `the height of every character in weight ${weight}: ${height}`);
            shots.push([`every character of the face, weight ${weight}`, await game.page.screenshot()]);
            await game.page.evaluate('document.body.lastChild.remove(), 1');
        }
        states = await game.page.evaluate(`[...document.fonts].filter((f) => f.family === 'ZeltaSans')
            .map((f) => (/^U\\+100-/i.test(f.unicodeRange) ? 'whole ' : 'first ') + f.weight + ' ' + f.status)`);
    } finally {
        watch.stop();
    }
    assert.deepEqual(watch.failures, [], 'the requests of the page that failed');
    return { shots, startUpFonts, fieldFonts, faces, states, fonts: watch.fonts };
}

function DifferentPixels(a, b) {
    assert.equal(a.width, b.width, 'the screenshots\' widths');
    assert.equal(a.height, b.height, 'the screenshots\' heights');
    let count = 0;
    const box = { left: Infinity, top: Infinity, right: -1, bottom: -1 };
    for (let i = 0; i < a.rgba.length; i += 4)
        if (a.rgba[i] !== b.rgba[i] || a.rgba[i + 1] !== b.rgba[i + 1] || a.rgba[i + 2] !== b.rgba[i + 2]) {
            const x = (i / 4) % a.width, y = Math.floor(i / 4 / a.width);
            count += 1;
            box.left = Math.min(box.left, x);
            box.right = Math.max(box.right, x);
            box.top = Math.min(box.top, y);
            box.bottom = Math.max(box.bottom, y);
        }
    return count ? `${count} pixels, within x ${box.left}-${box.right}, y ${box.top}-${box.bottom}` : '';
}

const Scenarios = {};
for (const scale of [1, 2]) {
    Scenarios[`without_the_local_face_at_scale_${scale}`] = {
        scale,
        run: async (game) => {
            const session = game.page.session;
            await session.send('Network.enable');
            await session.send('Network.setCacheDisabled', { cacheDisabled: true });
            const local = await Play(game);
            // This machine has the face: the page takes it from the system and asks for none of its files.
            assert.deepEqual(local.fonts, [], 'the outline face\'s files asked for with the face installed');
            assert.deepEqual(local.states, ['whole normal loaded', 'whole bold loaded', 'first normal loaded',
                'first bold loaded'], 'the outline faces with the face installed, once every character was shown');
            assert.deepEqual(local.faces, { caption: ['LiberationSans-Bold'], 'field 1': ['LiberationSans-Bold'] },
                'the faces drawing the caption and field 1 with the face installed');

            const stopRewriting = await RewriteStyleSheet(game.page);
            let web, rewritten;
            try {
                web = await Play(game);
            } finally {
                rewritten = await stopRewriting();
            }
            // The page's load, and the DevTools reading the sheet's text again when FacesDrawing asks.
            assert.ok(rewritten >= 1, `the style sheets rewritten: ${rewritten}`);
            assert.deepEqual(web.startUpFonts.sort(), ['LiberationSans-Bold-Latin.woff2',
                'LiberationSans-Regular-Latin.woff2'], 'the outline face\'s files asked for at start-up');
            assert.deepEqual(web.states, ['whole normal loaded', 'whole bold loaded', 'first normal loaded',
                'first bold loaded'], 'the outline faces without the face installed, once every character was shown');
            // Not the installed face as a fallback (the page's families name it after ZeltaSans): the page's files.
            assert.deepEqual(web.faces, { caption: ['LiberationSans-Bold from the page'],
                'field 1': ['LiberationSans-Bold from the page'] },
                'the faces drawing the caption and field 1 without the installed face');
            assert.deepEqual(web.fieldFonts.slice(2), ['LiberationSans-Bold.woff2'],
                `the outline face's files asked for once the fields show ${Shown.join(' and ')}`);
            for (const [index, [what, shot]] of web.shots.entries())
                assert.equal(DifferentPixels(local.shots[index][1], shot), '',
                    `the pixels of ${what} that differ from the page with the installed face`);
        },
    };
}

module.exports = { Scenarios };
