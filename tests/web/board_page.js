'use strict';
// The game's page as a player meets it in chromium: where the windows are, what the boxes say, which markers the
// screenshot shows, and the board's expected markers after a check. Windows are found by their captions; markers
// and pictures are judged by the pixels of a screenshot at the page's device scale.

const BoardCaption = 'KTR - ZELTA GAME';
const HelpCaption = 'AJUDA - KTR ZELTA GAME - 1.0';
const BoxCaption = 'KTR - GAME ZELTA';

// Grid cells to client pixels.
const GridEdges = [10, 30, 60, 90, 110];
// The ring, clockwise from the top-left corner: grid column and row of each position.
const Ring = [[0, 0], [1, 0], [2, 0], [3, 0], [4, 0], [4, 1], [4, 2], [4, 3], [4, 4], [3, 4], [2, 4], [1, 4], [0, 4],
    [0, 3], [0, 2], [0, 1]];
// The field controls' cells (column, row).
const FieldCells = [[1, 1], [2, 1], [3, 1], [1, 2], [3, 2], [1, 3], [2, 3], [3, 3]];

const Fill = { red: [0xff, 0x00, 0x00], green: [0x00, 0xff, 0x00], blue: [0x40, 0xc0, 0xff] };
const Silver = [0xc0, 0xc0, 0xc0];

// The ball pictures: '.' background BFBFBF, X black, o the layer's fill.
const BallMap = ['...........', '...XXXXX...', '..XoooooX..', '.XoooooooX.', '.XoooooooX.', '.XoooooooX.',
    '.XoooooooX.', '.XoooooooX.', '..XoooooX..', '...XXXXX...', '...........'];
// The centre picture: X black, '.' white.
const CentreMap = ['XXXXXXXXXXXXXXXXXXXXX', 'X...................X', 'X...................X', 'X.....XXXXXXXX......X',
    'X.....XXXXXXXX......X', 'X.....XXX...........X', 'X.....XXX...........X', 'X....XXX............X',
    'X....XXXXXXX........X', 'X....XXXXXXXXX......X', 'X....XXX...XXX......X', 'X...........XXX.....X',
    'X...........XXX.....X', 'X....XXX....XXX.....X', 'X....XXXX..XXX......X', 'X.....XXXXXXXX......X',
    'X......XXXXX........X', 'X...................X', 'XXXXXXXXXXXXXXXXXXXXX'];

// Runs in the page: the shown windows with their captions and client rectangles, the open box, the focus.
const PageState = `(() => {
    const shown = [...document.querySelectorAll('.zw-window')].filter((w) => w.style.display !== 'none');
    const rect = (e) => { const r = e.getBoundingClientRect(); return { left: r.left, top: r.top, width: r.width,
        height: r.height }; };
    const windows = shown.map((w) => ({ caption: w.querySelector('.zw-caption').textContent,
        box: w.classList.contains('zw-box'), error: !!w.querySelector('.zw-stopicon'),
        text: w.classList.contains('zw-box') ? w.querySelector('.zw-box-text').textContent : null,
        active: w.classList.contains('zw-active'), z: Number(w.style.zIndex), outer: rect(w),
        client: rect(w.querySelector('.zw-client')),
        titleBar: rect(w.querySelector('.zw-titlebar')), closeBox: rect(w.querySelector('.zw-closebox:last-child')),
        minimizeBox: rect(w.querySelector('.zw-titlebox')), minimized: w.classList.contains('zw-minimized'),
        labels: [...w.querySelectorAll('.zw-client > .zw-label')].map((l) => l.textContent),
        scrolls: (() => { const c = w.querySelector('.zw-client'); return { x: c.scrollWidth > c.clientWidth,
            y: c.scrollHeight > c.clientHeight }; })() }));
    const board = shown.find((w) => w.querySelector('.zw-caption').textContent === ${JSON.stringify(BoardCaption)});
    const fields = board ? [...board.querySelectorAll('input.zw-edit')].map((e) => e.value) : [];
    const buttons = board ? [...board.querySelectorAll('button.zw-button')].map((b) => ({ caption: b.textContent,
        rect: rect(b) })) : [];
    const focus = document.activeElement;
    const inputs = board ? [...board.querySelectorAll('input.zw-edit')] : [];
    const focused = focus ? (focus.tagName === 'INPUT' ? 'field ' + (inputs.indexOf(focus) + 1) : focus.textContent)
        : null;
    const selection = focus && focus.tagName === 'INPUT' ? [focus.selectionStart, focus.selectionEnd] : null;
    return { windows, fields, buttons, focused, selection, ended: !!(window.zeltaPage && window.zeltaPage.ended),
        errors: window.zeltaPage ? window.zeltaPage.errors : [] };
})()`;

class BoardPage {
    constructor(page, url) {
        this.page = page;
        this.url = url;
    }

    async open() {
        await this.page.goto(this.url);
        await this.waitBoard();
    }

    // Waits for the board window of the running game, painted.
    async waitBoard() {
        await this.page.waitFor(`window.zeltaPage && [...document.querySelectorAll('.zw-window')].some((w) =>
            w.style.display !== 'none'
            && w.querySelector('.zw-caption').textContent === ${JSON.stringify(BoardCaption)})
            && window.zeltaPage.module && window.zeltaPage.module.zeltaDesktop.timings.firstWindowPainted !== null`,
            'the board window', 20000);
    }

    state() {
        return this.page.evaluate(PageState);
    }

    async window(caption) {
        return (await this.state()).windows.find((w) => w.caption === caption && !w.box) || null;
    }

    async board() {
        const board = await this.window(BoardCaption);
        if (!board)
            throw new Error('the board window is not shown');
        return board;
    }

    // Waits for a box to be open and returns it ({ caption, text, error }).
    async waitBox(what) {
        await this.page.waitFor(`document.querySelector('.zw-box')`, what);
        return (await this.state()).windows.find((w) => w.box);
    }

    async waitNoBox(what) {
        await this.page.waitFor(`!document.querySelector('.zw-box')`, what);
    }

    // Waits until the program has taken every queued event (its loop is waiting again).
    async settle() {
        await this.page.evaluate('new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 30)))');
    }

    async clickButton(caption) {
        const board = await this.board();
        const button = (await this.state()).buttons.find((b) => b.caption === caption);
        if (!button)
            throw new Error(`no button ${caption} on the board`);
        await this.page.click(button.rect.left + button.rect.width / 2, button.rect.top + button.rect.height / 2);
        void board;
    }

    async clickAt(windowRect, x, y) {
        await this.page.click(windowRect.left + x, windowRect.top + y);
    }

    // Types the values into fields 1 to 8 with the keyboard alone: Tab from "SOMAR", a value, Tab, ...
    async typeFields(values) {
        for (const value of values) {
            await this.page.press('Tab');
            if (value !== '')
                await this.page.type(value);
        }
        await this.settle();
    }

    // The colour each ring position shows on the screenshot: 'red', 'green', 'blue' or 'none'.
    async ringColours(shot) {
        const board = await this.board();
        const scale = this.page.deviceScaleFactor;
        return Ring.map(([column, row]) => {
            const x = Math.round((board.client.left + GridEdges[column] + 10) * scale);
            const y = Math.round((board.client.top + GridEdges[row] + 10) * scale);
            const pixel = PixelAt(shot, x, y);
            for (const [name, rgb] of Object.entries(Fill))
                if (SameColour(pixel, rgb))
                    return name;
            if (SameColour(pixel, Silver))
                return 'none';
            return `rgb(${pixel.join(',')})`;
        });
    }
}

function PixelAt(shot, x, y) {
    const i = (y * shot.width + x) * 4;
    return [shot.rgba[i], shot.rgba[i + 1], shot.rgba[i + 2]];
}

function SameColour(a, b) {
    return a[0] === b[0] && a[1] === b[1] && a[2] === b[2];
}

// Compares a picture map with the screenshot at a client point of a window: every picture pixel must cover its
// device pixels exactly (scale x scale of them) in the expected colour.
function ComparePicture(shot, scale, origin, map, colours) {
    const faults = [];
    map.forEach((row, y) => {
        Array.from(row).forEach((symbol, x) => {
            const expected = colours[symbol];
            for (let dy = 0; dy < scale; ++dy)
                for (let dx = 0; dx < scale; ++dx) {
                    const px = Math.round((origin.left + x) * scale) + dx;
                    const py = Math.round((origin.top + y) * scale) + dy;
                    const actual = PixelAt(shot, px, py);
                    if (!SameColour(actual, expected) && faults.length < 5)
                        faults.push(`(${x},${y}) device (${px},${py}) is rgb(${actual.join(',')}), `
                            + `not rgb(${expected.join(',')})`);
                }
        });
    });
    return faults;
}

module.exports = {
    BoardPage, BoardCaption, HelpCaption, BoxCaption, GridEdges, Ring, FieldCells, BallMap, CentreMap, Fill, Silver,
    ComparePicture,
};
