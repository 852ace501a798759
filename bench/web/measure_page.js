'use strict';
// node measure_page.js WEB_FOLDER REFERENCE_FOLDER [RUNS]: the web build's start-up and check latency in headless
// chromium, as a player meets them. Start-up: from the start of the page's navigation (a first load: every file is
// served with no-store, so every run fetches and compiles ktr-zelta.wasm; page_servers.js) until the frame after the board window was shown has been painted
// (and two parts of it: page.js until the program runs, the program until the board is shown); beside it, in the
// same rounds, the same for the reference pages of REFERENCE_FOLDER (a WebAssembly program of the
// same compiler and flags drawing one canvas and a button; a static page of eight fields and four buttons). Check
// latency: from the Enter key on "SOMAR" (the key event's time) until the frame with the closing message has been
// painted, on the typical board. The start-ups again as main-thread CPU time, the game's beside the WebAssembly
// reference's (bench/web/main_thread_cpu.js), which a busy machine moves far less. Paste: about 1 MB of mixed text
// inserted into field 1 (whose text is in capitals) until the page is idle again, beside the same into a plain
// field in the same font. Prints medians; asserts nothing.
const path = require('path');
const { Browser } = require('../../tests/web/devtools_driver');
const { ServeElsewhere, FreshLoad } = require('./page_servers');
const { BoardPage } = require('../../tests/web/board_page');
const { MainThreadCpu } = require('./main_thread_cpu');

// About a megabyte (UTF-8) of mixed text: Latin with accents, letters without a single capital, other scripts,
// characters beyond 16 bits.
function MixedText(bytes) {
    const pieces = ['abc xyz ', 'ÁÉÍçãõ ', 'straße µ ', 'Привет ', 'ελληνικά ', '日本語の文 ', '한국어 ', '😀🎲 ', 'ﬁ ǅ ',
        '123,45 '];
    let text = '';
    for (let i = 0, size = 0; size < bytes; ++i) {
        text += pieces[i % pieces.length];
        size += Buffer.byteLength(pieces[i % pieces.length]);
    }
    return text;
}

// Milliseconds from inserting the text at the focus (as a paste inserts it) until the frame after it was painted
// and the page was idle again (the program has taken its event).
async function PasteTime(page, text) {
    const started = Date.now();
    await page.insertText(text);
    await page.evaluate('new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)))');
    await page.evaluate('new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)))');
    return Date.now() - started;
}

function Median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

async function Main() {
    const folder = path.resolve(process.argv[2]);
    const references = path.resolve(process.argv[3]);
    const runs = Number(process.argv[4] || 11);
    const server = await ServeElsewhere(folder);
    const referenceServer = await ServeElsewhere(references);
    const url = server.url;
    const referenceUrl = referenceServer.url;
    const browser = await Browser.launch({ lang: 'en-US' });
    try {
        const page = await browser.newPage(1);
        const game = new BoardPage(page, url);
        const painted = [];
        const programs = [];
        const waits = [];
        const emscriptenPainted = [];
        const staticPainted = [];
        const checks = [];
        const reference = async (name) => {
            await page.goto(referenceUrl + name);
            await page.waitFor('window.zeltaReference', `the reference page ${name}`, 20000);
            await FreshLoad(page, `the reference page ${name}`);
            return page.evaluate('window.zeltaReference.painted');
        };
        // Round by round, the three pages one after another, so that they share the machine's load alike.
        for (let run = 0; run <= runs; ++run) {
            await game.open();
            await FreshLoad(page, 'the game');
            const timings = JSON.parse(await page.evaluate(`JSON.stringify({ started: window.zeltaPage.started,
                timings: window.zeltaPage.module.zeltaDesktop.timings })`));
            const time = timings.timings.firstWindowPainted;
            const emscripten = await reference('reference.html');
            const plain = await reference('static.html');
            if (run > 0) { // the first round warms the browser up
                painted.push(time);
                programs.push(timings.timings.firstWindowShown - timings.timings.initialized);
                waits.push(timings.timings.initialized - timings.started);
                emscriptenPainted.push(emscripten);
                staticPainted.push(plain);
            }
        }
        await game.open();
        await page.evaluate(`window.enterTimes = []; document.addEventListener('keydown', (e) => {
            if (e.key === 'Enter') window.enterTimes.push(e.timeStamp); }, true), 1`);
        await game.typeFields(['2', '7', '6', '9', '1', '4', '3', '8']);
        await page.press('Tab', 'Tab', 'Tab', 'Tab');
        for (let run = 0; run <= runs; ++run) {
            await page.press('Enter');
            await game.waitBox('the closing message');
            await page.waitFor('window.zeltaPage.module.zeltaDesktop.timings.boxShown.length > ' + run, 'its paint');
            await page.press('Enter');
            await game.waitNoBox('the closing message to go');
            await game.settle();
        }
        const times = await page.evaluate(`JSON.stringify({ keys: window.enterTimes,
            boxes: window.zeltaPage.module.zeltaDesktop.timings.boxShown })`);
        const { keys, boxes } = JSON.parse(times);
        for (let run = 1; run <= runs; ++run)
            checks.push({ shown: boxes[run].shown - keys[2 * run], painted: boxes[run].painted - keys[2 * run] });
        const figure = (name, times) => console.log(`${name} ${Median(times).toFixed(1)} (median of ${runs}, min `
            + `${Math.min(...times).toFixed(1)}, max ${Math.max(...times).toFixed(1)})`);
        figure('web_startup_painted_ms', painted);
        // Its parts: from page.js's start until the program's backend is initialised (the module compiled and
        // instantiated, the fonts loaded), then the program's own work until the board window is shown (reading the
        // descriptions, making the board's elements, showing it).
        figure('web_startup_page_script_to_program_ms', waits);
        figure('web_startup_program_to_board_shown_ms', programs);
        figure('reference_emscripten_canvas_button_painted_ms', emscriptenPainted);
        figure('reference_static_fields_buttons_painted_ms', staticPainted);
        // The ratios round by round (the pages of a round share the machine's load) and their medians.
        const ratios = (references) => Median(painted.map((time, run) => time / references[run])).toFixed(2);
        console.log(`web_startup_to_emscripten_reference ${ratios(emscriptenPainted)}x, to_static_reference `
            + `${ratios(staticPainted)}x (medians of the rounds' ratios)`);
        // The same start-ups as main-thread CPU time (traced, in rounds of their own: tracing slows the pages),
        // which a busy machine moves far less than the wall times above.
        const cpuRuns = Math.min(runs, 7);
        const gameCpu = [];
        const referenceCpu = [];
        for (let run = 0; run < cpuRuns; ++run) {
            gameCpu.push(await MainThreadCpu(page, () => game.open()));
            referenceCpu.push(await MainThreadCpu(page, () => reference('reference.html')));
        }
        console.log(`web_startup_main_thread_cpu_ms ${Median(gameCpu).toFixed(1)}, reference_emscripten_main_thread_`
            + `cpu_ms ${Median(referenceCpu).toFixed(1)} (medians of ${cpuRuns}, until painted; `
            + `${Median(gameCpu.map((time, run) => time / referenceCpu[run])).toFixed(2)}x)`);
        console.log(`web_check_box_shown_ms ${Median(checks.map((c) => c.shown)).toFixed(2)} (median of ${runs})`);
        console.log(`web_check_box_painted_ms ${Median(checks.map((c) => c.painted)).toFixed(2)} (median of ${runs})`);

        // A paste of about 1 MB into field 1 (in capitals) beside the same paste into a plain field of the page in
        // the same font, a fresh page for each.
        const text = MixedText(1 << 20);
        const pasteRuns = Math.min(runs, 3);
        const plainTimes = [];
        const fieldTimes = [];
        for (let run = 0; run < pasteRuns; ++run) {
            await game.open();
            await page.evaluate(`(() => { const plain = document.createElement('input');
                plain.style.cssText = 'position: fixed; left: 0; bottom: 0; width: 60px; font: 11px ZeltaSans';
                document.body.appendChild(plain); plain.focus(); return 1; })()`);
            plainTimes.push(await PasteTime(page, text));
            await game.open();
            await page.evaluate(`document.querySelector('input.zw-edit').focus(), 1`);
            await game.settle();
            fieldTimes.push(await PasteTime(page, text));
        }
        console.log(`web_paste_1MB_plain_field_ms ${Median(plainTimes)} (median of ${pasteRuns})`);
        console.log(`web_paste_1MB_game_field_ms ${Median(fieldTimes)} (median of ${pasteRuns}, `
            + `${(Median(fieldTimes) / Median(plainTimes)).toFixed(2)}x the plain field)`);
    } finally {
        await browser.close();
        server.close();
        referenceServer.close();
    }
}

Main().catch((error) => {
    console.error(`measure_page: ${error.message}`);
    process.exit(1);
});
