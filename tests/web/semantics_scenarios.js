'use strict';
// The page as a screen reader meets it, judged on chromium's accessibility tree (DevTools Accessibility domain) and
// by axe-core run in the page: each window a dialog named by its caption, a box a modal alert dialog with the rest
// of the page out of the tree, the board read in its tab order with the markers after the fields, one per ring
// position by the colour on top, the portrait named; axe finds no violation in any state of the page.
const assert = require('assert/strict');
const fs = require('fs');
const path = require('path');
const { BoardCaption, HelpCaption, GridEdges, Ring } = require('./board_page');
const { Press, DragTitle } = require('./box_scenarios');

const AxePath = path.join(__dirname, 'node_modules', 'axe-core', 'axe.min.js');
const Lost = 'NÃO FOI DESTA VEZ. TENTE NOVAMENTE.';
const Won = 'PARABÉNS VOCÊ ACABA DE GANHAR.';

// The nodes under the node at index (its descendants, in reading order).
function Subtree(tree, index) {
    const nodes = [];
    for (let i = index + 1; i < tree.length && tree[i].depth > tree[index].depth; ++i)
        nodes.push(tree[i]);
    return nodes;
}

function Dialogs(tree) {
    return tree.map((n, i) => ({ ...n, index: i })).filter((n) => n.role === 'dialog' || n.role === 'alertdialog');
}

// The violations axe-core finds on the page, as 'rule: targets' lines. The one exception: the caption of an
// inactive title bar keeps the classic scheme's grey on grey (1.9:1), which the windows' pixels must keep, so axe
// judges the contrast of everything else.
async function AxeViolations(game, when) {
    if (!fs.existsSync(AxePath))
        throw new Error(`${AxePath} is missing: run tools/install-deps.sh web`);
    if (!await game.page.evaluate('typeof axe !== "undefined"'))
        await game.page.evaluate(`${fs.readFileSync(AxePath, 'utf8')}\n;1`);
    const list = `(r) => r.violations.map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(', '))`;
    const violations = await game.page.evaluate(`(async () => [
        ...(${list})(await axe.run(document, { rules: { 'color-contrast': { enabled: false } } })),
        ...(${list})(await axe.run({ include: [document], exclude: [...document.querySelectorAll(
            '.zw-window:not(.zw-active) > .zw-titlebar > .zw-caption')] }, { runOnly: ['color-contrast'] }))])()`);
    assert.deepEqual(violations, [], `axe's violations ${when}`);
}

async function PressButton(game, caption) {
    const button = (await game.state()).buttons.find((b) => b.caption === caption).rect;
    await Press(game, button.left + button.width / 2, button.top + button.height / 2);
    await game.settle();
}

// Dismisses boxes with Enter until the one with the text has gone.
async function DismissUntil(game, last) {
    for (;;) {
        const box = await game.waitBox('a box of the check');
        await game.page.press('Enter');
        await game.page.waitFor(`!document.querySelector('.zw-box') || document.querySelector('.zw-box .zw-box-text')
            .textContent !== ${JSON.stringify(box.text)}`, 'the box to go');
        await game.settle();
        if (box.text.replace(/\n/g, ' ') === last)
            break;
    }
    await game.waitNoBox('the boxes of the check to go');
    await game.settle();
}

// Each window is a non-modal dialog named by its caption; a box is a modal alert dialog, and while it is open the
// windows under it are out of the tree. axe finds nothing with the windows open, with a box open, on the ended page.
async function WindowsAreDialogs(game) {
    await AxeViolations(game, 'at start-up');
    await PressButton(game, 'AJUDA');
    await DragTitle(game, await game.window(HelpCaption), 0, game.page.phone ? 580 : 280);
    await PressButton(game, 'SOBRE');
    const about = (await game.state()).windows.find((w) => w.caption !== BoardCaption && w.caption !== HelpCaption);
    let tree = await game.page.accessibilityTree();
    assert.deepEqual(Dialogs(tree).map((d) => [d.role, d.name, d.modal]).sort(),
        [['dialog', BoardCaption, false], ['dialog', HelpCaption, false], ['dialog', about.caption, false]].sort(),
        'the dialogs with the three windows open');
    const portrait = Subtree(tree, Dialogs(tree).find((d) => d.name === about.caption).index)
        .filter((n) => n.role === 'image');
    assert.deepEqual(portrait.map((n) => n.name), ['RETRATO DO CRIADOR DO JOGO'], 'the about window\'s picture');
    await AxeViolations(game, 'with the three windows open');
    await game.page.pressWithAlt('F4', true);
    await game.settle();

    const board = await game.board();
    await Press(game, board.client.left + 3, board.client.top + 3);
    await PressButton(game, 'SOMAR');
    await game.waitBox('the error box of the empty fields');
    tree = await game.page.accessibilityTree();
    assert.deepEqual(Dialogs(tree).map((d) => [d.role, d.name, d.modal]), [['alertdialog', 'KTR - GAME ZELTA', true]],
        'the dialogs while the box is open');
    assert.ok(!tree.some((n) => n.role === 'button' && n.name === 'SOMAR'), 'SOMAR is out of the tree under the box');
    assert.ok(!tree.some((n) => n.role === 'textbox'), 'the fields are out of the tree under the box');
    await AxeViolations(game, 'with a box open');
    await game.page.press('Enter');
    await game.waitNoBox('the box to go');
    await game.settle();
    tree = await game.page.accessibilityTree();
    assert.ok(tree.some((n) => n.role === 'button' && n.name === 'SOMAR'), 'SOMAR back in the tree after the box');

    await game.page.pressWithAlt('F4', true);
    await game.page.waitFor('window.zeltaPage.ended', 'the end of the game');
    await AxeViolations(game, 'on the ended page');
}

// The board's reading order: its controls as the tab walk meets them (from "SOMAR" round to it again), then the
// markers that show in ring order, one per position by the colour on top, then the centre plate; at start-up,
// after a losing check and after a won one.
async function ReadingOrderIsTabOrder(game) {
    const name = `(e) => e.getAttribute('aria-label') || e.textContent`;
    const walk = [];
    for (let i = 0; i < 12; ++i) {
        walk.push(await game.page.evaluate(`(${name})(document.activeElement)`));
        await game.page.press('Tab');
        await game.settle();
    }
    assert.equal(walk[0], 'SOMAR', 'the tab walk starts on SOMAR');
    // The name of the picture on top at each ring position, where one shows.
    const ringNames = () => game.page.evaluate(`(() => {
        const board = [...document.querySelectorAll('.zw-window')].find((w) =>
            w.querySelector('.zw-caption').textContent === ${JSON.stringify(BoardCaption)});
        const pictures = [...board.querySelectorAll('canvas.zw-image')];
        return ${JSON.stringify(Ring.map(([c, r]) => [GridEdges[c], GridEdges[r]]))}.map(([x, y]) => {
            const shown = pictures.filter((p) => p.style.left === x + 'px' && p.style.top === y + 'px'
                && p.style.visibility !== 'hidden').sort((a, b) => Number(a.style.zIndex) - Number(b.style.zIndex));
            return shown.length ? (${name})(shown[shown.length - 1]) : null;
        }).filter((n) => n !== null);
    })()`);
    const judge = async (when) => {
        const tree = await game.page.accessibilityTree();
        const board = Dialogs(tree).find((d) => d.name === BoardCaption);
        const nodes = Subtree(tree, board.index);
        const controls = nodes.filter((n) => n.role === 'button' || n.role === 'textbox')
            .filter((n) => !['Fechar', 'Minimizar', 'Maximizar'].includes(n.name));
        assert.deepEqual(controls.map((n) => n.name), walk, `the board's controls in reading order ${when}`);
        const pictures = nodes.filter((n) => n.role === 'image').map((n) => n.name);
        assert.deepEqual(pictures, [...await ringNames(), '5'], `the board's pictures in reading order ${when}`);
        const lastField = nodes.indexOf(controls[controls.length - 1]);
        assert.ok(nodes.findIndex((n) => n.role === 'image') > lastField, `the pictures after the fields ${when}`);
        return pictures.length;
    };
    assert.equal(await judge('at start-up'), 1, 'pictures read at start-up');
    await game.typeFields(['2', '7', '6', '9', '1', '4', '3', '9']);
    await game.page.press('Tab', 'Tab', 'Tab', 'Tab', 'Enter');
    await DismissUntil(game, Lost);
    assert.equal(await judge('after a losing check'), 17, 'pictures read after a losing check');
    // What the check left, in SOMAR's description and a field's, and said politely when SOMAR had the focus.
    const described = async () => {
        const tree = await game.page.accessibilityTree();
        const board = Subtree(tree, Dialogs(tree).find((d) => d.name === BoardCaption).index);
        return Object.fromEntries(board.filter((n) => n.role === 'button' || n.role === 'textbox')
            .map((n) => [n.name, n.description]));
    };
    const lostLines = 'SOMAM 15: LINHA DE CIMA, LINHA DO MEIO, COLUNA DA ESQUERDA, COLUNA DO MEIO, DIAGONAL DO CANTO '
        + 'INFERIOR ESQUERDO AO SUPERIOR DIREITO. NÃO SOMAM 15: LINHA DE BAIXO, COLUNA DA DIREITA, DIAGONAL DO CANTO '
        + 'SUPERIOR ESQUERDO AO INFERIOR DIREITO.';
    let descriptions = await described();
    assert.equal(descriptions.SOMAR, lostLines, "SOMAR's description after a losing check");
    assert.equal(descriptions['8º CAMPO'], 'LINHA DE BAIXO NÃO SOMA 15, COLUNA DA DIREITA NÃO SOMA 15, DIAGONAL DO '
        + 'CANTO SUPERIOR ESQUERDO AO INFERIOR DIREITO NÃO SOMA 15.', "field 8's description after a losing check");
    const live = () => game.page.evaluate(`(() => { const r = document.querySelector('[aria-live="polite"]');
        return r ? r.textContent : null; })()`);
    assert.equal(await live(), lostLines, 'the polite live region after a losing check');
    await game.page.press(...new Array(8).fill('Tab'));
    await game.page.type('8');
    await game.page.press('Tab', 'Tab', 'Tab', 'Tab', 'Enter');
    await DismissUntil(game, Won);
    assert.equal(await judge('after a won check'), 17, 'pictures read after a won check');
    descriptions = await described();
    assert.equal(descriptions.SOMAR, 'TODAS AS LINHAS SOMAM 15.', "SOMAR's description after a won check");
    assert.equal(await live(), 'TODAS AS LINHAS SOMAM 15.', 'the polite live region after a won check');
    await AxeViolations(game, 'after a won check');
}

const Scenarios = {};
for (const [name, run] of Object.entries({ windows_are_dialogs: WindowsAreDialogs,
    reading_order_is_tab_order: ReadingOrderIsTabOrder })) {
    Scenarios[name] = { run };
    Scenarios[`${name}_phone`] = { phone: true, run };
}

module.exports = { Scenarios };
