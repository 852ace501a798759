'use strict';
// node run_scenarios.js WEB_FOLDER [SCENARIO...]: serves the folder (index.html, ktr-zelta.js, ktr-zelta.wasm) on
// localhost and plays each scenario (all when none is named) in its own headless chromium with a fresh profile.
// Prints one line per scenario and exits 1 when any failed.
const fs = require('fs');
const path = require('path');
const { Browser } = require('./devtools_driver');
const { Serve } = require('../../tools/serve-web');
const { BoardPage } = require('./board_page');
const Scenarios = { ...require('./scenarios').Scenarios, ...require('./box_scenarios').Scenarios,
    ...require('./window_manager_scenarios').Scenarios, ...require('./semantics_scenarios').Scenarios,
    ...require('./font_scenarios').Scenarios, ...require('./monkey').Scenarios };

async function Play(url, name) {
    const scenario = Scenarios[name];
    // A phone: 390 x 844 CSS pixels at scale 3, touch input.
    const size = scenario.phone ? { width: 390, height: 844 } : {};
    const browser = await Browser.launch({ lang: scenario.lang || 'en-US', ...size });
    let page = null;
    try {
        page = await browser.newPage(scenario.scale || (scenario.phone ? 3 : 1), !!scenario.phone);
        const game = new BoardPage(page, url);
        await game.open();
        await scenario.run(game);
        const errors = (await game.state()).errors;
        if (errors.length)
            throw new Error(`the page reported errors: ${errors.join('; ')}`);
    } catch (error) {
        if (page && page.consoleLines.length)
            error.message += `\n  page console:\n    ${page.consoleLines.slice(-20).join('\n    ')}`;
        throw error;
    } finally {
        await browser.close();
    }
}

async function Main() {
    const folder = process.argv[2];
    if (!folder || !fs.existsSync(path.join(folder, 'index.html'))) {
        console.error('usage: node run_scenarios.js WEB_FOLDER [SCENARIO...] (WEB_FOLDER holds index.html)');
        process.exit(2);
    }
    const names = process.argv.length > 3 ? process.argv.slice(3) : Object.keys(Scenarios);
    for (const name of names)
        if (!Scenarios[name]) {
            console.error(`no scenario ${name}; there are: ${Object.keys(Scenarios).join(', ')}`);
            process.exit(2);
        }
    const server = await Serve(folder);
    const url = `http://127.0.0.1:${server.address().port}/`;
    let failed = 0;
    for (const name of names) {
        const started = Date.now();
        try {
            await Play(url, name);
            console.log(`ok   ${name} (${Date.now() - started} ms)`);
        } catch (error) {
            failed += 1;
            console.log(`FAIL ${name}: ${error.message}`);
        }
    }
    server.close();
    process.exit(failed ? 1 : 0);
}

Main();
