'use strict';
// node run_window_suite.js WEB_FOLDER: plays the window suite compiled for the web (tests/window/, the program
// window_tests.js with the web backend and its window probe, tests/support/web_window_probe.cpp) on
// window_suite.html of that folder, in headless chromium. The probe asks this driver, through the binding
// zeltaProbeRequest, for what the page cannot do itself: a screenshot of a window's client area, real key presses
// and clicks. Prints the suite's output and exits with its status.
const fs = require('fs');
const path = require('path');
const { Browser } = require('./devtools_driver');
const { Serve } = require('../../tools/serve-web');
const { DecodePng } = require('./png_reader');

// How long the suite may take, in milliseconds: it ends with the program's exit.
const Deadline = 90000;

async function Answer(page, request) {
    switch (request.what) {
    case 'capture': {
        const { data } = await page.session.send('Page.captureScreenshot', { format: 'png',
            clip: { x: request.x, y: request.y, width: request.width, height: request.height, scale: 1 } });
        const shot = DecodePng(Buffer.from(data, 'base64'));
        const rgb = Buffer.alloc(shot.width * shot.height * 3);
        for (let i = 0, j = 0; i < shot.rgba.length; i += 4, j += 3) {
            rgb[j] = shot.rgba[i];
            rgb[j + 1] = shot.rgba[i + 1];
            rgb[j + 2] = shot.rgba[i + 2];
        }
        return { width: shot.width, height: shot.height, rgb: rgb.toString('base64') };
    }
    case 'key':
        if (request.key === 'NumpadEnter') {
            for (const type of ['keyDown', 'keyUp'])
                await page.session.send('Input.dispatchKeyEvent', { type, key: 'Enter', code: 'NumpadEnter',
                    windowsVirtualKeyCode: 13, nativeVirtualKeyCode: 13, location: 3,
                    ...(type === 'keyDown' ? { text: '\r', unmodifiedText: '\r' } : {}) });
        } else if (request.shift) {
            await page.pressShifted(request.key);
        } else {
            await page.press(request.key);
        }
        return 'done';
    case 'type':
        await page.type(request.text);
        return 'done';
    case 'click':
        await page.click(request.x, request.y);
        return 'done';
    default:
        throw new Error(`the probe asked for ${JSON.stringify(request)}`);
    }
}

async function Main() {
    const folder = process.argv[2];
    if (!folder || !fs.existsSync(path.join(folder, 'window_suite.html'))) {
        console.error('usage: node run_window_suite.js WEB_FOLDER (WEB_FOLDER holds window_suite.html)');
        process.exit(2);
    }
    const server = await Serve(folder);
    const browser = await Browser.launch({ lang: 'en-US' });
    let status = 1;
    let printed = 0;
    const print = (page) => {
        for (; printed < page.consoleLines.length; ++printed)
            console.log(page.consoleLines[printed]);
    };
    try {
        const page = await browser.newPage(1, false);
        await page.session.send('Runtime.addBinding', { name: 'zeltaProbeRequest' });
        browser.connection.listeners.push((message) => {
            if (message.method !== 'Runtime.bindingCalled' || message.params.name !== 'zeltaProbeRequest')
                return;
            const { id, request } = JSON.parse(message.params.payload);
            Answer(page, JSON.parse(request)).then((answer) => JSON.stringify(answer), (error) => JSON.stringify(
                `failed: ${error.message}`)).then((answer) => page.evaluate(
                `window.zeltaProbeAnswer(${id}, ${JSON.stringify(answer)}), 1`)).catch((error) => {
                console.error(`the probe's answer could not be given: ${error.message}`);
            });
        });
        await page.goto(`http://127.0.0.1:${server.address().port}/window_suite.html`);
        const end = Date.now() + Deadline;
        for (;;) {
            print(page);
            const state = await page.evaluate('window.zeltaSuite ? JSON.stringify(window.zeltaSuite) : null');
            const suite = state && JSON.parse(state);
            if (suite && suite.exitCode !== null) {
                status = suite.exitCode;
                break;
            }
            if (suite && suite.error)
                throw new Error(suite.error);
            if (Date.now() > end)
                throw new Error(`the window suite did not end within ${Deadline / 1000} s`);
            await new Promise((resolve) => setTimeout(resolve, 50));
        }
        print(page);
    } catch (error) {
        console.log(`FAIL: ${error.message}`);
        status = 1;
    } finally {
        await browser.close();
        server.close();
    }
    process.exit(status);
}

Main();
