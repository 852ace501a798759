'use strict';
// node blocking_paths_test.js: tools/web/blocking_paths.js on small programs, one case a row: which functions it
// lists as able to wait, and which faults its check finds in a program's instrumentation.
const assert = require('assert/strict');
const { Analyse, Check } = require('../../tools/web/blocking_paths');

// A program: a waiting import, an exception import, a table of three entries, a vtable whose address point (1032,
// which a constructor stores) holds entry 2 then entry 3, after a type information pointer (1024, into the data).
const WithTypeInformation = '(data (i32.const 1024) "\\00\\04\\00\\00\\00\\04\\00\\00\\02\\00\\00\\00\\03\\00\\00\\00")';
// The same vtable in a program without run-time type information: its empty type information is among the zeros
// the linker leaves out of the data segments (here the data spans 1016 to 1040, its segments hold 1016 and 1032 on).
const WithoutTypeInformation = '(data (i32.const 1016) "\\01\\00\\00\\00")\n'
    + ' (data (i32.const 1032) "\\02\\00\\00\\00\\03\\00\\00\\00")';
function Program(bodies) {
    return `(module
 (type $i32_=>_none (func (param i32)))
 (import "a" "a" (func $wait (param i32)))
 (import "a" "b" (func $invoke_vi (param i32 i32)))
 (elem (i32.const 1) $handler $virtual_waits $virtual_returns)
 ${bodies.data || WithTypeInformation}
 (func $handler (param $0 i32)
  ${bodies.handler || '(nop)'}
 )
 (func $virtual_waits (param $0 i32)
  (call $wait (local.get $0))
 )
 (func $virtual_returns (param $0 i32)
  (i32.store (local.get $0) (i32.const 1032))
 )
 (func $caller (param $0 i32)
  ${bodies.caller || '(nop)'}
 )
)`;
}

const Cases = [
    { name: 'a direct call of the waiting import', handler: '(call $wait (local.get $0))',
        listed: ['handler', 'virtual_waits'] },
    { name: 'an invoke of a constant table entry that waits', caller: '(call $invoke_vi (i32.const 2) (i32.const 0))',
        listed: ['caller', 'virtual_waits'] },
    { name: 'an invoke of a constant table entry that returns',
        caller: '(call $invoke_vi (i32.const 3) (i32.const 0))', listed: ['virtual_waits'] },
    { name: 'a virtual call at the slot of the entry that waits',
        caller: '(call_indirect (type $i32_=>_none) (local.get $0) (i32.load (i32.load (local.get $0))))',
        listed: ['caller', 'virtual_waits'] },
    { name: 'a virtual call at the slot of the entry that waits, in a vtable without type information',
        data: WithoutTypeInformation,
        caller: '(call_indirect (type $i32_=>_none) (local.get $0) (i32.load (i32.load (local.get $0))))',
        listed: ['caller', 'virtual_waits'] },
    { name: 'a virtual call at the slot of the entry that returns',
        caller: '(call_indirect (type $i32_=>_none) (local.get $0) (i32.load offset=4 (i32.load (local.get $0))))',
        listed: ['virtual_waits'] },
    { name: 'a pointer call of an entry the code never names',
        caller: '(call_indirect (type $i32_=>_none) (local.get $0) (local.get $0))', listed: ['virtual_waits'] },
    { name: 'a pointer call where the code names the entry that waits',
        handler: '(drop (i32.const 2))',
        caller: '(call_indirect (type $i32_=>_none) (local.get $0) (local.get $0))',
        listed: ['caller', 'virtual_waits'] },
];

for (const testCase of Cases) {
    const result = Analyse(Program(testCase), ['wait']);
    assert.deepEqual(result.listed, testCase.listed.sort(), testCase.name);
}

// The check: the state global that asyncify_start_unwind sets marks an instrumented function.
const Instrumented = (name, calls) => ` (func $${name} (param $0 i32)
  (drop (global.get $state))
  ${calls}
 )`;
const Plain = (name, calls) => ` (func $${name} (param $0 i32)
  ${calls}
 )`;
function Linked(functions) {
    return `(module
 (import "a" "a" (func $wait (param i32)))
 (global $state (mut i32) (i32.const 0))
 (func $asyncify_start_unwind (param $0 i32)
  (global.set $state (i32.const 1))
 )
${functions.join('\n')}
)`;
}
const CheckCases = [
    { name: 'everything that can wait instrumented', list: 'loop\nmain\n',
        program: [Instrumented('loop', '(call $wait (i32.const 0))'),
            Instrumented('main', '(call $loop (i32.const 0))'), Plain('helper', '(nop)')], faults: [] },
    { name: 'a listed function left plain', list: 'loop\nmain\n',
        program: [Plain('loop', '(call $wait (i32.const 0))'), Instrumented('main', '(call $loop (i32.const 0))')],
        faults: ['listed but not instrumented: loop', 'not instrumented, but calls wait: loop'] },
    { name: 'a caller under another name left plain', list: 'loop\nmain\n',
        program: [Instrumented('loop', '(call $wait (i32.const 0))'), Plain('main.1', '(call $loop (i32.const 0))')],
        faults: ['not instrumented, but calls loop: main.1'] },
];
for (const testCase of CheckCases)
    assert.deepEqual(Check(testCase.list, Linked(testCase.program), ['wait']).faults, testCase.faults,
        `the check: ${testCase.name}`);
console.log(`blocking_paths_test: ${Cases.length} call graphs and ${CheckCases.length} checks as expected`);
