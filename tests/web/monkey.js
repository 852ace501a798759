'use strict';
// A seeded monkey on the page: random keys, clicks (taps on a phone), pastes, title-bar drags, viewport resizes,
// language changes, windows closed and the game started again, all with real input events. After every step the
// page must hold at most one box and one game, no error, every title bar within reach; every few steps Tab must
// bring the keyboard back into the active window (no trap); at the end one live instance of the game and a heap
// that has not grown. The same seed plays the same steps: a failure names the seed and the last steps.
const assert = require('assert/strict');

// mulberry32: a small, fast, seeded generator of numbers in [0, 1).
function Random(seed) {
    let a = seed >>> 0;
    const next = () => {
        a = (a + 0x6d2b79f5) >>> 0;
        let t = a;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
    return {
        next,
        below: (n) => Math.floor(next() * n),
        pick: (list) => list[Math.floor(next() * list.length)],
    };
}

const Keys = ['Tab', 'Tab', 'Enter', 'Escape', ' ', 'ArrowLeft', 'ArrowUp', 'ArrowRight', 'ArrowDown', 'Backspace',
    '1', '2', '3', '4', '5', '6', '7', '8', '9', '0', ',', '.', '-', 'a', 'z'];
const Languages = ['pt-BR', 'en-US', 'de-DE', 'fr-FR', 'es-ES', 'ja-JP'];
const Pieces = ['1', '2,5', '3.75', '-4', ' ', 'é', 'ç', 'ß', 'µ', 'ÿ', '漢字', '😀', '\u200b', 'Ω', 'ǅ', 'ﬁ',
    '9'.repeat(40), 'abc', '\t'];
const Desktops = [[1024, 768], [800, 600], [640, 480], [1280, 720], [360, 640]];
const Phones = [[390, 844], [844, 390], [360, 740], [430, 932]];

// Runs in the page: the facts every step is judged on.
const Facts = `(() => {
    const page = window.zeltaPage;
    if (!page)
        return { left: location.href };
    const d = page.module && page.module.zeltaDesktop;
    const shown = [...document.querySelectorAll('.zw-window')].filter((w) => w.style.display !== 'none');
    const unreachable = shown.filter((w) => {
        const t = w.querySelector('.zw-titlebar').getBoundingClientRect();
        const across = Math.min(t.right, innerWidth) - Math.max(t.left, 0);
        return t.top < 0 || t.bottom > innerHeight + 0.5 || across < Math.min(30, t.width);
    }).map((w) => w.querySelector('.zw-caption').textContent);
    const active = document.activeElement;
    return { ended: page.ended, running: page.running, errors: page.errors.slice(), unreachable,
        boxes: document.querySelectorAll('.zw-box').length, recorded: d ? d.modalBoxes.length : 0,
        boards: shown.filter((w) => w.querySelector('.zw-caption').textContent === 'KTR - ZELTA GAME').length,
        windows: shown.map((w) => ({ caption: w.querySelector('.zw-caption').textContent,
            box: w.classList.contains('zw-box'), title: (() => { const r = w.querySelector('.zw-titlebar')
                .getBoundingClientRect(); return { x: r.left, y: r.top, width: r.width }; })(),
            close: (() => { const r = w.querySelector('.zw-closebox:last-child').getBoundingClientRect();
                return { x: r.left + r.width / 2, y: r.top + r.height / 2 }; })() })),
        controls: shown.flatMap((w) => [...w.querySelectorAll('.zw-client > button, .zw-client > input')]
            .filter((c) => c.style.visibility !== 'hidden').map((c) => { const r = c.getBoundingClientRect();
                return { x: r.left + r.width / 2, y: r.top + r.height / 2 }; })),
        startAgain: page.ended ? (() => { const r = document.getElementById('start-again').getBoundingClientRect();
            return { x: r.left + r.width / 2, y: r.top + r.height / 2 }; })() : null,
        inActive: !!(active && active.closest && (active.closest('.zw-window.zw-active') || active.closest('.zw-box'))),
        viewport: { width: innerWidth, height: innerHeight } };
})()`;

async function Monkey(game, seed, steps) {
    const page = game.page;
    const random = Random(seed);
    const played = [];
    const sizes = page.phone ? Phones : Desktops;
    let heapAtStart = null;
    const press = (x, y) => (page.phone ? page.tap(x, y) : page.click(x, y));

    const actions = [
        [6, 'a key', async () => page.press(random.pick(Keys))],
        [2, 'Shift+Tab', async () => page.pressShifted('Tab')],
        [1, 'Alt+F6', async () => page.pressWithAlt('F6', random.below(2) === 1)],
        [5, 'a control pressed', async (facts) => {
            if (facts.controls.length) {
                const c = random.pick(facts.controls);
                await press(c.x, c.y);
            }
        }],
        [3, 'a press anywhere', async (facts) => press(random.below(facts.viewport.width),
            random.below(facts.viewport.height))],
        [2, 'a paste', async () => {
            let text = '';
            for (let i = random.below(6); i >= 0; --i)
                text += random.pick(Pieces);
            if (random.below(40) === 0)
                text = text.repeat(2000);
            await page.insertText(text);
        }],
        [2, 'a title bar dragged', async (facts) => {
            if (!facts.windows.length)
                return;
            const w = random.pick(facts.windows);
            const x = w.title.x + Math.min(30, w.title.width / 2), y = w.title.y + 8;
            const dx = random.below(1600) - 800, dy = random.below(1200) - 600;
            if (page.phone)
                await page.touchDrag(x, y, x + dx, y + dy, 4);
            else
                await page.drag(x, y, x + dx, y + dy);
        }],
        [1, 'the viewport resized', async () => {
            const [width, height] = random.pick(sizes);
            await page.resize(width, height);
        }],
        [1, 'the language changed', async () => {
            await page.session.send('Emulation.setUserAgentOverride', { userAgent: 'Mozilla/5.0 ktr-zelta monkey',
                acceptLanguage: random.pick(Languages) });
            await page.evaluate(`window.dispatchEvent(new Event('languagechange')), 1`);
        }],
        [1, 'a window closed', async (facts) => {
            if (random.below(2) === 0) {
                await page.pressWithAlt('F4', true);
            } else if (facts.windows.length) {
                const w = random.pick(facts.windows);
                await press(w.close.x, w.close.y);
            }
        }],
    ];
    const total = actions.reduce((sum, [weight]) => sum + weight, 0);
    const choose = () => {
        let r = random.below(total);
        for (const action of actions) {
            if (r < action[0])
                return action;
            r -= action[0];
        }
        return actions[0];
    };

    const fail = (step, message) => {
        throw new Error(`monkey (seed ${seed}, ${page.phone ? 'phone' : 'desktop'}) at step ${step}: ${message}\n`
            + `  last steps: ${played.slice(-15).join('; ')}`);
    };
    const judge = async (step) => {
        const facts = await page.evaluate(Facts);
        if (facts.left)
            fail(step, `the browser left the game's page for ${facts.left}`);
        if (facts.errors.length)
            fail(step, `the page reported errors: ${facts.errors.join('; ')}`);
        const exceptions = page.consoleLines.filter((l) => l.startsWith('exception:'));
        if (exceptions.length)
            fail(step, `exceptions in the page: ${exceptions.join('; ')}`);
        if (facts.boxes > 1 || facts.recorded !== facts.boxes)
            fail(step, `${facts.boxes} boxes open, ${facts.recorded} recorded`);
        if (facts.boards > 1)
            fail(step, `${facts.boards} boards shown`);
        if (facts.unreachable && facts.unreachable.length)
            fail(step, `title bars out of reach: ${facts.unreachable.join(', ')}`);
        return facts;
    };

    let facts = await judge(0);
    for (let step = 1; step <= steps; ++step) {
        if (facts.ended) {
            played.push(`${step}: INICIAR NOVAMENTE`);
            if (random.below(3) === 0)
                await page.press(' ', ' ');
            else
                await press(facts.startAgain.x, facts.startAgain.y);
            await game.waitBoard();
        } else {
            const [, name, act] = choose();
            played.push(`${step}: ${name}`);
            await act(facts);
        }
        await game.settle();
        facts = await judge(step);
        if (step % 20 === 0 && !facts.ended && facts.running) {
            // No trap: Tab (a box's own Tab included) leaves the keyboard in the active window or the box.
            await page.press('Tab');
            await game.settle();
            facts = await judge(step);
            if (!facts.ended && !facts.inActive && facts.windows.length)
                fail(step, 'Tab did not bring the keyboard into the active window');
        }
        if (step === Math.floor(steps / 4))
            heapAtStart = await page.collectGarbage();
    }

    // The end: one game (started again if the last step ended it), its instance the only one alive, the heap steady.
    if (facts.ended) {
        await press(facts.startAgain.x, facts.startAgain.y);
        await game.waitBoard();
    }
    const heap = await page.collectGarbage();
    const live = await page.evaluate('window.zeltaPage.instances.filter((r) => r.deref()).length');
    const runs = await page.evaluate('window.zeltaPage.runs');
    console.log(`monkey (seed ${seed}, ${page.phone ? 'phone' : 'desktop'}): ${steps} steps, ${runs} games, `
        + `heap ${(heapAtStart / 1048576).toFixed(1)} MB after a quarter, ${(heap / 1048576).toFixed(1)} MB at the end`);
    assert.equal(live, 1, `live instances of the game after ${runs} games (seed ${seed})`);
    if (heapAtStart !== null)
        assert.ok(heap - heapAtStart < 8 * 1048576,
            `the heap grew by ${((heap - heapAtStart) / 1048576).toFixed(1)} MB over the monkey's steps (seed ${seed})`);
}

// The short run of the test command; tools/monkey-web.sh sets ZELTA_MONKEY_SEED and ZELTA_MONKEY_STEPS for a long one.
const Seed = Number(process.env.ZELTA_MONKEY_SEED || 20270103);
const Steps = Number(process.env.ZELTA_MONKEY_STEPS || 250);
const Scenarios = {
    monkey: { run: (game) => Monkey(game, Seed, Steps) },
    monkey_phone: { phone: true, run: (game) => Monkey(game, Seed + 1, Steps) },
};

module.exports = { Scenarios, Monkey };
