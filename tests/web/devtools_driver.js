'use strict';
// A small driver of Debian's headless chromium through its DevTools protocol: one browser with a fresh profile,
// one page in it, real input events (Input.dispatchKeyEvent / dispatchMouseEvent) and screenshots read back as
// pixels. The WebSocket client is Debian's node-ws (found through NODE_PATH=/usr/share/nodejs).
const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const WebSocket = require('ws');
const { DecodePng } = require('./png_reader');

const ChromiumPath = process.env.ZELTA_CHROMIUM || '/usr/bin/chromium';
// Seconds a DevTools command may take before the scenario fails (a long paste is the slowest, well under it).
const CommandSeconds = 60;

// Keys by their DOM key name: the code and the Windows virtual key code the page sees.
const Keys = {
    Tab: { code: 'Tab', keyCode: 9 },
    Enter: { code: 'Enter', keyCode: 13, text: '\r' },
    Escape: { code: 'Escape', keyCode: 27 },
    ' ': { code: 'Space', keyCode: 32, text: ' ' },
    ArrowLeft: { code: 'ArrowLeft', keyCode: 37 },
    ArrowUp: { code: 'ArrowUp', keyCode: 38 },
    ArrowRight: { code: 'ArrowRight', keyCode: 39 },
    ArrowDown: { code: 'ArrowDown', keyCode: 40 },
    Backspace: { code: 'Backspace', keyCode: 8 },
};

function KeyOfCharacter(character) {
    if (Keys[character])
        return Keys[character];
    const upper = character.toUpperCase();
    if (/^[0-9]$/.test(character))
        return { code: 'Digit' + character, keyCode: character.charCodeAt(0), text: character };
    if (/^[A-Z]$/i.test(character))
        return { code: 'Key' + upper, keyCode: upper.charCodeAt(0), text: character };
    const named = { ',': ['Comma', 188], '.': ['Period', 190], '-': ['Minus', 189], '+': ['Equal', 187] };
    if (named[character])
        return { code: named[character][0], keyCode: named[character][1], text: character };
    return { code: '', keyCode: 0, text: character };
}

class Session {
    constructor(connection, sessionId) {
        this.connection = connection;
        this.sessionId = sessionId;
    }
    send(method, params = {}) {
        return this.connection.send(method, params, this.sessionId);
    }
}

class Connection {
    constructor(socket) {
        this.socket = socket;
        this.nextId = 1;
        this.pending = new Map();
        this.listeners = [];
        socket.on('message', (data) => {
            const message = JSON.parse(data.toString());
            if (message.id && this.pending.has(message.id)) {
                const { resolve, reject, method, timer } = this.pending.get(message.id);
                clearTimeout(timer);
                this.pending.delete(message.id);
                if (message.error)
                    reject(new Error(`${method}: ${message.error.message}`));
                else
                    resolve(message.result);
            } else if (message.method) {
                for (const listener of this.listeners)
                    listener(message);
            }
        });
        socket.on('close', () => {
            for (const { reject, method, timer } of this.pending.values()) {
                clearTimeout(timer);
                reject(new Error(`${method}: the browser closed the connection`));
            }
            this.pending.clear();
        });
    }
    send(method, params, sessionId) {
        const id = this.nextId++;
        const message = { id, method, params };
        if (sessionId)
            message.sessionId = sessionId;
        // Every command has a deadline: a browser that stops answering fails the scenario, naming the command.
        return new Promise((resolve, reject) => {
            const timer = setTimeout(() => {
                this.pending.delete(id);
                reject(new Error(`${method}: no answer from the browser within ${CommandSeconds} s`));
            }, CommandSeconds * 1000);
            this.pending.set(id, { resolve, reject, method, timer });
            this.socket.send(JSON.stringify(message));
        });
    }
}

class Page {
    constructor(session, deviceScaleFactor) {
        this.session = session;
        this.deviceScaleFactor = deviceScaleFactor;
        this.consoleLines = [];
    }

    async goto(url) {
        await this.session.send('Page.navigate', { url });
    }

    // Evaluates an expression in the page (awaiting a promise) and returns its value.
    async evaluate(expression) {
        const result = await this.session.send('Runtime.evaluate',
            { expression, awaitPromise: true, returnByValue: true });
        if (result.exceptionDetails)
            throw new Error(`in the page: ${result.exceptionDetails.exception?.description
                || result.exceptionDetails.text}`);
        return result.result.value;
    }

    // Waits until an expression is true in the page; fails with what after timeout milliseconds.
    async waitFor(expression, what, timeout = 10000) {
        const end = Date.now() + timeout;
        for (;;) {
            if (await this.evaluate(`!!(${expression})`))
                return;
            if (Date.now() > end)
                throw new Error(`timed out waiting for ${what}`);
            await new Promise((resolve) => setTimeout(resolve, 20));
        }
    }

    async key(type, key, modifiers = 0) {
        const known = Keys[key] || KeyOfCharacter(key);
        const params = { type, key, code: known.code, windowsVirtualKeyCode: known.keyCode,
            nativeVirtualKeyCode: known.keyCode, modifiers };
        if (type === 'keyDown' && known.text !== undefined) {
            params.text = known.text;
            params.unmodifiedText = known.text;
        }
        if (type === 'keyDown' && known.text === undefined)
            params.type = 'rawKeyDown';
        await this.session.send('Input.dispatchKeyEvent', params);
    }

    // Presses and releases each key in turn ('Tab', 'Enter', ' ', 'Escape', a character); shift: 8 for Shift.
    async press(...keys) {
        for (const key of keys) {
            await this.key('keyDown', key);
            await this.key('keyUp', key);
        }
    }

    async pressShifted(key) {
        await this.session.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', key: 'Shift', code: 'ShiftLeft',
            windowsVirtualKeyCode: 16, modifiers: 8 });
        await this.key('keyDown', key, 8);
        await this.key('keyUp', key, 8);
        await this.session.send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'Shift', code: 'ShiftLeft',
            windowsVirtualKeyCode: 16 });
    }

    // Inserts a text at the caret as a paste or an input method does (one input event).
    async insertText(text) {
        await this.session.send('Input.insertText', { text });
    }

    // Presses a key with Ctrl held.
    async pressWithControl(key) {
        await this.session.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', key: 'Control', code: 'ControlLeft',
            windowsVirtualKeyCode: 17, modifiers: 2 });
        const known = KeyOfCharacter(key);
        await this.session.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', key, code: known.code,
            windowsVirtualKeyCode: known.keyCode, modifiers: 2 });
        await this.session.send('Input.dispatchKeyEvent', { type: 'keyUp', key, code: known.code,
            windowsVirtualKeyCode: known.keyCode, modifiers: 2 });
        await this.session.send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'Control', code: 'ControlLeft',
            windowsVirtualKeyCode: 17 });
    }

    // Types a text key by key, as a player does.
    async type(text) {
        for (const character of text)
            await this.press(character);
    }

    // A left click at a point of the page in CSS pixels.
    async click(x, y) {
        for (const type of ['mouseMoved', 'mousePressed', 'mouseReleased'])
            await this.session.send('Input.dispatchMouseEvent',
                { type, x, y, button: type === 'mouseMoved' ? 'none' : 'left', clickCount: 1 });
    }

    async drag(fromX, fromY, toX, toY) {
        await this.session.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x: fromX, y: fromY });
        await this.session.send('Input.dispatchMouseEvent',
            { type: 'mousePressed', x: fromX, y: fromY, button: 'left', clickCount: 1 });
        await this.session.send('Input.dispatchMouseEvent',
            { type: 'mouseMoved', x: (fromX + toX) / 2, y: (fromY + toY) / 2, button: 'left', buttons: 1 });
        await this.session.send('Input.dispatchMouseEvent',
            { type: 'mouseMoved', x: toX, y: toY, button: 'left', buttons: 1 });
        await this.session.send('Input.dispatchMouseEvent',
            { type: 'mouseReleased', x: toX, y: toY, button: 'left', clickCount: 1 });
    }

    // A tap of one finger at a point of the page (touch emulation on).
    async tap(x, y) {
        await this.session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
        await this.session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    }

    // One finger drawn from a point to another in steps moves, as a player drags a window by touch.
    async touchDrag(fromX, fromY, toX, toY, steps = 8) {
        const start = Date.now() / 1000;
        await this.session.send('Input.dispatchTouchEvent', { type: 'touchStart', timestamp: start,
            touchPoints: [{ x: fromX, y: fromY }] });
        // The moves 16 ms apart, as a screen reports them, and the finger held still at the end before it lifts:
        // a finger lifted while moving flings, and the browser then takes the next tap as the one that stops the
        // fling.
        for (let i = 1; i <= steps; ++i)
            await this.session.send('Input.dispatchTouchEvent', { type: 'touchMove', timestamp: start + i * 0.016,
                touchPoints: [{ x: fromX + (toX - fromX) * i / steps, y: fromY + (toY - fromY) * i / steps }] });
        for (let i = 1; i <= 4; ++i)
            await this.session.send('Input.dispatchTouchEvent', { type: 'touchMove',
                timestamp: start + (steps + i * 10) * 0.016, touchPoints: [{ x: toX, y: toY }] });
        await this.session.send('Input.dispatchTouchEvent', { type: 'touchEnd', timestamp: start + (steps + 41) * 0.016,
            touchPoints: [] });
    }

    // Presses a key with Alt held (and Shift when shift is true).
    async pressWithAlt(key, shift = false) {
        const modifiers = 1 | (shift ? 8 : 0);
        const known = Keys[key] || KeyOfCharacter(key);
        await this.session.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', key: 'Alt', code: 'AltLeft',
            windowsVirtualKeyCode: 18, modifiers: 1 });
        await this.session.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', key, code: known.code,
            windowsVirtualKeyCode: known.keyCode, modifiers });
        await this.session.send('Input.dispatchKeyEvent', { type: 'keyUp', key, code: known.code,
            windowsVirtualKeyCode: known.keyCode, modifiers });
        await this.session.send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'Alt', code: 'AltLeft',
            windowsVirtualKeyCode: 18 });
    }

    // A full garbage collection of the page's heap; returns the bytes the page's JavaScript heap uses after it.
    async collectGarbage() {
        await this.session.send('HeapProfiler.collectGarbage');
        const { usedSize } = await this.session.send('Runtime.getHeapUsage');
        return usedSize;
    }

    // The page's accessibility tree as chromium gives it to assistive technologies, in reading order (depth first)
    // and without the nodes it ignores: [{ role, name, modal, depth }].
    async accessibilityTree() {
        const { nodes } = await this.session.send('Accessibility.getFullAXTree');
        const byId = new Map(nodes.map((n) => [n.nodeId, n]));
        const root = nodes.find((n) => !n.parentId) || nodes[0];
        const ordered = [];
        const walk = (node, depth) => {
            const shown = !node.ignored;
            if (shown) {
                const modal = (node.properties || []).find((p) => p.name === 'modal');
                ordered.push({ role: node.role ? node.role.value : '', name: node.name ? node.name.value : '',
                    description: node.description ? node.description.value : '',
                    modal: !!(modal && modal.value.value), depth });
            }
            for (const id of node.childIds || [])
                if (byId.has(id))
                    walk(byId.get(id), shown ? depth + 1 : depth);
        };
        walk(root, 0);
        return ordered;
    }

    // Resizes the page's viewport (a window resize on a desktop, a rotation on a phone).
    async resize(width, height) {
        await this.session.send('Emulation.setDeviceMetricsOverride', { width, height,
            deviceScaleFactor: this.deviceScaleFactor, mobile: !!this.phone });
    }

    // The page as it is on the screen, in device pixels: { width, height, rgba }.
    async screenshot() {
        const { data } = await this.session.send('Page.captureScreenshot', { format: 'png' });
        return DecodePng(Buffer.from(data, 'base64'));
    }
}

class Browser {
    // Starts chromium headless with a fresh profile. options: lang (e.g. 'pt-BR'), deviceScaleFactor, width, height.
    static async launch(options = {}) {
        const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zelta-chromium-'));
        const width = options.width || 1024;
        const height = options.height || 768;
        const args = ['--headless', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
            '--disable-sync', '--no-first-run', '--no-default-browser-check', '--disable-extensions',
            '--disable-features=Translate,MediaRouter', '--hide-scrollbars', '--mute-audio',
            `--user-data-dir=${profile}`, '--remote-debugging-port=0', `--window-size=${width},${height}`];
        if (options.lang)
            args.push(`--lang=${options.lang}`, `--accept-lang=${options.lang}`);
        // The sandbox needs user namespaces that root does not get; an ordinary user keeps it.
        if (process.getuid && process.getuid() === 0)
            args.push('--no-sandbox');
        args.push('about:blank');
        const child = spawn(ChromiumPath, args, { stdio: ['ignore', 'ignore', 'pipe'],
            env: { ...process.env, LANGUAGE: options.lang || process.env.LANGUAGE || '' } });
        const browser = new Browser(child, profile, width, height);
        const endpoint = await new Promise((resolve, reject) => {
            let text = '';
            const timer = setTimeout(() => reject(new Error(`chromium did not start: ${text.slice(-2000)}`)), 30000);
            child.stderr.on('data', (chunk) => {
                text += chunk.toString();
                const match = /DevTools listening on (ws:\/\/\S+)/.exec(text);
                if (match) {
                    clearTimeout(timer);
                    resolve(match[1]);
                }
            });
            child.on('exit', (code) => {
                clearTimeout(timer);
                reject(new Error(`chromium ended with ${code}: ${text.slice(-2000)}`));
            });
        });
        const socket = new WebSocket(endpoint, { perMessageDeflate: false, maxPayload: 256 * 1024 * 1024 });
        await new Promise((resolve, reject) => {
            const timer = setTimeout(() => reject(new Error('no DevTools connection to chromium within 30 s')), 30000);
            socket.once('open', () => {
                clearTimeout(timer);
                resolve();
            });
            socket.once('error', (error) => {
                clearTimeout(timer);
                reject(error);
            });
        });
        browser.connection = new Connection(socket);
        return browser;
    }

    constructor(child, profile, width, height) {
        this.child = child;
        this.profile = profile;
        this.width = width;
        this.height = height;
    }

    // A new page (tab) at the given device scale; console messages and page errors are collected on it. A phone's
    // page (phone: true) has a mobile viewport of the browser's size and touch input.
    async newPage(deviceScaleFactor = 1, phone = false) {
        const { targetId } = await this.connection.send('Target.createTarget', { url: 'about:blank' });
        const { sessionId } = await this.connection.send('Target.attachToTarget', { targetId, flatten: true });
        const session = new Session(this.connection, sessionId);
        const page = new Page(session, deviceScaleFactor);
        page.browser = this;
        page.phone = phone;
        this.connection.listeners.push((message) => {
            if (message.sessionId !== sessionId)
                return;
            if (message.method === 'Runtime.consoleAPICalled')
                page.consoleLines.push(message.params.args.map((a) => a.value ?? a.description).join(' '));
            if (message.method === 'Runtime.exceptionThrown')
                page.consoleLines.push('exception: ' + (message.params.exceptionDetails.exception?.description
                    || message.params.exceptionDetails.text));
        });
        await session.send('Page.enable');
        await session.send('Runtime.enable');
        await session.send('Emulation.setDeviceMetricsOverride',
            { width: this.width, height: this.height, deviceScaleFactor, mobile: phone });
        if (phone)
            await session.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
        return page;
    }

    // Lets the pages of an origin read and write the clipboard.
    async grantClipboard(origin) {
        await this.connection.send('Browser.grantPermissions',
            { origin, permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'] });
    }

    async close() {
        try {
            await this.connection.send('Browser.close', {});
        } catch (error) {
            // The browser may close the connection before it answers.
        }
        await new Promise((resolve) => {
            if (this.child.exitCode !== null)
                return resolve();
            const timer = setTimeout(() => { this.child.kill('SIGKILL'); resolve(); }, 5000);
            this.child.once('exit', () => { clearTimeout(timer); resolve(); });
        });
        fs.rmSync(this.profile, { recursive: true, force: true });
    }
}

module.exports = { Browser };
