'use strict';
// Starts the game on the page once its fonts are loaded (the windows are measured with them), shows that the game
// has ended when the board window is closed, and starts it again on request: a new instance of the program, with
// an empty board, as a new run on the desktop.
(function () {
    var screen = document.getElementById('screen');
    var ended = document.getElementById('ended');
    var startAgain = document.getElementById('start-again');
    var pageTimings = window.zeltaPage = { started: null, runs: 0, ended: false, exitCode: null, errors: [] };

    function fontsReady() {
        if (!document.fonts || !document.fonts.load)
            return Promise.resolve();
        return Promise.all(['11px ZeltaSans', 'bold 11px ZeltaSans', 'bold 21px ZeltaSans'].map(function (font) {
            return document.fonts.load(font);
        }));
    }

    function start() {
        ended.hidden = true;
        screen.hidden = false;
        pageTimings.ended = false;
        pageTimings.runs += 1;
        pageTimings.started = performance.now();
        fontsReady().then(function () {
            return createZeltaGame({
                zeltaScreen: screen,
                onProgramEnded: function (exitCode) {
                    pageTimings.ended = true;
                    pageTimings.exitCode = exitCode;
                    screen.hidden = true;
                    ended.hidden = false;
                    startAgain.focus();
                },
                printErr: function (text) {
                    pageTimings.errors.push(text);
                    console.error(text);
                },
            });
        }).then(function (module) {
            pageTimings.module = module;
        }, function (error) {
            pageTimings.errors.push(String(error));
            console.error(error);
        });
    }

    startAgain.addEventListener('click', start);
    start();
})();
