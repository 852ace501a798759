'use strict';
// A static web server for one folder, on localhost: what tools/run-web.sh serves the game with, and what the
// browser tests load the page from. Only GET and HEAD of files inside the folder; the types a page needs. The
// browser revalidates every file (no-cache) unless told otherwise: the benchmarks serve with no-store, so that
// every load is a first load (no file and no compiled code taken from the browser's caches).
const fs = require('fs');
const http = require('http');
const path = require('path');

const Types = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm', '.ttf': 'font/ttf', '.woff2': 'font/woff2', '.png': 'image/png',
    '.ico': 'image/x-icon',
};

function Serve(folder, port = 0, host = '127.0.0.1', cacheControl = 'no-cache') {
    const root = path.resolve(folder);
    const server = http.createServer((request, response) => {
        if (request.method !== 'GET' && request.method !== 'HEAD') {
            response.writeHead(405, { Allow: 'GET, HEAD' });
            response.end();
            return;
        }
        let name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
        if (name.endsWith('/'))
            name += 'index.html';
        const file = path.resolve(root, '.' + name);
        if (file !== root && !file.startsWith(root + path.sep)) {
            response.writeHead(403);
            response.end();
            return;
        }
        fs.readFile(file, (error, data) => {
            if (error) {
                response.writeHead(404, { 'Content-Type': 'text/plain' });
                response.end('not found\n');
                return;
            }
            response.writeHead(200, { 'Content-Type': Types[path.extname(file)] || 'application/octet-stream',
                'Content-Length': data.length, 'Cache-Control': cacheControl });
            response.end(request.method === 'HEAD' ? undefined : data);
        });
    });
    return new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(port, host, () => resolve(server));
    });
}

module.exports = { Serve };

// node tools/serve-web.js FOLDER [PORT]: serves until stopped and prints the address.
if (require.main === module) {
    const folder = process.argv[2];
    if (!folder || !fs.existsSync(path.join(folder, 'index.html'))) {
        console.error(`usage: node tools/serve-web.js FOLDER [PORT] (FOLDER holds index.html)`);
        process.exit(2);
    }
    Serve(folder, Number(process.argv[3] || 8080)).then((server) => {
        console.log(`http://127.0.0.1:${server.address().port}/`);
    }, (error) => {
        console.error(`cannot serve ${folder}: ${error.message}`);
        process.exit(1);
    });
}
