// The program's exports as the page calls them, with Asyncify's bookkeeping only where it counts (emcc --post-js,
// after the runtime; the module is instantiated later, so the runtime's wrapping of the exports is this one).
// Asyncify has to know which export is the outermost one on the stack when the program starts to wait (it calls it
// again to rewind) and has to stop unwinding when that export returns. Exports called while the program's code is
// already on the stack (the exception trampolines' table calls and stack helpers: many thousand calls while the
// windows are built) change neither: they run unwrapped, at the cost of one test.

(function () {
    'use strict';
    if (typeof Asyncify === 'undefined')
        return; // a program linked without Asyncify has nothing to wrap
    if (!Array.isArray(Asyncify.exportCallStack) || typeof Asyncify.maybeStopUnwind !== 'function'
        || typeof Asyncify.instrumentWasmExports !== 'function')
        throw new Error('web_asyncify_exports.js: this emscripten runtime keeps its Asyncify state otherwise '
            + '(exportCallStack, maybeStopUnwind, instrumentWasmExports)');

    Asyncify.instrumentWasmExports = function (exports) {
        var wrapped = {};
        Object.keys(exports).forEach(function (name) {
            var original = exports[name];
            if (typeof original !== 'function') {
                wrapped[name] = original;
                return;
            }
            wrapped[name] = function () {
                var stack = Asyncify.exportCallStack;
                if (stack.length)
                    return original.apply(null, arguments);
                stack.push(name);
                try {
                    return original.apply(null, arguments);
                } finally {
                    if (!ABORT) {
                        stack.pop();
                        Asyncify.maybeStopUnwind();
                    }
                }
            };
        });
        return wrapped;
    };
})();
