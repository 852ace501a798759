'use strict';
// node compare_builds.js REFERENCE_FOLDER ROUNDS WEB_FOLDER WEB_FOLDER...: the start-up of two or more web builds of
// the game (folders like build-web-bench/app, or copies of one taken before and after a change) in the same
// rounds: each round opens the WebAssembly reference page of REFERENCE_FOLDER (build-web-bench/bench/web/pages)
// and then every build, in the order reversed every other round, from the start of the navigation (a first load:
// page_servers.js) until the board window is shown and until its frame has been painted (measure_page.js's figures).
// The machine's load moves a start-up by more than most changes do, and moves the pages of one round alike: the
// figures to judge a change by are the medians of the rounds' differences to the first build. Asserts nothing.
const path = require('path');
const { Browser } = require('../../tests/web/devtools_driver');
const { ServeElsewhere, FreshLoad } = require('./page_servers');
const { BoardPage } = require('../../tests/web/board_page');

function Median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

async function Main() {
    const [referenceFolder, roundsText, ...webFolders] = process.argv.slice(2);
    const rounds = Number(roundsText);
    if (!referenceFolder || !(rounds > 0) || webFolders.length < 2)
        throw new Error('usage: node compare_builds.js REFERENCE_FOLDER ROUNDS WEB_FOLDER WEB_FOLDER...');
    const builds = webFolders.map((folder) => ({ name: folder, folder: path.resolve(folder), shown: [],
        painted: [], ratios: [] }));
    const referenceServer = await ServeElsewhere(referenceFolder);
    const servers = await Promise.all(builds.map((build) => ServeElsewhere(build.folder)));
    const browser = await Browser.launch({ lang: 'en-US' });
    try {
        const page = await browser.newPage(1);
        const referenceUrl = `${referenceServer.url}reference.html`;
        builds.forEach((build, i) => {
            build.game = new BoardPage(page, servers[i].url);
        });
        for (let round = 0; round <= rounds; ++round) { // the first round warms the browser up
            await page.goto(referenceUrl);
            await page.waitFor('window.zeltaReference', 'the reference page', 20000);
            await FreshLoad(page, 'the reference page');
            const reference = await page.evaluate('window.zeltaReference.painted');
            for (const build of round % 2 ? [...builds].reverse() : builds) {
                await build.game.open();
                await FreshLoad(page, build.name);
                const timings = await page.evaluate(
                    'JSON.stringify(window.zeltaPage.module.zeltaDesktop.timings)');
                const { firstWindowShown, firstWindowPainted } = JSON.parse(timings);
                if (round > 0) {
                    build.shown.push(firstWindowShown);
                    build.painted.push(firstWindowPainted);
                    build.ratios.push(firstWindowPainted / reference);
                }
            }
        }
    } finally {
        await browser.close();
        referenceServer.close();
        servers.forEach((server) => server.close());
    }
    const first = builds[0];
    const difference = (values, firsts) => Median(values.map((value, round) => value - firsts[round])).toFixed(1);
    for (const build of builds) {
        let line = `${build.name}: board shown ${Median(build.shown).toFixed(1)} ms, painted `
            + `${Median(build.painted).toFixed(1)} ms, ${Median(build.ratios).toFixed(2)}x the reference page`;
        if (build !== first)
            line += `; beside ${first.name}: shown ${difference(build.shown, first.shown)} ms, painted `
                + `${difference(build.painted, first.painted)} ms`;
        console.log(`${line} (medians of ${rounds} rounds)`);
    }
}

Main().catch((error) => {
    console.error(`compare_builds: ${error.message}`);
    process.exit(1);
});
