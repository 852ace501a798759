'use strict';
// One box at a time and one game at a time, as a player meets them on a desktop and on a phone: while a box is
// open no click, tap or key reaches another window, whatever the page's layout; events already on their way to the
// other windows wait for the box to close; boxes opened over a box stack; "INICIAR NOVAMENTE" starts one game however
// often it is pressed, and an ended game's instance is let go.
const assert = require('assert/strict');
const { BoardCaption } = require('./board_page');

const ConversionError = 'ALGUM CAMPO ESTÁ VAZIO - PARA MAIORES DETALHES SOBRE O JOGO CLIQUE NO BOTÃO AJUDA.';

// Runs in the page: what the desktop records about boxes, what scrolled, what is inert.
const BoxState = `(() => {
    const d = window.zeltaPage.module.zeltaDesktop;
    const screen = document.getElementById('screen');
    const scrolled = [screen, document.scrollingElement, ...screen.querySelectorAll('.zw-window, .zw-client')]
        .filter((e) => e.scrollLeft || e.scrollTop).map((e) => e.className || e.tagName);
    return { open: document.querySelectorAll('.zw-box').length, recorded: d.modalBoxes ? d.modalBoxes.length : (d.modalBox ? 1 : 0),
        current: d.modalBox ? d.modalBox.id : null, shields: document.querySelectorAll('.zw-shield').length,
        scrolled, inert: [...screen.children].filter((e) => e.inert).length,
        boxFocused: !!(document.activeElement && document.activeElement.closest('.zw-box')) };
})()`;

// A click on a desktop, a tap on a phone.
function Press(game, x, y) {
    return game.page.phone ? game.page.tap(x, y) : game.page.click(x, y);
}

// Drags a window by its title bar: the mouse on a desktop, one finger on a phone.
async function DragTitle(game, window, dx, dy) {
    const x = window.titleBar.left + 30, y = window.titleBar.top + 8;
    if (game.page.phone)
        await game.page.touchDrag(x, y, x + dx, y + dy);
    else
        await game.page.drag(x, y, x + dx, y + dy);
    await game.settle();
}

async function ViewportSize(game) {
    return game.page.evaluate('({ width: innerWidth, height: innerHeight })');
}

// The board dragged to the right edge so that its left 50 pixels show; field 3 (off the page) typed into; "SOMAR"
// pressed where it shows. The page does not scroll to the caret, the box's shield covers the whole viewport, and
// presses all over the page and keys leave one box open, the board untouched; dismissed, no box is left recorded.
async function BoxOverAMovedBoard(game) {
    const viewport = await ViewportSize(game);
    let board = await game.board();
    await DragTitle(game, board, viewport.width - 50 - board.outer.left, 0);
    board = await game.board();
    assert.equal(board.outer.left, viewport.width - 50, 'the board\'s left after the drag to the right edge');
    await game.page.press('Tab', 'Tab', 'Tab');
    await game.page.type('7');
    await game.settle();
    let state = await game.state();
    assert.equal(state.focused, 'field 3', 'the focus after three Tabs');
    assert.deepEqual(state.fields, ['', '', '7', '', '', '', '', ''], 'the fields after typing into field 3');
    assert.deepEqual((await game.page.evaluate(BoxState)).scrolled, [], 'elements scrolled to show the caret');

    const somar = state.buttons.find((b) => b.caption === 'SOMAR').rect;
    await Press(game, somar.left + 10, somar.top + 10);
    const box = await game.waitBox('the error box of the empty fields');
    assert.equal(box.text.replace(/\n/g, ' '), ConversionError, 'the box\'s text');
    const inside = (x, y) => x >= box.outer.left - 2 && x <= box.outer.left + box.outer.width + 2
        && y >= box.outer.top - 2 && y <= box.outer.top + box.outer.height + 2;
    const presses = [];
    for (const button of state.buttons)
        presses.push([Math.min(button.rect.left + 10, viewport.width - 2), button.rect.top + 5]);
    for (let y = 3; y < viewport.height; y += 61)
        for (let x = 3; x < viewport.width; x += 67)
            presses.push([x, y]);
    for (const [x, y] of presses.filter(([x, y]) => !inside(x, y)))
        await Press(game, x, y);
    await game.page.type('9');
    await game.page.press('Tab', 'a', 'Tab');
    await game.settle();
    const boxes = await game.page.evaluate(BoxState);
    assert.equal(boxes.open, 1, 'boxes open after presses all over the page');
    assert.equal(boxes.recorded, 1, 'boxes the page records');
    assert.ok(boxes.boxFocused, 'the focus stays in the box');
    assert.deepEqual(boxes.scrolled, [], 'elements scrolled while the box was open');
    state = await game.state();
    assert.deepEqual(state.fields, ['', '', '7', '', '', '', '', ''], 'the fields while the box was open');

    await game.page.press('Enter');
    await game.waitNoBox('the box to go');
    await game.settle();
    const after = await game.page.evaluate(BoxState);
    assert.deepEqual({ open: after.open, recorded: after.recorded, current: after.current, shields: after.shields,
        inert: after.inert }, { open: 0, recorded: 0, current: null, shields: 0, inert: 0 }, 'after the box');
    state = await game.state();
    assert.ok(state.windows.find((w) => w.caption === BoardCaption).active, 'the board is active again');
    await game.page.press('Tab');
    await game.settle();
    assert.notEqual((await game.state()).focused, null, 'the board takes the keyboard again');
}

// A click on "SOMAR" already on its way when a box opens waits until the box is dismissed: the box's loop takes only
// the box's events, so no box opens inside it.
async function EventsOnTheirWayWait(game) {
    await game.page.press('Enter');
    await game.waitBox('the error box of the empty fields');
    await game.page.evaluate(`(() => {
        const somar = [...document.querySelectorAll('button.zw-button')].find((b) => b.textContent === 'SOMAR');
        const d = window.zeltaPage.module.zeltaDesktop;
        d.post(d.EventType.Clicked, Number(somar.dataset.zeltaControl));
        return 1;
    })()`);
    await game.settle();
    let boxes = await game.page.evaluate(BoxState);
    assert.equal(boxes.open, 1, 'boxes open with a click of SOMAR on its way');
    assert.equal(await game.page.evaluate('(window.zeltaPage.module.zeltaDesktop.queuedEvents || (() => -1))()'), 1,
        'events waiting for the box');
    const first = boxes.current;
    await game.page.press('Enter');
    // The click that waited runs the check again once the box has gone.
    await game.page.waitFor(`(() => { const d = window.zeltaPage.module.zeltaDesktop;
        return d.modalBox && d.modalBox.id !== ${first}; })()`, 'the box of the waiting click\'s check');
    boxes = await game.page.evaluate(BoxState);
    assert.equal(boxes.recorded, 1, 'boxes recorded for the waiting click\'s check');
    await game.page.press('Enter');
    await game.waitNoBox('the second box to go');
}

// Two boxes opened one over the other: the top one takes the input, the one below and the windows are inert; closing
// the top one gives the modality back to the one below, closing that one gives the board its keyboard back.
async function StackedBoxes(game) {
    const ids = await game.page.evaluate(`(() => {
        const d = window.zeltaPage.module.zeltaDesktop;
        return [d.showBox('KTR - GAME ZELTA', 'A', false), d.showBox('KTR - GAME ZELTA', 'B', false)];
    })()`);
    const text = () => game.page.evaluate(`document.activeElement.closest('.zw-box')
        ? document.activeElement.closest('.zw-box').querySelector('.zw-box-text').textContent : null`);
    let boxes = await game.page.evaluate(BoxState);
    assert.deepEqual([boxes.recorded, boxes.current], [2, ids[1]], 'the stack with two boxes');
    assert.equal(await text(), 'B', 'the box with the focus');
    assert.equal(await game.page.evaluate(`[...document.querySelectorAll('.zw-box')].map((b) => b.inert).join()`),
        'true,false', 'the lower box is inert');
    await game.page.evaluate(`window.zeltaPage.module.zeltaDesktop.closeBox(${ids[1]}), 1`);
    boxes = await game.page.evaluate(BoxState);
    assert.deepEqual([boxes.recorded, boxes.current], [1, ids[0]], 'the stack after the top box closed');
    assert.equal(await text(), 'A', 'the box with the focus after the top one closed');
    assert.ok(boxes.inert >= 1, 'the board is still inert under the box left');
    await game.page.evaluate(`window.zeltaPage.module.zeltaDesktop.closeBox(${ids[0]}), 1`);
    boxes = await game.page.evaluate(BoxState);
    assert.deepEqual([boxes.recorded, boxes.current, boxes.inert], [0, null, 0], 'the stack after both closed');
    await game.settle();
    assert.equal((await game.state()).focused, 'SOMAR', 'the focus back on the board');
}

// Five rounds of closing the board and pressing "INICIAR NOVAMENTE" twice in a row (Space twice, or two taps): each
// round starts one game; the ended games' instances are let go.
async function StartAgainOnce(game) {
    let heapAfterFirst = null;
    for (let round = 1; round <= 5; ++round) {
        const board = await game.board();
        await Press(game, board.closeBox.left + 8, board.closeBox.top + 7);
        await game.page.waitFor('window.zeltaPage.ended', `the end of game ${round}`);
        const state = await game.state();
        assert.equal(state.windows.length, 0, `windows after game ${round} ended`);
        // The page gives the button the focus as the game ends; on a phone the browser's own events of the tap
        // that closed the board are still on their way then.
        await game.page.waitFor(`document.activeElement && document.activeElement.id === 'start-again'`,
            `the focus on INICIAR NOVAMENTE after game ${round} ended`);
        if (game.page.phone) {
            const r = await game.page.evaluate(`(() => { const r = document.getElementById('start-again')
                .getBoundingClientRect(); return { x: r.left + r.width / 2, y: r.top + r.height / 2 }; })()`);
            await game.page.tap(r.x, r.y);
            await game.page.tap(r.x, r.y);
        } else {
            await game.page.press(' ', ' ');
        }
        await game.waitBoard();
        await game.settle();
        // A second Space goes to the new board's focused SOMAR, as keys typed ahead do; a second tap finds no
        // control of the new board under the button.
        const box = (await game.state()).windows.find((w) => w.box);
        if (game.page.phone)
            assert.equal(box, undefined, `a box of the new game after the second tap of round ${round}`);
        if (box) {
            const ok = await game.page.evaluate(`(() => { const r = document.querySelector('.zw-box-ok')
                .getBoundingClientRect(); return { x: r.left + r.width / 2, y: r.top + r.height / 2 }; })()`);
            await game.page.tap(ok.x, ok.y);
            await game.waitNoBox('the box of the second tap to go');
        }
        const started = await game.page.evaluate(`({ runs: window.zeltaPage.runs,
            boards: [...document.querySelectorAll('.zw-caption')].filter((c) => c.textContent === 'KTR - ZELTA GAME')
                .length })`);
        assert.deepEqual(started, { runs: round + 1, boards: 1 }, `games started in round ${round}`);
        if (round === 1)
            heapAfterFirst = await game.page.collectGarbage();
    }
    const heap = await game.page.collectGarbage();
    const live = await game.page.evaluate('window.zeltaPage.instances.filter((r) => r.deref()).length');
    assert.equal(live, 1, 'live instances of the game after five rounds');
    assert.ok(heap - heapAfterFirst < 4 * 1024 * 1024,
        `the page's heap grew by ${heap - heapAfterFirst} bytes over four rounds`);
}

const Scenarios = {};
for (const [name, run] of Object.entries({ box_over_a_moved_board: BoxOverAMovedBoard,
    events_on_their_way_wait: EventsOnTheirWayWait, stacked_boxes: StackedBoxes,
    start_again_once: StartAgainOnce })) {
    Scenarios[name] = { run };
    Scenarios[`${name}_phone`] = { phone: true, run };
}

module.exports = { Scenarios, Press, DragTitle, ViewportSize, BoxState };
