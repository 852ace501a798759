'use strict';
// node blocking_paths.js PROGRAM.wasm LIST [IMPORT...]: the functions of a WebAssembly program (linked before
// Asyncify, with its names; or its text, PROGRAM.wat, as binaryen's wasm-dis writes it) that can be on the stack
// while one of the IMPORTs waits (by default the event loop's zelta_web_wait_event), one name a line in LIST: the
// list that Asyncify instruments (-sASYNCIFY_ONLY=@LIST). Every other function runs to its end before the page gets
// control back, so it needs no instrumentation.
// node blocking_paths.js --check LIST PROGRAM.wasm [IMPORT...]: checks the program linked with that list (with its
// names kept): each listed function it has is instrumented, and so is each function that calls an instrumented one
// or a waiting import directly (none was left out under another name).
//
// The call graph is an over-approximation, so the list holds for any input, not only for the paths a test walks:
// - a direct call calls its callee; an exception-catching invoke_* import calls a table entry through JavaScript,
//   the one its constant first operand names;
// - a virtual call (a table entry read from an object's vtable at a constant offset, C++'s only way to read one)
//   calls the entry at that offset of any vtable (at an offset computed from constants, at each of them; at another
//   computed offset, any entry of a vtable): a vtable's address point is a constant of the code or a word of
//   the data (a constructor stores it, or a static object holds it) that holds a table entry (the first virtual
//   function) after a type information pointer, so the candidates are the table entries of the call's signature
//   found at that offset from any such address;
// - any other indirect call (a function pointer) may call every table entry of its signature whose index is a
//   constant of the code or a word of the data outside the vtables (a function pointer's value is its index).
// A function is listed when one of its calls may reach a waiting import.
const fs = require('fs');
const { execFileSync } = require('child_process');

// A program's text: a .wat file as it is, a .wasm file through binaryen's wasm-dis (WASM_DIS names another one).
function ProgramText(file) {
    if (!file.endsWith('.wasm'))
        return fs.readFileSync(file, 'utf8');
    return execFileSync(process.env.WASM_DIS || 'wasm-dis', [file], { encoding: 'utf8', maxBuffer: 1 << 30 });
}

// Binaryen's names escape characters outside [A-Za-z0-9_ and a few others] as \XX (hex).
function Unescape(name) {
    return name.replace(/\\([0-9a-fA-F]{2})/g, (_, hex) => String.fromCharCode(parseInt(hex, 16)));
}

// The s-expressions of a text: an atom is a string, a list an array.
function Parse(text) {
    const root = [];
    const stack = [root];
    const re = /\(|\)|"(?:[^"\\]|\\.)*"|[^\s()"]+/g;
    let match;
    while ((match = re.exec(text)) !== null) {
        const token = match[0];
        if (token === '(') {
            const list = [];
            stack[stack.length - 1].push(list);
            stack.push(list);
        } else if (token === ')') {
            if (stack.length === 1)
                throw new Error('blocking_paths: an unbalanced ")" in the program text');
            stack.pop();
        } else {
            stack[stack.length - 1].push(token);
        }
    }
    if (stack.length !== 1)
        throw new Error('blocking_paths: the program text ends inside an expression');
    return root;
}

// A signature as "param types->result types", from the (param ...) and (result ...) items of a header.
function Signature(items) {
    const params = [];
    const results = [];
    for (const item of items) {
        if (!Array.isArray(item) || (item[0] !== 'param' && item[0] !== 'result'))
            continue;
        const words = item.slice(1).filter((w) => !w.startsWith('$'));
        (item[0] === 'param' ? params : results).push(...words);
    }
    return `${params.join(' ')}->${results.join(' ')}`;
}

// The signature an invoke_<letters> import calls: its letters after the first (the result) are the table entry's
// parameters (v none, i i32, j i64, f f32, d f64); the import's own first parameter is the table index.
const Letters = { v: '', i: 'i32', j: 'i64', f: 'f32', d: 'f64' };
function InvokeSignature(name) {
    const letters = name.slice('invoke_'.length);
    const result = Letters[letters[0]];
    const params = [...letters.slice(1)].map((l) => Letters[l]);
    if (result === undefined || params.some((p) => p === undefined || p === ''))
        throw new Error(`blocking_paths: an exception import of an unknown signature: ${name}`);
    return `${params.join(' ')}->${result}`;
}

// The bytes of a data string ("\ef\bb\00abc", with \\ \" \' \n \t \r escapes).
function DataBytes(literal) {
    const bytes = [];
    const body = literal.slice(1, -1);
    for (let i = 0; i < body.length; ++i) {
        if (body[i] !== '\\') {
            bytes.push(...Buffer.from(body[i], 'utf8'));
            continue;
        }
        const next = body[i + 1];
        const simple = { n: 10, t: 9, r: 13, '\\': 92, '"': 34, "'": 39 }[next];
        if (simple !== undefined) {
            bytes.push(simple);
            i += 1;
        } else {
            bytes.push(parseInt(body.slice(i + 1, i + 3), 16));
            i += 2;
        }
    }
    return bytes;
}

// The values an i32 expression can have, as far as constants tell: a set of numbers, or null when unknown. locals
// maps a local's name to the set of constants it is ever assigned (absent when some assignment is not constant).
function Values(expression, locals) {
    if (!Array.isArray(expression))
        return null;
    const [op, a, b] = expression;
    if (op === 'i32.const')
        return new Set([Number(a)]);
    if (op === 'local.get')
        return locals.get(a) || null;
    const combine = (f) => {
        const left = Values(a, locals), right = Values(b, locals);
        if (!left || !right || left.size * right.size > 64)
            return null;
        const values = new Set();
        for (const x of left)
            for (const y of right)
                values.add(f(x, y));
        return values;
    };
    if (op === 'i32.shl')
        return combine((x, y) => x << y);
    if (op === 'i32.mul')
        return combine((x, y) => Math.imul(x, y));
    if (op === 'i32.add')
        return combine((x, y) => x + y);
    return null;
}

// The constants each local of a function is assigned, for the locals that are only ever assigned constants.
function ConstantLocals(body) {
    const values = new Map();
    const unknown = new Set();
    const walk = (node) => {
        if (!Array.isArray(node))
            return;
        if ((node[0] === 'local.set' || node[0] === 'local.tee') && !unknown.has(node[1])) {
            const value = node[2];
            if (Array.isArray(value) && value[0] === 'i32.const') {
                if (!values.has(node[1]))
                    values.set(node[1], new Set());
                values.get(node[1]).add(Number(value[1]));
            } else {
                unknown.add(node[1]);
                values.delete(node[1]);
            }
        }
        node.forEach(walk);
    };
    walk(body);
    // Parameters start with the caller's values.
    for (const item of body)
        if (Array.isArray(item) && item[0] === 'param' && typeof item[1] === 'string' && item[1].startsWith('$'))
            values.delete(item[1]);
    return values;
}

// What an indirect call's target reads: { offsets } for a vtable slot at offsets known from constants,
// { offsets: null } for a vtable slot at an unknown offset, null when the target is not read from a vtable. A vtable
// read is (i32.load offset=K (i32.load P)) or (i32.load offset=K (i32.add (i32.load P) X)).
function VtableSlot(target, locals) {
    if (!Array.isArray(target) || target[0] !== 'i32.load')
        return null;
    let offset = 0;
    let rest = target.slice(1);
    if (typeof rest[0] === 'string' && rest[0].startsWith('offset=')) {
        offset = Number(rest[0].slice('offset='.length));
        rest = rest.slice(1);
    }
    rest = rest.filter((item) => !(typeof item === 'string' && item.startsWith('align=')));
    const address = rest[0];
    if (Array.isArray(address) && address[0] === 'i32.add') {
        const [, base, added] = address;
        if (!(Array.isArray(base) && base[0] === 'i32.load'))
            return null;
        const values = Values(added, locals);
        return { offsets: values ? [...values].map((v) => v + offset) : null };
    }
    return Array.isArray(address) && address[0] === 'i32.load' ? { offsets: [offset] } : null;
}

function Analyse(text, waiting) {
    const module = Parse(text)[0];
    if (!module || module[0] !== 'module')
        throw new Error('blocking_paths: the text is not a module');
    const types = new Map(); // type name -> signature
    const functions = new Map(); // name -> { signature, imported, body }
    const slots = []; // table index -> function name
    const memory = new Map(); // address -> byte
    const addresses = new Set(); // constants of the code and words of the data: candidate vtable address points
    for (const item of module) {
        if (!Array.isArray(item))
            continue;
        if (item[0] === 'type') {
            types.set(item[1].slice(1), Signature(item[2].slice(1)));
        } else if (item[0] === 'import' && Array.isArray(item[3]) && item[3][0] === 'func') {
            functions.set(item[3][1].slice(1), { signature: Signature(item[3].slice(2)), imported: true, body: [] });
        } else if (item[0] === 'func') {
            functions.set(item[1].slice(1), { signature: Signature(item.slice(2)), imported: false, body: item });
        } else if (item[0] === 'elem') {
            const offset = item.find((x) => Array.isArray(x) && x[0] === 'i32.const');
            if (!offset)
                throw new Error('blocking_paths: an element segment without a constant offset');
            let index = Number(offset[1]);
            for (const x of item)
                if (typeof x === 'string' && x.startsWith('$') && x !== item[1])
                    slots[index++] = x.slice(1);
        } else if (item[0] === 'data') {
            const offset = item.find((x) => Array.isArray(x) && x[0] === 'i32.const');
            if (!offset)
                throw new Error('blocking_paths: a data segment without a constant offset');
            let address = Number(offset[1]);
            for (const x of item)
                if (typeof x === 'string' && x.startsWith('"'))
                    for (const byte of DataBytes(x))
                        memory.set(address++, byte);
        }
    }
    if (!slots.length)
        throw new Error('blocking_paths: the program has no table (no element segment found)');
    for (const name of waiting)
        if (!functions.has(name) || !functions.get(name).imported)
            throw new Error(`blocking_paths: the program does not import ${name}`);
    // The static data spans the data segments' extent; the linker leaves runs of zeros out of the segments (the
    // memory starts zeroed), so a byte in that extent that no segment holds is 0: a vtable's empty type information
    // in a program without run-time type information, for instance.
    let dataStart = Infinity, dataEnd = -Infinity;
    for (const address of memory.keys()) {
        dataStart = Math.min(dataStart, address);
        dataEnd = Math.max(dataEnd, address + 1);
    }
    const inData = (address) => address >= dataStart && address < dataEnd;
    const word = (address) => {
        let value = 0;
        for (let i = 3; i >= 0; --i) {
            const at = address + i;
            if (!inData(at))
                return null;
            value = value * 256 + (memory.get(at) || 0);
        }
        return value;
    };
    // An address point of a vtable holds its first virtual function (a table entry) and follows the class's type
    // information (a pointer into the data, or none).
    const isAddressPoint = (address) => {
        const first = word(address), typeInfo = word(address - 4);
        return first !== null && slots[first] !== undefined && typeInfo !== null
            && (typeInfo === 0 || inData(typeInfo));
    };
    // Every aligned word of the data, those the segments leave out included (a word can start in a run of zeros).
    const dataWords = [];
    for (let address = Math.ceil(dataStart / 4) * 4; address + 4 <= dataEnd; address += 4)
        dataWords.push(address);
    for (const address of dataWords) {
        const value = word(address);
        if (value !== null && inData(value) && isAddressPoint(value))
            addresses.add(value);
    }
    const walk = (node, visit) => {
        if (!Array.isArray(node))
            return;
        visit(node);
        for (const child of node)
            walk(child, visit);
    };
    for (const f of functions.values())
        walk(f.body, (node) => {
            if (node[0] === 'i32.const' && inData(Number(node[1])) && isAddressPoint(Number(node[1])))
                addresses.add(Number(node[1]));
        });
    // A function pointer's value is its table index: a pointer call can only reach an entry whose index the code
    // names as a constant (other than an invoke_* call's first operand, which is a direct call) or the data holds
    // outside the vtables.
    const inVtables = new Set();
    for (const address of addresses)
        for (let at = address; slots[word(at)] !== undefined; at += 4)
            inVtables.add(at);
    const named = new Set();
    for (const f of functions.values())
        walk(f.body, (node) => {
            for (let i = 1; i < node.length; ++i) {
                const child = node[i];
                const isInvokeIndex = i === 2 && (node[0] === 'call' || node[0] === 'return_call')
                    && node[1].startsWith('$invoke_');
                if (Array.isArray(child) && child[0] === 'i32.const' && !isInvokeIndex)
                    named.add(Number(child[1]));
            }
        });
    for (const address of dataWords)
        if (!inVtables.has(address)) {
            const value = word(address);
            if (value !== null && slots[value] !== undefined)
                named.add(value);
        }
    const bySignature = new Map(); // signature -> table entries of it that a pointer can hold
    for (const [index, name] of slots.entries()) {
        if (!name || !named.has(index))
            continue;
        const signature = functions.get(name).signature;
        if (!bySignature.has(signature))
            bySignature.set(signature, new Set());
        bySignature.get(signature).add(name);
    }
    // The table entries of a signature at an offset from any vtable's address point, or (offset null) anywhere in a
    // vtable: the words from its address point on while they are table entries.
    const virtualTargets = new Map(); // "signature@offset" -> table entries
    const virtualCall = (signature, offset) => {
        const key = `${signature}@${offset}`;
        if (!virtualTargets.has(key)) {
            const targets = new Set();
            const take = (entry) => {
                if (entry && functions.get(entry).signature === signature)
                    targets.add(entry);
            };
            for (const address of addresses) {
                if (offset !== null) {
                    take(slots[word(address + offset)]);
                    continue;
                }
                for (let at = address; slots[word(at)] !== undefined; at += 4)
                    take(slots[word(at)]);
            }
            virtualTargets.set(key, targets);
        }
        return virtualTargets.get(key);
    };

    // Each function's possible callees.
    const callees = new Map();
    let virtualCalls = 0, pointerCalls = 0;
    for (const [name, f] of functions) {
        const called = new Set();
        let locals = null;
        const calls = (signature, target) => {
            locals = locals || ConstantLocals(f.body);
            const slot = VtableSlot(target, locals);
            if (slot)
                virtualCalls += 1;
            else
                pointerCalls += 1;
            const targets = !slot ? [bySignature.get(signature) || []]
                : slot.offsets ? slot.offsets.map((offset) => virtualCall(signature, offset))
                    : [virtualCall(signature, null)];
            for (const set of targets)
                for (const entry of set)
                    called.add(entry);
        };
        walk(f.body, (node) => {
            if (node[0] === 'call' || node[0] === 'return_call') {
                const callee = node[1].slice(1);
                if (!callee.startsWith('invoke_')) {
                    called.add(callee);
                    return;
                }
                const index = node[2];
                if (Array.isArray(index) && index[0] === 'i32.const') {
                    const entry = slots[Number(index[1])];
                    if (!entry)
                        throw new Error(`blocking_paths: ${name} calls table entry ${index[1]} through ${callee}, `
                            + 'which the element segments do not fill');
                    called.add(entry);
                } else {
                    calls(InvokeSignature(callee), index);
                }
            } else if (node[0] === 'call_indirect' || node[0] === 'return_call_indirect') {
                const type = node.find((x) => Array.isArray(x) && x[0] === 'type');
                if (!type || !types.has(type[1].slice(1)))
                    throw new Error(`blocking_paths: an indirect call in ${name} of an unknown type`);
                calls(types.get(type[1].slice(1)), node[node.length - 1]);
            }
        });
        callees.set(name, called);
    }

    // Fixed point: a function may wait when one of its callees may.
    const blocking = new Set(waiting);
    const reasons = new Map(); // function -> a callee by which it may wait
    for (let changed = true; changed;) {
        changed = false;
        for (const [name, called] of callees) {
            if (blocking.has(name))
                continue;
            for (const callee of called)
                if (blocking.has(callee)) {
                    blocking.add(name);
                    reasons.set(name, callee);
                    changed = true;
                    break;
                }
        }
    }
    const listed = [...blocking].filter((name) => !functions.get(name).imported).map(Unescape).sort();
    return { listed, functions: functions.size, reasons, virtualCalls, pointerCalls };
}

// The chain of calls by which a function may wait (for reading the list).
function Why(result, name) {
    const chain = [name];
    while (result.reasons.has(chain[chain.length - 1]))
        chain.push(result.reasons.get(chain[chain.length - 1]));
    return chain.map(Unescape).join('\n  <- ');
}

// Asyncify's list: one name a line; a comma inside a name (a template's arguments) would split the list, and the
// linker's copies of one name (name.1, name.2) are not found as written, so both stand as the list's wildcard.
function ListLine(name) {
    return name.replace(/,/g, '*').replace(/\.(\d+)$/, '*$1');
}

function Check(listText, text, waiting) {
    const module = Parse(text)[0];
    const bodies = new Map();
    for (const item of module)
        if (Array.isArray(item) && item[0] === 'func')
            bodies.set(item[1].slice(1), item);
    const start = bodies.get('asyncify_start_unwind');
    const setState = start && start.find((x) => Array.isArray(x) && x[0] === 'global.set');
    if (!setState)
        throw new Error('blocking_paths: the program has no asyncify_start_unwind setting the state');
    const state = setState[1];
    const instrumented = new Set();
    const directCalls = new Map();
    for (const [name, body] of bodies) {
        let reads = false;
        const called = new Set();
        const walk = (node) => {
            if (!Array.isArray(node))
                return;
            if (node[0] === 'global.get' && node[1] === state)
                reads = true;
            if (node[0] === 'call' || node[0] === 'return_call')
                called.add(node[1].slice(1));
            node.forEach(walk);
        };
        walk(body);
        if (reads)
            instrumented.add(name);
        directCalls.set(name, called);
    }
    const byName = new Map([...bodies.keys()].map((name) => [Unescape(name), name]));
    const faults = [];
    const listed = listText.split('\n').filter(Boolean);
    let found = 0;
    for (const line of listed) {
        const name = byName.get(line.replace(/\*(\d+)$/, '.$1').replace(/\*/g, ','));
        if (name === undefined)
            continue; // inlined into its callers or removed by the optimiser
        found += 1;
        if (!instrumented.has(name))
            faults.push(`listed but not instrumented: ${Unescape(name)}`);
    }
    for (const [name, called] of directCalls) {
        if (instrumented.has(name) || name.startsWith('asyncify_'))
            continue;
        const waits = [...called].find((callee) => instrumented.has(callee) || waiting.includes(callee));
        if (waits)
            faults.push(`not instrumented, but calls ${Unescape(waits)}: ${Unescape(name)}`);
    }
    return { faults, listed: listed.length, found, instrumented: instrumented.size, functions: bodies.size };
}

function Main() {
    if (process.argv[2] === '--check') {
        const [list, program, ...imports] = process.argv.slice(3);
        if (!list || !program) {
            console.error('usage: node blocking_paths.js --check LIST PROGRAM.wasm [IMPORT...]');
            process.exit(2);
        }
        const result = Check(fs.readFileSync(list, 'utf8'), ProgramText(program),
            imports.length ? imports : ['zelta_web_wait_event']);
        console.log(`blocking_paths: ${result.found} of the ${result.listed} listed functions are in the program `
            + `(the others inlined or removed); ${result.instrumented} of its ${result.functions} functions are `
            + 'instrumented');
        if (result.faults.length) {
            console.error(`blocking_paths: the program's instrumentation misses functions that can wait:\n  `
                + result.faults.join('\n  '));
            process.exit(1);
        }
        return;
    }
    const [input, output, ...imports] = process.argv.slice(2);
    if (!input || !output) {
        console.error('usage: node blocking_paths.js PROGRAM.wasm LIST [IMPORT...]');
        process.exit(2);
    }
    const result = Analyse(ProgramText(input), imports.length ? imports : ['zelta_web_wait_event']);
    // emcc hands the list to wasm-opt as one argument, which the system limits to 128 KiB.
    const lines = result.listed.map(ListLine);
    const argument = lines.join(',').length;
    if (argument > 120000)
        throw new Error(`blocking_paths: the list of ${lines.length} functions makes a ${argument}-byte argument of `
            + 'wasm-opt, beyond what the system passes (128 KiB)');
    fs.writeFileSync(output, lines.join('\n') + '\n');
    console.log(`blocking_paths: ${result.listed.length} of ${result.functions} functions can wait `
        + `(${result.virtualCalls} virtual calls, ${result.pointerCalls} other indirect calls)`);
}

if (require.main === module)
    Main();
module.exports = { Analyse, Check, ListLine, Why, Parse, Signature, InvokeSignature, Unescape, VtableSlot, Values,
    DataBytes };
