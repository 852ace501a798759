'use strict';
// node compare_desktop.js WEB_FOLDER DESKTOP_FOLDER: the same moments of the game on the page as the desktop's
// pictures in DESKTOP_FOLDER (tests/web/desktop_pictures.sh takes them from the Linux build on Xvfb), compared pixel
// for pixel: the board's client area after start-up and after a losing check, the first box of that check, the
// help window's and the about window's. At device scale 1 each page pixel is the desktop's; at device scale 2 each
// desktop pixel is a 2 x 2 block. Prints the differing pixels of each window; fails where any differs.
const fs = require('fs');
const path = require('path');
const { Browser } = require('./devtools_driver');
const { Serve } = require('../../tools/serve-web');
const { BoardPage, BoardCaption, HelpCaption, BoxCaption } = require('./board_page');

const AboutCaption = 'CRIADO POR EQUIPE KTR';
const Losing = ['2', '7', '6', '9', '1', '4', '3', '9'];

// The moments compared. The about window's labels, in the outline face ("Arial"), are drawn from the glyph atlas
// the page loads after its first frame (web_glyphs.js): it is waited for.
const Moments = [
    { name: 'board-start', caption: BoardCaption },
    { name: 'box', caption: BoxCaption, box: true },
    { name: 'board-lost', caption: BoardCaption },
    // Its client area is 6 x 2 pixels larger on the desktop, whose window manager frames the same outer size more
    // thinly than the page's classic frame; the area both show is compared.
    { name: 'help', caption: HelpCaption, sizeDiffers: true },
    { name: 'about', caption: AboutCaption },
];

function ReadPpm(file) {
    const data = fs.readFileSync(file);
    const header = /^P6\s+(\d+)\s+(\d+)\s+(\d+)\s/.exec(data.toString('latin1', 0, 64));
    if (!header || header[3] !== '255')
        throw new Error(`${file} is not an 8-bit binary PPM`);
    const width = Number(header[1]), height = Number(header[2]);
    return { width, height, rgb: data.subarray(header[0].length, header[0].length + width * height * 3) };
}

function WritePpm(file, shot, clip, scale) {
    const w = clip.width * scale, h = clip.height * scale;
    const body = Buffer.alloc(w * h * 3);
    for (let y = 0; y < h; ++y)
        for (let x = 0; x < w; ++x) {
            const i = ((clip.top * scale + y) * shot.width + clip.left * scale + x) * 4;
            body.set([shot.rgba[i], shot.rgba[i + 1], shot.rgba[i + 2]], (y * w + x) * 3);
        }
    fs.writeFileSync(file, Buffer.concat([Buffer.from(`P6\n${w} ${h}\n255\n`), body]));
}

// Differing pixels between the desktop's picture and the page's client area at the page's device scale.
function Difference(desktop, shot, clip, scale) {
    const size = desktop.width !== clip.width || desktop.height !== clip.height
        ? `the desktop's ${desktop.width}x${desktop.height}, the page's ${clip.width}x${clip.height}` : null;
    let count = 0;
    let box = null;
    for (let y = 0; y < Math.min(clip.height, desktop.height); ++y)
        for (let x = 0; x < Math.min(clip.width, desktop.width); ++x) {
            const d = (y * desktop.width + x) * 3;
            let same = true;
            for (let dy = 0; dy < scale && same; ++dy)
                for (let dx = 0; dx < scale && same; ++dx) {
                    const p = (((clip.top + y) * scale + dy) * shot.width + (clip.left + x) * scale + dx) * 4;
                    same = shot.rgba[p] === desktop.rgb[d] && shot.rgba[p + 1] === desktop.rgb[d + 1]
                        && shot.rgba[p + 2] === desktop.rgb[d + 2];
                }
            if (!same) {
                ++count;
                box = box ? { l: Math.min(box.l, x), t: Math.min(box.t, y), r: Math.max(box.r, x), b: Math.max(box.b, y) }
                    : { l: x, t: y, r: x, b: y };
            }
        }
    return { count, box, size };
}

// The steps the desktop's pictures are taken at (tests/web/desktop_pictures.sh plays the same ones): the board
// after start-up; the losing board typed with Tab from "SOMAR", checked with Enter on "SOMAR" (four Tabs from the
// last field), its two boxes dismissed with Enter; the help window opened with AJUDA; after Enter closed it, the
// about window opened with SOBRE.
async function PlayMoments(game, take) {
    await game.settle();
    await take('board-start');
    await game.typeFields(Losing);
    await game.page.press('Tab', 'Tab', 'Tab', 'Tab');
    await game.settle();
    await game.page.press('Enter');
    for (let box = 0; box < 2; ++box) {
        const shown = await game.waitBox('a box of the losing check');
        if (box === 0) {
            await game.settle();
            await take('box');
        }
        await game.page.press('Enter');
        await game.page.waitFor(`(() => { const t = document.querySelector('.zw-box .zw-box-text');
            return !t || t.textContent !== ${JSON.stringify(shown.text)}; })()`, 'the box of the losing check to go');
    }
    await game.waitNoBox('the boxes of the losing check to go');
    await game.settle();
    await take('board-lost');
    await game.clickButton('AJUDA');
    await game.page.waitFor(`[...document.querySelectorAll('.zw-caption')].some((c) =>
        c.textContent === ${JSON.stringify(HelpCaption)})`, 'the help window');
    await game.settle();
    await take('help');
    await game.page.press('Enter');
    await game.settle();
    await game.clickButton('SOBRE');
    await game.page.waitFor(`[...document.querySelectorAll('.zw-caption')].some((c) =>
        c.textContent === ${JSON.stringify(AboutCaption)})`, 'the about window');
    await game.page.waitFor(`(() => { const g = window.zeltaPage.module.zeltaDesktop.labelGlyphs;
        if (g.failed) throw new Error(g.failed); return g.ready; })()`, "the labels' glyph atlas");
    await game.settle();
    await take('about');
}

async function Main() {
    const [folder, desktopFolder, keepFolder] = process.argv.slice(2);
    if (!folder || !desktopFolder)
        throw new Error('usage: node compare_desktop.js WEB_FOLDER DESKTOP_FOLDER [FOLDER_FOR_THE_PAGE_PICTURES]');
    const server = await Serve(folder);
    const url = `http://127.0.0.1:${server.address().port}/`;
    const browser = await Browser.launch({ lang: 'pt-BR' });
    const failures = [];
    try {
        for (const scale of [1, 2]) {
            const page = await browser.newPage(scale);
            const game = new BoardPage(page, url);
            await game.open();
            await PlayMoments(game, async (name) => {
                const moment = Moments.find((m) => m.name === name);
                const window = (await game.state()).windows.find((w) => w.caption === moment.caption && w.box === !!moment.box);
                if (!window)
                    throw new Error(`${name}: the window "${moment.caption}" is not shown on the page`);
                const clip = { left: window.client.left, top: window.client.top, width: window.client.width,
                    height: window.client.height };
                const shot = await page.screenshot();
                if (keepFolder)
                    WritePpm(path.join(keepFolder, `${name}-web-${scale}x.ppm`), shot, clip, scale);
                const desktop = ReadPpm(path.join(desktopFolder, `${name}.ppm`));
                const d = Difference(desktop, shot, clip, scale);
                const where = (d.box ? `within (${d.box.l},${d.box.t})-(${d.box.r},${d.box.b})` : '')
                    + (d.size ? ` of the common area (${d.size})` : '');
                const compared = Math.min(desktop.width, clip.width) * Math.min(desktop.height, clip.height);
                console.log(`${name} at device scale ${scale}: ${d.count} of ${compared} pixels`
                    + ` differ ${where}`);
                if ((d.size && !moment.sizeDiffers) || d.count > 0)
                    failures.push(`${name} at device scale ${scale}: ${d.count} pixels differ ${where}`);
            });
        }
    } finally {
        await browser.close();
        server.close();
    }
    if (failures.length)
        throw new Error(`the page differs from the desktop: ${failures.join('; ')}`);
}

Main().catch((error) => {
    console.error(`FAIL: ${error.message}`);
    process.exit(1);
});
