'use strict';
// Starts the game on the page: its program is fetched and compiled while the fonts load (from the first moment, by
// index.html), and runs once both are ready (the board window is measured with its fonts; the about window's come
// after the board's first frame); shows that the game has ended when the board window is closed, and starts it
// again on request: a new instance of the program, with an empty board, as a new run on the desktop.
// There is one game at a time: "INICIAR NOVAMENTE" starts one only while no game runs or starts, however often it
// is pressed, and the page lets go of an ended game's instance so that the browser can free it (zeltaPage.instances
// keeps weak references for the tests to count the live ones).
(function () {
    var screen = document.getElementById('screen');
    var ended = document.getElementById('ended');
    var startAgain = document.getElementById('start-again');
    var pageTimings = window.zeltaPage = { started: null, runs: 0, ended: false, exitCode: null, errors: [],
        running: false, module: null, instances: [] };
    var run = 0;

    function fontsReady() {
        if (!document.fonts || !document.fonts.load)
            return Promise.resolve();
        // The faces the board window uses (index.html names them and asks for them first); the about window's
        // whole-pixel faces come after its first frame (web_text.js loadLaterFonts).
        return Promise.all(window.zeltaBoardFonts.map(function (font) {
            return document.fonts.load(font);
        }));
    }

    function reportError(text) {
        pageTimings.errors.push(text);
        console.error(text);
    }

    // The program's module, compiled once while the page's fonts load (index.html starts it; a new game instantiates
    // the same module again, and one that failed is fetched again), handed to the runtime once both are ready.
    var program = null;

    function compiledProgram() {
        if (!program && window.zeltaProgram) {
            program = window.zeltaProgram;
            window.zeltaProgram = null;
            program.catch(function () { program = null; });
        }
        if (!program) {
            var response = fetch('ktr-zelta.wasm', { credentials: 'same-origin' });
            program = WebAssembly.compileStreaming ? WebAssembly.compileStreaming(response)
                : response.then(function (r) { return r.arrayBuffer(); }).then(WebAssembly.compile);
            program.catch(function () { program = null; });
        }
        return program;
    }

    function instantiateWhenFontsReady(imports, receiveInstance) {
        Promise.all([compiledProgram(), fontsReady()]).then(function (results) {
            return WebAssembly.instantiate(results[0], imports).then(function (instance) {
                receiveInstance(instance, results[0]);
            });
        }).catch(function (error) {
            pageTimings.running = false;
            startAgain.disabled = false;
            reportError('ktr-zelta: the program could not be loaded: ' + error);
        });
        return {};
    }

    function programEnded(thisRun, exitCode) {
        if (thisRun !== run || !pageTimings.running) {
            reportError('ktr-zelta: a game that is not the running one reported its end (run ' + thisRun + ')');
            return;
        }
        pageTimings.running = false;
        pageTimings.ended = true;
        pageTimings.exitCode = exitCode;
        pageTimings.module = null;
        screen.hidden = true;
        ended.hidden = false;
        startAgain.disabled = false;
        startAgain.focus();
    }

    function start() {
        if (pageTimings.running)
            return;
        pageTimings.running = true;
        var thisRun = ++run;
        startAgain.disabled = true;
        ended.hidden = true;
        screen.hidden = false;
        pageTimings.ended = false;
        pageTimings.runs += 1;
        pageTimings.started = performance.now();
        Promise.resolve().then(function () {
            return createZeltaGame({
                zeltaScreen: screen,
                instantiateWasm: instantiateWhenFontsReady,
                onProgramEnded: function (exitCode) { programEnded(thisRun, exitCode); },
                printErr: reportError,
            });
        }).then(function (module) {
            if (pageTimings.running && thisRun === run)
                pageTimings.module = module;
            if (typeof WeakRef === 'function')
                pageTimings.instances.push(new WeakRef(module));
        }, function (error) {
            pageTimings.running = false;
            reportError(String(error));
        });
    }

    startAgain.addEventListener('click', start);
    start();
})();
