'use strict';
// The windows as a keyboard player and a phone player meet them: the title-bar boxes are buttons with names; the
// page's keys close and switch windows; Tab comes back into the active window from anywhere; a title bar can always
// be reached, whatever the drags and the viewport's size; a window wider than a phone fits it; drags by touch move
// a window all the way; the fields ask for a decimal keyboard.
const assert = require('assert/strict');
const { BoardCaption, HelpCaption } = require('./board_page');
const { Press, DragTitle, ViewportSize } = require('./box_scenarios');

const AboutCaption = (state) => state.windows.find((w) => w.caption !== BoardCaption && w.caption !== HelpCaption
    && !w.box);

// The title-bar boxes of the shown windows: tag, name and whether the tab order skips them.
const TitleBoxes = `[...document.querySelectorAll('.zw-window')].filter((w) => w.style.display !== 'none')
    .map((w) => [...w.querySelectorAll('.zw-titlebar .zw-closebox')].filter((b) => b.style.display !== 'none')
        .map((b) => b.tagName + ' ' + b.getAttribute('aria-label')).join(', '))`;

async function OpenFromBoard(game, caption) {
    const button = (await game.state()).buttons.find((b) => b.caption === caption).rect;
    await Press(game, button.left + button.width / 2, button.top + button.height / 2);
    await game.settle();
}

// The boxes of each window are buttons named Fechar, Minimizar, Maximizar; a click without a pointer (a screen
// reader's) on a close box closes the window.
async function TitleBoxesAreButtons(game) {
    await OpenFromBoard(game, 'AJUDA');
    // Moved below the board, so that SOBRE shows.
    await DragTitle(game, await game.window(HelpCaption), 0, game.page.phone ? 580 : 280);
    await OpenFromBoard(game, 'SOBRE');
    assert.deepEqual((await game.page.evaluate(TitleBoxes)).sort(), ['BUTTON Fechar',
        'BUTTON Fechar', 'BUTTON Minimizar, BUTTON Maximizar, BUTTON Fechar'].sort(), 'the title-bar boxes');
    const closeBy = (caption) => game.page.evaluate(`(() => { const w = [...document.querySelectorAll('.zw-window')]
        .find((w) => w.querySelector('.zw-caption').textContent === ${JSON.stringify(caption)});
        w.querySelector('.zw-closebox:last-child').click(); return 1; })()`);
    await closeBy(HelpCaption);
    await game.settle();
    assert.equal(await game.window(HelpCaption), null, 'the help window after a screen reader\'s click on Fechar');
}

// A keyboard player opens and leaves every window: SOBRE with Tab and Space; in the about window Tab, Shift+Tab,
// Esc, Enter and Space do nothing, Alt+Shift+F4 hides it; Alt+F6 switches between the board and the help window,
// and restores the help window when it is minimised; Alt+F4 dismisses a box and closes the board, which ends the
// game.
async function KeyboardLeavesEveryWindow(game) {
    await game.page.press(...new Array(11).fill('Tab'));
    await game.settle();
    assert.equal((await game.state()).focused, 'SOBRE', 'the focus after eleven Tabs');
    await game.page.press(' ');
    await game.settle();
    let state = await game.state();
    assert.ok(AboutCaption(state) && AboutCaption(state).active, 'the about window is open and active');
    await game.page.press('Tab');
    await game.page.pressShifted('Tab');
    await game.page.press('Escape', 'Enter', ' ');
    await game.settle();
    state = await game.state();
    assert.ok(AboutCaption(state), 'the about window after Tab, Shift+Tab, Esc, Enter and Space');
    assert.ok(!state.windows.some((w) => w.box), 'no box after those keys');
    await game.page.pressWithAlt('F4', true);
    await game.settle();
    state = await game.state();
    assert.equal(AboutCaption(state), undefined, 'the about window after Alt+Shift+F4');
    assert.equal(state.focused, 'SOBRE', 'the focus back on SOBRE');

    await game.page.pressShifted('Tab');
    await game.page.press(' ');
    await game.settle();
    assert.ok((await game.window(HelpCaption)).active, 'the help window opened by AJUDA');
    await game.page.pressWithAlt('F6');
    await game.settle();
    state = await game.state();
    assert.ok(state.windows.find((w) => w.caption === BoardCaption).active, 'the board after Alt+F6');
    assert.equal(state.focused, 'AJUDA', 'the focus after Alt+F6');
    await game.page.pressWithAlt('F6', true);
    await game.settle();
    assert.ok((await game.window(HelpCaption)).active, 'the help window after Alt+Shift+F6');
    assert.equal((await game.state()).focused, 'FECHAR', 'the focus in the help window after Alt+Shift+F6');
    // Minimised, it comes back with Alt+F6, as it was.
    const help = await game.window(HelpCaption);
    await Press(game, help.minimizeBox.left + 8, help.minimizeBox.top + 7);
    await game.settle();
    assert.ok((await game.window(HelpCaption)).minimized, 'the help window after its minimise box');
    assert.ok((await game.board()).active, 'the board is active while the help window is minimised');
    await game.page.pressWithAlt('F6');
    await game.settle();
    const restored = await game.window(HelpCaption);
    assert.ok(!restored.minimized && restored.active, 'the minimised help window after Alt+F6');
    assert.deepEqual(restored.outer, help.outer, 'the help window restored by Alt+F6');
    await game.page.pressWithAlt('F4', true);
    await game.settle();
    assert.equal(await game.window(HelpCaption), null, 'the help window after Alt+Shift+F4');

    await game.page.pressShifted('Tab');
    await game.page.pressShifted('Tab');
    await game.settle();
    assert.equal((await game.state()).focused, 'field 8', 'the focus after Shift+Tab twice');
    await game.page.press('Tab', 'Tab', 'Tab', 'Tab');
    await game.settle();
    assert.equal((await game.state()).focused, 'SOMAR', 'the focus after four Tabs');
    await game.page.press('Enter');
    await game.waitBox('the error box of the empty fields');
    await game.page.pressWithAlt('F4');
    await game.waitNoBox('the box after Alt+F4');
    await game.settle();
    await game.page.pressWithAlt('F4');
    await game.page.waitFor('window.zeltaPage.ended', 'the end of the game after Alt+F4 on the board');
}

// After a click on the page's background, after a click on a window's own surface and with the focus on the page
// itself, Tab and Shift+Tab bring the keyboard back into the active window.
async function TabComesBack(game) {
    const viewport = await ViewportSize(game);
    const board = await game.board();
    for (const [where, x, y] of [['the background', 5, viewport.height - 5],
        ['the board\'s surface', board.client.left + 3, board.client.top + 3]]) {
        for (const shift of [false, true]) {
            await Press(game, x, y);
            await game.page.evaluate('document.activeElement && document.activeElement.blur(), 1');
            await game.settle();
            if (shift)
                await game.page.pressShifted('Tab');
            else
                await game.page.press('Tab');
            await game.settle();
            const state = await game.state();
            assert.ok(state.focused !== null && state.focused !== '' && state.focused !== undefined,
                `the focus after ${shift ? 'Shift+' : ''}Tab from ${where}: ${state.focused}`);
            assert.ok(await game.page.evaluate(`!!document.activeElement.closest('.zw-window.zw-active')`),
                `the focus is in the active window after ${shift ? 'Shift+' : ''}Tab from ${where}`);
        }
    }
}

// Drags past every edge of the screen leave a grip of the title bar on it; so does a smaller viewport.
async function TitleBarStaysReachable(game) {
    const reachable = async (when) => {
        const viewport = await ViewportSize(game);
        const board = await game.board();
        const shown = Math.min(board.titleBar.left + board.titleBar.width, viewport.width)
            - Math.max(board.titleBar.left, 0);
        assert.ok(board.titleBar.top >= 0 && board.titleBar.top + board.titleBar.height <= viewport.height,
            `the title bar's top ${board.titleBar.top} on a screen ${viewport.height} high ${when}`);
        assert.ok(shown >= 30, `${shown} pixels of the title bar across on the screen ${when}`);
    };
    for (const [dx, dy, where] of [[0, -3000, 'above the top'], [-3000, 0, 'past the left'],
        [3000, 0, 'past the right'], [0, 3000, 'below the bottom']]) {
        await DragTitle(game, await game.board(), dx, dy);
        await reachable(`after a drag ${where}`);
    }
    await game.page.resize(200, 160);
    await game.settle();
    await reachable('after the viewport shrank');
}

// On a phone the help window fits the screen with its close box on it, scrolls its text, and a tap on the close
// box closes it; a drag by touch moves it by the finger's whole way.
async function HelpOnAPhone(game) {
    await OpenFromBoard(game, 'AJUDA');
    const viewport = await ViewportSize(game);
    let help = await game.window(HelpCaption);
    assert.ok(help.outer.left >= 0 && help.outer.left + help.outer.width <= viewport.width,
        `the help window across (${help.outer.left}, ${help.outer.width}) on a screen ${viewport.width} wide`);
    assert.ok(help.closeBox.left >= 0 && help.closeBox.left + help.closeBox.width <= viewport.width,
        'the close box on the screen');
    assert.ok(help.scrolls.x, 'the help text scrolls across');
    await game.page.touchDrag(help.titleBar.left + 30, help.titleBar.top + 8, help.titleBar.left + 30,
        help.titleBar.top + 8 + 150, 12);
    await game.settle();
    const moved = await game.window(HelpCaption);
    assert.equal(moved.outer.top, help.outer.top + 150, 'the help window\'s top after a drag by touch');
    help = moved;
    await game.page.tap(help.closeBox.left + 8, help.closeBox.top + 7);
    await game.settle();
    assert.equal(await game.window(HelpCaption), null, 'the help window after a tap on its close box');
}

// Each field asks a phone for its keyboard of digits and separators.
async function FieldsAskForDecimals(game) {
    assert.deepEqual(await game.page.evaluate(`[...document.querySelectorAll('input.zw-edit')].map((e) => e.inputMode)`),
        new Array(8).fill('decimal'), 'the fields\' input modes');
}

// Swipes across the page's background, sideways and down from the top, neither go back in the browser's history nor
// reload the page: the game goes on.
async function SwipesKeepTheGame(game) {
    await game.typeFields(['2']);
    const viewport = await ViewportSize(game);
    for (const [x0, y0, x1, y1] of [[2, viewport.height - 40, viewport.width - 20, viewport.height - 40],
        [viewport.width - 2, viewport.height - 40, 20, viewport.height - 40], [20, 5, 20, viewport.height - 100]]) {
        await game.page.touchDrag(x0, y0, x1, y1, 10);
        await game.settle();
    }
    assert.equal(await game.page.evaluate('location.pathname'), '/', 'the page after the swipes');
    assert.deepEqual((await game.state()).fields, ['2', '', '', '', '', '', '', ''], 'the fields after the swipes');
}

const Scenarios = {};
for (const [name, run] of Object.entries({ title_boxes_are_buttons: TitleBoxesAreButtons,
    keyboard_leaves_every_window: KeyboardLeavesEveryWindow, tab_comes_back: TabComesBack,
    title_bar_stays_reachable: TitleBarStaysReachable, fields_ask_for_decimals: FieldsAskForDecimals })) {
    Scenarios[name] = { run };
    Scenarios[`${name}_phone`] = { phone: true, run };
}
Scenarios.help_on_a_phone = { phone: true, run: HelpOnAPhone };
Scenarios.swipes_keep_the_game_phone = { phone: true, run: SwipesKeepTheGame };

module.exports = { Scenarios };
