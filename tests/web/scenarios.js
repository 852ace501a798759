'use strict';
// The end-to-end scenarios of the web build: the page in headless chromium, played with real key and mouse events,
// judged by what the page shows (windows, boxes, fields) and by the pixels of its screenshots.
const assert = require('assert/strict');
const fs = require('fs');
const path = require('path');
const {
    BoardCaption, HelpCaption, BoxCaption, GridEdges, Ring, BallMap, CentreMap, Fill, Silver, ComparePicture,
} = require('./board_page');

const Won = 'PARABÉNS VOCÊ ACABA DE GANHAR.';
const ConversionError = 'ALGUM CAMPO ESTÁ VAZIO - PARA MAIORES DETALHES SOBRE O JOGO CLIQUE NO BOTÃO AJUDA.';
const Typical = ['2', '7', '6', '9', '1', '4', '3', '8'];
const Clear = new Array(16).fill('none');
const Empty = new Array(8).fill('');

async function ExpectRing(game, expected, when) {
    const shot = await game.page.screenshot();
    const colours = await game.ringColours(shot);
    assert.deepEqual(colours, expected, `the markers ${when}: ${colours.join(' ')}; expected ${expected.join(' ')}`);
}

// Drags a window by its title bar, so that it no longer covers the board.
async function MoveAside(game, window, dx, dy) {
    const x = window.titleBar.left + 30, y = window.titleBar.top + 8;
    await game.page.drag(x, y, x + dx, y + dy);
    await game.settle();
}

async function ExpectBox(game, text, error, when) {
    const box = await game.waitBox(when);
    assert.equal(box.caption, BoxCaption, `the caption of ${when}`);
    // A long text is wrapped at about half the screen's width, between words.
    assert.equal(box.text.replace(/\n/g, ' '), text, `the text of ${when}`);
    assert.equal(box.error, error, `the icon of ${when}`);
    return box;
}

// From a field, Tabs wrap around the tab order back to "SOMAR"; Enter there runs the check.
async function CheckFromField8(game) {
    await game.page.press('Tab', 'Tab', 'Tab', 'Tab');
    await game.settle();
    assert.equal((await game.state()).focused, 'SOMAR', 'the focus after wrapping around the tab order');
    await game.page.press('Enter');
}

// The checks of the table tests/support/check_cases.txt, which the desktop scenarios play too: the field texts
// typed with Tab from "SOMAR", the boxes in their order (text, whether it is the error box), the fields and markers
// afterwards.
function ReadCheckCases() {
    const file = path.join(__dirname, '..', 'support', 'check_cases.txt');
    const texts = (column) => column.split(' ').map((text) => (text === '-' ? '' : text));
    return fs.readFileSync(file, 'utf8').split('\n').filter((line) => line && !line.startsWith('#')).map((line) => {
        const columns = line.split(' | ');
        if (columns.length !== 6)
            throw new Error(`${file}: ${columns.length} columns, not 6, in: ${line}`);
        const [name, lang, typed, boxes, fields, ring] = columns;
        return {
            name, lang: lang === '-' ? undefined : lang, values: texts(typed), fields: texts(fields),
            boxes: boxes.split(' ; ').map((box) => {
                const kind = box.slice(0, box.indexOf(':'));
                if (kind !== 'message' && kind !== 'error')
                    throw new Error(`${file}: a box of ${name} is neither message: nor error: (${box})`);
                return [box.slice(kind.length + 1), kind === 'error'];
            }),
            ring: ring.split(' '),
        };
    });
}
const CheckCases = ReadCheckCases();
const CheckCase = (name) => CheckCases.find((c) => c.name === name);

async function RunCheckCase(game, testCase) {
    await game.typeFields(testCase.values);
    await CheckFromField8(game);
    for (const [index, [text, error]] of testCase.boxes.entries()) {
        await ExpectBox(game, text, error, `box ${index + 1}`);
        // Esc dismisses a box as Enter does.
        await game.page.press(index % 2 ? 'Escape' : 'Enter');
        await game.page.waitFor(`![...document.querySelectorAll('.zw-box .zw-box-text')].some((t) =>
            t.textContent.replace(/\\n/g, ' ') === ${JSON.stringify(text)})`, `box ${index + 1} to go`);
        await game.settle();
    }
    await game.waitNoBox('the last box to go');
    await game.settle();
    const state = await game.state();
    assert.deepEqual(state.fields, testCase.fields, 'the fields after the check');
    await ExpectRing(game, testCase.ring, 'after the check');
    assert.equal(state.focused, 'SOMAR', 'the focus after the boxes');
}

const Scenarios = {};

for (const testCase of CheckCases)
    Scenarios[testCase.name] = { lang: testCase.lang, run: (game) => RunCheckCase(game, testCase) };

// Letters typed or inserted into a field become capitals, accented ones too; those without a single capital stay.
Scenarios.capitals_of_accented_letters = {
    run: async (game) => {
        await game.page.press('Tab');
        await game.page.type('aç');
        await game.page.insertText('ãÿµß');
        await game.page.type('e');
        await game.settle();
        assert.equal((await game.state()).fields[0], 'AÇÃŸµßE', 'field 1 after typing and inserting');
    },
};

// Ctrl+C copies a box in the classic layout.
Scenarios.box_copies_its_text = {
    run: async (game) => {
        await game.page.browser.grantClipboard(new URL(game.url).origin);
        await game.page.press('Enter');
        await ExpectBox(game, ConversionError, true, 'the error box of the empty fields');
        await game.page.pressWithControl('c');
        const rule = '---------------------------\r\n';
        await game.page.waitFor(`navigator.clipboard.readText().then((t) => t.startsWith('---'))`, 'the copy');
        assert.equal(await game.page.evaluate('navigator.clipboard.readText()'),
            `${rule}${BoxCaption}\r\n${rule}${ConversionError}\r\n${rule}OK   \r\n${rule}`, 'the copied box');
        await game.page.press('Enter');
        await game.waitNoBox('the error box to go');
    },
};

// The typical game won with the keyboard alone; the board takes no input while the closing message is open.
Scenarios.typical_game = {
    run: async (game) => {
        let state = await game.state();
        assert.equal(state.focused, 'SOMAR', 'the focus at start-up');
        assert.deepEqual(state.fields, Empty, 'the fields at start-up');
        await ExpectRing(game, Clear, 'at start-up');
        // Esc does nothing on the board.
        await game.page.press('Escape');
        await game.settle();
        state = await game.state();
        assert.ok(state.windows.some((w) => w.caption === BoardCaption) && !state.ended, 'the board after Esc');
        assert.equal(state.focused, 'SOMAR', 'the focus after Esc');
        await game.typeFields(Typical);
        await CheckFromField8(game);
        const box = await ExpectBox(game, Won, false, 'the closing message');
        await MoveAside(game, box, 0, 250);
        const won = new Array(16).fill('blue');
        await ExpectRing(game, won, 'behind the closing message');
        // The box is modal: a click on "REINICIAR" and typing do nothing while it is open.
        await game.clickButton('REINICIAR');
        await game.page.type('9');
        await game.settle();
        state = await game.state();
        assert.deepEqual(state.fields, Typical, 'the fields after a click on REINICIAR while the box was open');
        await ExpectRing(game, won, 'after a click on REINICIAR while the box was open');
        await game.page.press('Enter');
        await game.waitNoBox('the closing message to go');
        await game.settle();
        await ExpectRing(game, won, 'after the closing message');
        state = await game.state();
        assert.equal(state.focused, 'SOMAR', 'the focus after the closing message');
        // Nine Tabs reach "REINICIAR"; Space presses it.
        await game.page.press('Tab', 'Tab', 'Tab', 'Tab', 'Tab', 'Tab', 'Tab', 'Tab', 'Tab', ' ');
        await game.settle();
        state = await game.state();
        assert.equal(state.focused, 'REINICIAR', 'the focus after the reset');
        assert.deepEqual(state.fields, Empty, 'the fields after the reset');
        await ExpectRing(game, Clear, 'after the reset');
        // Shift+Tab goes back; Tab into a field selects its text, so typing replaces it.
        await game.page.press('Tab', 'Tab', 'Tab', 'Tab');
        await game.page.type('12');
        await game.page.pressShifted('Tab');
        await game.page.press('Tab');
        await game.settle();
        state = await game.state();
        assert.equal(state.focused, 'field 1', 'the focus after Shift+Tab and Tab');
        assert.deepEqual(state.selection, [0, 2], 'the selection of field 1 after Tab');
        await game.page.type('3');
        await game.page.press('Enter');
        await game.settle();
        state = await game.state();
        assert.equal(state.fields[0], '3', 'field 1 after typing over its selection');
        assert.ok(!state.windows.some((w) => w.box), 'Enter in a field does nothing');
    },
};

// The language changes while the page is open: the next check reads the new decimal separator.
Scenarios.language_change = {
    lang: 'en-US',
    run: async (game) => {
        await game.page.session.send('Emulation.setUserAgentOverride',
            { userAgent: await game.page.evaluate('navigator.userAgent'), acceptLanguage: 'pt-BR' });
        assert.equal(await game.page.evaluate('navigator.language'), 'pt-BR', 'the language after the change');
        // The browser fires languagechange when its user changes the language; the override does not.
        await game.page.evaluate(`window.dispatchEvent(new Event('languagechange')), 1`);
        await RunCheckCase(game, CheckCase('comma_square'));
    },
};

// Every file a fresh load of the page asks for is there: no request fails and none answers with an error (a page
// without an icon of its own makes the browser ask for /favicon.ico, which the game does not ship). The page's
// icon is then the program's own picture.
Scenarios.every_file_is_there = {
    run: async (game) => {
        const session = game.page.session;
        const failures = [];
        const listener = (message) => {
            if (message.sessionId !== session.sessionId)
                return;
            if (message.method === 'Network.responseReceived' && message.params.response.status >= 400)
                failures.push(`${message.params.response.url}: ${message.params.response.status}`);
            if (message.method === 'Network.loadingFailed' && !message.params.canceled)
                failures.push(`request ${message.params.requestId}: ${message.params.errorText}`);
        };
        const listeners = game.page.browser.connection.listeners;
        listeners.push(listener);
        try {
            await session.send('Network.enable');
            await session.send('Network.setCacheDisabled', { cacheDisabled: true });
            await game.open();
            await game.page.waitFor(`document.readyState === 'complete'
                && (document.querySelector('link[rel="icon"]')?.href || '').startsWith('data:image/png')`,
                'the page loaded and its icon set', 20000);
            // The browser asks for a missing icon once the load has ended; nothing announces that it will not.
            await game.page.evaluate('new Promise((resolve) => setTimeout(resolve, 500))');
            await game.settle();
        } finally {
            listeners.splice(listeners.indexOf(listener), 1);
        }
        assert.deepEqual(failures, [], 'the requests of the page that failed');
        assert.equal(await game.page.evaluate(`document.querySelectorAll('link[rel="icon"]').length`), 1,
            'the page\'s icons');
    },
};

// The about window's whole-pixel fonts are not needed for the board: the page starts without them, and an about
// window opened while they are still on their way has its labels placed again when they arrive, as if it had been
// opened after them (the about window of a load that had them at once is the measure).
Scenarios.about_before_its_fonts = {
    run: async (game) => {
        const AboutCaption = 'CRIADO POR EQUIPE KTR';
        const aboutLabels = `(() => {
            const w = [...document.querySelectorAll('.zw-window')].find((e) =>
                e.querySelector('.zw-caption').textContent === ${JSON.stringify(AboutCaption)});
            return w ? JSON.stringify([...w.querySelectorAll('.zw-label')].map((e) =>
                [e.textContent, e.style.textIndent])) : null; })()`;
        await game.clickButton('SOBRE');
        await game.page.waitFor(`${aboutLabels} !== null`, 'the about window of a load with its fonts');
        const expected = JSON.parse(await game.page.evaluate(aboutLabels));
        assert.ok(expected.some(([text, indent]) => text !== '' && indent !== '' && indent !== '0px'),
            'centred labels in the about window');

        const session = game.page.session;
        const held = [];
        const listener = (message) => {
            if (message.sessionId === session.sessionId && message.method === 'Fetch.requestPaused')
                held.push(message.params.requestId);
        };
        const listeners = game.page.browser.connection.listeners;
        listeners.push(listener);
        try {
            await session.send('Network.enable');
            await session.send('Network.setCacheDisabled', { cacheDisabled: true });
            await session.send('Fetch.enable', { patterns: [{ urlPattern: '*ZeltaSansWhole*' }] });
            await game.open();
            await game.clickButton('SOBRE');
            await game.page.waitFor(`${aboutLabels} !== null`, 'the about window while its fonts are held');
            assert.equal(await game.page.evaluate(`document.fonts.check('11px ZeltaSansWhole11')`), false,
                'the about window\'s regular font while it is held');
            const deadline = Date.now() + 20000;
            while (held.length < 3 && Date.now() < deadline)
                await game.page.evaluate('new Promise((resolve) => setTimeout(resolve, 20))');
            assert.equal(held.length, 3, 'the requests of the about window\'s three fonts');
            for (const requestId of held.splice(0))
                await session.send('Fetch.continueRequest', { requestId });
        } finally {
            listeners.splice(listeners.indexOf(listener), 1);
            for (const requestId of held)
                await session.send('Fetch.continueRequest', { requestId });
            await session.send('Fetch.disable');
        }
        await game.page.waitFor(`document.fonts.check('11px ZeltaSansWhole11')
            && document.fonts.check('bold 19px ZeltaSansWhole19') && document.fonts.check('bold 21px ZeltaSansWhole21')`,
            'the about window\'s fonts after they were let through', 20000);
        await game.page.waitFor(`${aboutLabels} === ${JSON.stringify(JSON.stringify(expected))}`,
            'the about window\'s labels placed as with its fonts at once', 20000).catch(async (error) => {
            error.message += `: ${await game.page.evaluate(aboutLabels)}`;
            throw error;
        });
    },
};

// The help window: opened once by two presses, the focus on "FECHAR", its text, Enter closes it; moved, closed and
// reopened where it was; resized smaller than its contents it scrolls. The about window stays above the board and
// goes below a box while one is open.
Scenarios.help_and_about = {
    run: async (game) => {
        await game.clickButton('AJUDA');
        await game.page.waitFor(`document.activeElement && document.activeElement.textContent === 'FECHAR'`,
            'the focus on FECHAR');
        // The help window covers the board's buttons until it is moved aside; then AJUDA again only raises it.
        await MoveAside(game, await game.window(HelpCaption), 0, 280);
        await game.clickButton('AJUDA');
        await game.page.waitFor(`document.activeElement && document.activeElement.textContent === 'FECHAR'`,
            'the focus on FECHAR after the second press');
        let state = await game.state();
        const helps = state.windows.filter((w) => w.caption === HelpCaption);
        assert.equal(helps.length, 1, 'help windows after two presses of AJUDA');
        const help = helps[0];
        assert.ok(help.active, 'the help window is active after the second press');
        assert.equal(help.outer.width, 509, 'the help window\'s outer width');
        assert.equal(help.outer.height, 287, 'the help window\'s outer height');
        const text = help.labels[0].split('\n');
        assert.equal(text.length, 14, 'lines of the help text');
        assert.equal(text[0], 'Organize os números: 1, 2, 3, 4, 6, 7, 8 E 9 nos campos disponíveis, de forma que a ');
        assert.equal(text[3], 'Coloque os números em qualquer posição e clique no botão "SOMAR", para verificar');
        assert.equal(text[13], 'KTR - ZELTA GAME - 1.0');
        await game.page.press('Enter');
        await game.settle();
        assert.equal(await game.window(HelpCaption), null, 'the help window after Enter');

        // Moved by its title bar, closed with the close box, reopened at the same place.
        await game.clickButton('AJUDA');
        await game.settle();
        let opened = await game.window(HelpCaption);
        const grip = { x: opened.titleBar.left + 60, y: opened.titleBar.top + 8 };
        await game.page.drag(grip.x, grip.y, grip.x - 40, grip.y - 230);
        await game.settle();
        const moved = await game.window(HelpCaption);
        assert.equal(moved.outer.left, opened.outer.left - 40, 'the help window\'s left after the move');
        assert.equal(moved.outer.top, opened.outer.top - 230, 'the help window\'s top after the move');
        await game.page.click(moved.closeBox.left + 8, moved.closeBox.top + 7);
        await game.settle();
        assert.equal(await game.window(HelpCaption), null, 'the help window after its close box');
        await game.clickButton('AJUDA');
        await game.settle();
        opened = await game.window(HelpCaption);
        assert.deepEqual(opened.outer, moved.outer, 'the help window reopened');
        // Made smaller than its contents by the frame's corner, it shows scroll bars.
        const corner = { x: opened.outer.left + opened.outer.width - 2, y: opened.outer.top + opened.outer.height - 2 };
        await game.page.drag(corner.x, corner.y, corner.x - 200, corner.y - 100);
        await game.settle();
        const smaller = await game.window(HelpCaption);
        assert.equal(smaller.outer.width, opened.outer.width - 200, 'the help window\'s width after resizing');
        assert.deepEqual(smaller.scrolls, { x: true, y: true }, 'the help window\'s scroll bars when smaller');

        // Minimised, it stays minimised when AJUDA is pressed again; its box restores it as it was.
        await game.page.click(smaller.minimizeBox.left + 8, smaller.minimizeBox.top + 7);
        await game.settle();
        assert.ok((await game.window(HelpCaption)).minimized, 'the help window after its minimise box');
        await game.clickButton('AJUDA');
        await game.settle();
        const minimized = await game.window(HelpCaption);
        assert.ok(minimized.minimized, 'the minimised help window after AJUDA');
        await game.page.click(minimized.minimizeBox.left + 8, minimized.minimizeBox.top + 7);
        await game.settle();
        const restored = await game.window(HelpCaption);
        assert.ok(!restored.minimized, 'the help window after its restore box');
        assert.deepEqual(restored.outer, smaller.outer, 'the restored help window');
        await game.page.press('Enter');
        await game.settle();

        // The about window: above the board even when the board is active.
        await game.clickButton('SOBRE');
        await game.settle();
        // Moved aside, it no longer covers the board, which then takes a click.
        await MoveAside(game, (await game.state()).windows.find((w) => w.caption !== BoardCaption
            && w.caption !== HelpCaption && !w.box), 300, 0);
        const board = await game.board();
        await game.clickAt(board.client, 5, 250);
        await game.settle();
        state = await game.state();
        const about = state.windows.find((w) => w.caption !== BoardCaption && w.caption !== HelpCaption && !w.box);
        assert.ok(about, 'the about window is shown');
        assert.equal(about.client.width, 379, 'the about window\'s client width');
        assert.equal(about.client.height, 365, 'the about window\'s client height');
        assert.ok(state.windows.find((w) => w.caption === BoardCaption).active, 'the board is active after a click');
        const boardNow = state.windows.find((w) => w.caption === BoardCaption);
        assert.ok(about.z > boardNow.z, 'the about window above the board');
        // A box goes above it; the about window is at the ordinary level meanwhile and back on top afterwards.
        await game.page.press('Tab');
        await game.clickButton('SOMAR');
        const box = await ExpectBox(game, ConversionError, true, 'the error box of the empty fields');
        state = await game.state();
        const lowered = state.windows.find((w) => w.caption === about.caption);
        assert.ok(box.z > lowered.z, 'the box above the about window');
        assert.ok(lowered.z < 100000, 'the about window at the ordinary level while the box is open');
        await game.page.press('Escape');
        await game.waitNoBox('the error box to go');
        await game.settle();
        state = await game.state();
        assert.ok(state.windows.find((w) => w.caption === about.caption).z >= 100000, 'the about window on top again');
        // Enter and Esc do nothing in the about window; its close box hides it.
        const aboutNow = state.windows.find((w) => w.caption === about.caption);
        await game.clickAt(aboutNow.client, 10, 200);
        await game.page.press('Enter', 'Escape');
        await game.settle();
        state = await game.state();
        assert.ok(state.windows.some((w) => w.caption === about.caption), 'the about window after Enter and Esc');
        assert.ok(!state.windows.some((w) => w.box), 'no box after Enter and Esc in the about window');
        await game.page.click(aboutNow.closeBox.left + 8, aboutNow.closeBox.top + 7);
        await game.settle();
        state = await game.state();
        assert.ok(!state.windows.some((w) => w.caption === about.caption), 'the about window after its close box');
    },
};

// Closing the board ends the game, even with the help window open; the page says so and starts a new game.
Scenarios.close_ends_game = {
    run: async (game) => {
        await game.typeFields(['2']);
        await game.clickButton('AJUDA');
        await game.settle();
        await MoveAside(game, await game.window(HelpCaption), 0, 280);
        const board = await game.board();
        await game.page.click(board.closeBox.left + 8, board.closeBox.top + 7);
        await game.page.waitFor('window.zeltaPage.ended', 'the end of the game');
        let state = await game.state();
        assert.equal(state.windows.length, 0, 'windows after the board was closed');
        assert.ok(await game.page.evaluate(`!document.getElementById('ended').hidden`), 'the page shows the end');
        await game.page.evaluate(`document.getElementById('start-again').click(), 1`);
        await game.waitBoard();
        state = await game.state();
        assert.deepEqual(state.fields, Empty, 'the fields of the new game');
        assert.equal(state.focused, 'SOMAR', 'the focus in the new game');
        assert.deepEqual(state.errors, [], 'errors on the page');
    },
};

// The pictures pixel for pixel at device scale 1 and 2: red and green markers of a losing board, blue ones of a won
// board, the centre plate; the rest of each marker's box shows the window's silver.
for (const scale of [1, 2]) {
    Scenarios[`pixels_at_scale_${scale}`] = {
        scale,
        run: async (game) => {
            // Each check starts with the focus on "SOMAR", where the boxes of the one before leave it.
            const check = async (values, closing) => {
                await game.typeFields(values);
                await CheckFromField8(game);
                // A check shows a few boxes at most: many more means the closing one never comes.
                for (let boxes = 1; ; ++boxes) {
                    if (boxes > 20)
                        throw new Error(`20 boxes and still not "${closing}"`);
                    const box = await game.waitBox('a box of the check');
                    await game.page.press('Enter');
                    await game.page.waitFor(`!document.querySelector('.zw-box') || document.querySelector(
                        '.zw-box .zw-box-text').textContent !== ${JSON.stringify(box.text)}`, 'the box to go');
                    await game.settle();
                    if (box.text === closing)
                        break;
                }
                await game.waitNoBox('the boxes to go');
                await game.settle();
            };
            const judge = async (expected) => {
                const shot = await game.page.screenshot();
                assert.equal(shot.width, 1024 * scale, 'the screenshot\'s width in device pixels');
                const board = await game.board();
                const colours = await game.ringColours(shot);
                assert.deepEqual(colours, expected, 'the markers');
                Ring.forEach(([column, row], index) => {
                    const box = { left: board.client.left + GridEdges[column], top: board.client.top + GridEdges[row] };
                    const ball = { left: box.left + 5, top: box.top + 5 };
                    const faults = ComparePicture(shot, scale, ball, BallMap,
                        { '.': [0xbf, 0xbf, 0xbf], X: [0, 0, 0], o: Fill[expected[index]] });
                    assert.deepEqual(faults, [], `the ${expected[index]} marker at ring position ${index}`);
                    // Five rows above the ball, as wide as the ball (the fields' frames touch the box's edges).
                    const above = new Array(5).fill('SSSSSSSSSSS');
                    assert.deepEqual(ComparePicture(shot, scale, { left: ball.left, top: box.top }, above,
                        { S: Silver }), [],
                        `the silver above the marker at ring position ${index}`);
                });
                const centre = { left: board.client.left + 60, top: board.client.top + 60 };
                assert.deepEqual(ComparePicture(shot, scale, centre, CentreMap,
                    { X: [0, 0, 0], '.': [0xff, 0xff, 0xff] }), [], 'the centre plate');
            };
            assert.equal(await game.page.evaluate('devicePixelRatio'), scale, 'the device pixel ratio');
            for (const name of ['losing_board', 'won_board']) {
                const testCase = CheckCase(name);
                await check(testCase.values, testCase.boxes[testCase.boxes.length - 1][0]);
                await judge(testCase.ring);
            }
        },
    };
}

// The decimal separators the page knows without asking the number format are those the browser's number formats
// write, language by language.
Scenarios.decimal_separators_as_the_browser_writes_them = {
    run: async (game) => {
        const table = require('fs').readFileSync(
            require('path').join(__dirname, '../../platform/rtl/decimal_separator_web.js'), 'utf8');
        const differences = await game.page.evaluate(`(() => { ${table}
            return Object.keys(ZeltaDecimalSeparators).filter((language) =>
                ZeltaDecimalSeparators[language] !== zeltaNumberFormatDecimalSeparator(language))
                .map((language) => language + ': ' + ZeltaDecimalSeparators[language] + ' instead of '
                    + zeltaNumberFormatDecimalSeparator(language)); })()`);
        assert.deepEqual(differences, [], 'the table against the browser\'s number formats');
        assert.equal(await game.page.evaluate(`(() => { ${table} return zeltaDecimalSeparator('pt-BR') === 44
            && zeltaDecimalSeparator('EN-us') === 46 && zeltaDecimalSeparator('hi-IN') === 46
            && zeltaDecimalSeparator('de-LI') === 46 && zeltaDecimalSeparator('x') === 46; })()`), true,
            'the separators of a language in the table, in other capitals, and of languages the table lacks');
    },
};

// A long paste of mixed text (lines, scripts, letters without a single capital, characters beyond 16 bits) arrives in
// capitals as a whole, through the clipboard and as inserted text: field 1 holds what a plain field given the same
// paste holds, each letter in capitals; the caret after it.
Scenarios.long_paste_arrives_in_capitals = {
    run: async (game) => {
        const pieces = ['abc xyz\n', 'ÁÉÍçãõ ', 'straße µ ', 'Привет ', 'ελληνικά ', '日本語 ', '😀🎲 ', 'ﬁ ǅ ', '12,5\r\n'];
        let text = '';
        for (let i = 0; text.length < 200000; ++i)
            text += pieces[i % pieces.length];
        const capitals = (value) => Array.from(value).map((c) => {
            const u = c.toUpperCase();
            return Array.from(u).length === 1 && u.toLowerCase() === c ? u : c;
        }).join('');
        await game.page.browser.grantClipboard(new URL(game.url).origin);
        // The same paste into a plain field of the page first: how the browser takes a text into one line.
        await game.page.evaluate(`(() => { const plain = document.createElement('input');
            plain.id = 'plain-field'; document.body.appendChild(plain); plain.focus();
            return navigator.clipboard.writeText(${JSON.stringify(text)}).then(() => 1); })()`);
        await game.page.pressWithControl('v');
        // A long text takes the browser a while to lay out on a busy machine.
        await game.page.waitFor(`document.getElementById('plain-field').value.length > 1000`, 'the plain paste',
            30000);
        const plain = await game.page.evaluate(`(() => { const plain = document.getElementById('plain-field');
            const value = plain.value; plain.remove(); return value; })()`);
        // Tab comes back into the board (to "SOMAR"), and the next one reaches field 1.
        for (let tab = 0; tab < 2 && (await game.state()).focused !== 'field 1'; ++tab) {
            await game.page.press('Tab');
            await game.settle();
        }
        assert.equal((await game.state()).focused, 'field 1', 'the focus after Tab');
        await game.page.pressWithControl('v');
        await game.page.waitFor(`document.querySelector('input.zw-edit').value.length > 1000`, 'the paste', 30000);
        await game.settle();
        let state = await game.state();
        assert.ok(state.fields[0] === capitals(plain), 'field 1 after the paste holds the plain paste in capitals');
        assert.deepEqual(state.selection, [plain.length, plain.length], 'the caret after the paste');
        // Inserted as an input method commits it, after what is there.
        await game.page.insertText('ação ß');
        await game.settle();
        state = await game.state();
        assert.ok(state.fields[0] === capitals(plain) + 'AÇÃO ß', 'field 1 after the insertion');
    },
};

module.exports = { Scenarios };
