// The core as a module: a fault or a bad request is an answer, after which
// the module still calculates; the table, an empty file and a calculation
// start from the same values; what the core writes it reads back.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { CoreError } from '../core/core.mjs';
import { buildDir, loadCore } from './support/core.mjs';

const core = await loadCore();
const table = core.table();
const startUp = Object.fromEntries(table.inputs.map((input) => [input.name, input.start]));
const file = (inputs) => Buffer.from(JSON.stringify({ format: 'tessarin-estimate', version: 1, inputs }));
const coreError = (pattern) => (error) => error instanceof CoreError && pattern.test(error.message);

test('a fault is an answer, and the next calculation is whole', () => {
    const clean = core.calculate({});
    assert.equal(clean.fault, null);
    assert.ok(clean.shown.lines.length > 20);
    const faults = [
        [{ Edit_BrickHeight: '0' }, 'ZeroDivide', true],
        [{ Edit_a: '0', Edit_b: '0', Edit_h: '0' }, 'InvalidOp', true],
        // Before the report is emptied: the previous report stays shown.
        [{ Edit_b: '2e4932' }, 'Overflow', false],
    ];
    for (const [inputs, kind, shown] of faults) {
        const computed = core.calculate(inputs);
        assert.equal(computed.fault?.kind, kind);
        assert.equal(computed.shown !== null, shown, kind);
        if (shown)
            assert.deepEqual(computed.shown.fault, computed.fault);
        assert.deepEqual(core.calculate({}), clean, `after ${kind}`);
    }
});

test('a bad request is an answer, and the module goes on', async () => {
    const { default: createModule } = await import(pathToFileURL(path.join(buildDir, 'tessarin-core.mjs')).href);
    const module = await createModule({ wasmBinary: fs.readFileSync(path.join(buildDir, 'tessarin-core.wasm')) });
    const raw = (entry, bytes) => {
        const pointer = module._malloc(bytes.length + 1);
        module.HEAPU8.set(bytes, pointer);
        const answer = entry(pointer, bytes.length);
        module._free(pointer);
        let end = answer;
        while (module.HEAPU8[end] !== 0)
            ++end;
        const text = Buffer.from(module.HEAPU8.subarray(answer, end)).toString('utf8');
        module._free(answer);
        return JSON.parse(text);
    };
    const requests = [
        [Buffer.from([0x7B, 0xFF, 0x00, 0x22]), /^Запрос: это не JSON \(/],
        [Buffer.from('[]'), /^Запрос: нет поля "inputs"/],
        [Buffer.from('{"inputs": {"Edit_b": 7}}'), /^Запрос: значение "Edit_b" должно быть: строка$/],
        [Buffer.from('{"inputs": {"Edit_Nope": "7"}}'), /^Запрос: неизвестное поле ввода "Edit_Nope"$/],
        [Buffer.from('{"inputs": {"ComboBox_Door": 4}}'), /^Запрос: в списке "ComboBox_Door" нет пункта 4/],
    ];
    for (const [bytes, message] of requests) {
        for (const entry of [module._tessarin_calculate, module._tessarin_rules, module._tessarin_write_estimate])
            assert.match(raw(entry, bytes).error, message);
    }
    const computed = raw(module._tessarin_calculate, Buffer.from('{"inputs": {}}')).result;
    assert.deepEqual(computed, core.calculate({}));
    assert.throws(() => core.calculate({ CheckBox_S: 'yes' }), coreError(/"CheckBox_S" должно быть: true или false/));
});

test('the table, an empty file and a calculation start from the same values', () => {
    assert.deepEqual(Object.keys(startUp), table.groups.flatMap((group) => group.inputs));
    assert.deepEqual(core.readEstimate(file({}), 'empty.tessarin'), startUp);
    assert.deepEqual(core.calculate({}).shown.inputs, startUp);
    const presets = core.presets();
    const lists = table.inputs.filter((input) => input.kind === 'List');
    assert.deepEqual(Object.keys(presets), lists.map((input) => input.name));
    for (const list of lists)
        assert.equal(presets[list.name].length, list.items.length, list.name);
});

test('what the core writes it reads back as the same inputs', () => {
    const cases = [
        startUp,
        { Edit_b: 'кв. "7" \\ 8', Edit_a: '\u0000\t\n\r\b\f\u001f\u007f', Edit_h: '😀', Edit_S: '\u2028/' },
        { Edit_b: 'é'.repeat(table.maxTextLength), CSpinEdit_DoorCount: '9999', CheckBox_DoorS: true,
          ComboBox_Door: 3, ComboBox_Masonrymesh: 0, CSpinEdit_WindowCount: '-1', CheckBox_WindowS: true },
    ];
    for (const inputs of cases) {
        const text = core.writeEstimate(inputs);
        assert.deepEqual(core.readEstimate(Buffer.from(text), 'saved.tessarin'), { ...startUp, ...inputs });
    }
    // Inputs that no window holds are not written: they would not read.
    assert.throws(() => core.writeEstimate({ CheckBox_FrontS: true }),
                  coreError(/^"CheckBox_FrontS" отмечен, а количество "CSpinEdit_FrontCount" равно 0$/));
});
