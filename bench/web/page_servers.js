'use strict';
// The benchmarks' web servers: each folder served by a node process of its own (tools/serve-web.js's server with
// no-store), so that serving a file never waits for the benchmark's own work in this process (the DevTools
// client), and the browser keeps nothing between loads. Without the DevTools network domain, which costs a page
// in proportion to the bytes it loads, that is a first load as a player's browser makes it. FreshLoad checks that
// every file of the page just loaded came over the network.
const { spawn } = require('child_process');
const path = require('path');

const Entry = `const { Serve } = require(${JSON.stringify(path.resolve(__dirname, '../../tools/serve-web'))});
Serve(process.argv[1], 0, '127.0.0.1', 'no-store').then((server) => console.log(server.address().port),
    (error) => { console.error(error.message); process.exit(1); });
process.stdin.on('end', () => process.exit(0)).resume(); // the benchmark has ended, however it ended`;

// Resolves to { url, close } once the server of FOLDER listens.
function ServeElsewhere(folder) {
    return new Promise((resolve, reject) => {
        const child = spawn(process.execPath, ['-e', Entry, path.resolve(folder)],
            { stdio: ['pipe', 'pipe', 'inherit'] });
        let output = '';
        const failed = (why) => reject(new Error(`the web server of ${folder} did not start: ${why}`));
        child.once('error', (error) => failed(error.message));
        child.once('exit', (code) => failed(`it ended with ${code}`));
        child.stdout.on('data', (data) => {
            output += data;
            const line = output.match(/^(\d+)\n/);
            if (!line)
                return;
            child.removeAllListeners('exit');
            resolve({ url: `http://127.0.0.1:${line[1]}/`, close: () => child.stdin.end() });
        });
    });
}

// Throws unless every file the page has loaded so far was transferred (none from a cache of the browser's).
async function FreshLoad(page, what) {
    const cached = JSON.parse(await page.evaluate(`JSON.stringify(performance.getEntriesByType('resource')
        .filter((entry) => !entry.name.startsWith('data:') && entry.transferSize === 0).map((entry) => entry.name))`));
    if (cached.length)
        throw new Error(`${what} took files from the browser's cache, so it was not a first load: ${cached.join(', ')}`);
}

module.exports = { ServeElsewhere, FreshLoad };
