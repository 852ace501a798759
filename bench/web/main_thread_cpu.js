'use strict';
// The CPU time of a page's main thread while it loads: the thread time of the renderer main thread's tasks, from
// a browser trace taken around load() (which navigates and waits for what it waits for). Wall times of a start-up
// move with the machine's load by half or more from run to run; the thread time counts only what the page's own
// main thread ran, so it shows a change of the page's work when the machine is busy.

// Milliseconds of main-thread CPU time while load() runs on page (tests/web/devtools_driver.js).
async function MainThreadCpu(page, load) {
    const connection = page.browser.connection;
    const events = [];
    let complete;
    const completed = new Promise((resolve) => { complete = resolve; });
    const listener = (message) => {
        if (message.method === 'Tracing.dataCollected')
            events.push(...message.params.value);
        else if (message.method === 'Tracing.tracingComplete')
            complete();
    };
    connection.listeners.push(listener);
    try {
        await page.session.send('Tracing.start',
            { categories: 'devtools.timeline,disabled-by-default-devtools.timeline', transferMode: 'ReportEvents' });
        await load();
        await page.session.send('Tracing.end');
        const deadline = new Promise((resolve, reject) => setTimeout(
            () => reject(new Error('main_thread_cpu: the trace did not complete within 30 s')), 30000));
        await Promise.race([completed, deadline]);
    } finally {
        connection.listeners.splice(connection.listeners.indexOf(listener), 1);
    }
    // The renderer main thread of the loaded page: of the threads named CrRendererMain, the one that ran scripts.
    const scripts = new Map();
    for (const e of events)
        if (e.ph === 'M' && e.name === 'thread_name' && e.args.name === 'CrRendererMain')
            scripts.set(`${e.pid}:${e.tid}`, 0);
    for (const e of events) {
        const thread = `${e.pid}:${e.tid}`;
        if (scripts.has(thread) && (e.name === 'EvaluateScript' || e.name === 'FunctionCall'))
            scripts.set(thread, scripts.get(thread) + 1);
    }
    const ranked = [...scripts].sort((a, b) => b[1] - a[1]);
    if (!ranked.length || ranked[0][1] === 0)
        throw new Error('main_thread_cpu: the trace shows no renderer main thread running a script');
    const main = ranked[0][0];
    let microseconds = 0;
    for (const e of events)
        if (`${e.pid}:${e.tid}` === main && e.ph === 'X' && e.name === 'RunTask' && e.tdur !== undefined)
            microseconds += e.tdur;
    return microseconds / 1000;
}

module.exports = { MainThreadCpu };
