// The shared interaction cases (tests/interaction_cases.json, also run by
// the window's and the model's tests) answered by the core's rules, taken
// as the page takes them: a disabled control does not answer, a count is
// put within its bounds when its field is left, a pick writes its preset.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { loadCore, sourceDir } from './support/core.mjs';

const core = await loadCore();
const table = core.table();
const presets = core.presets();
const { about, cases } = JSON.parse(fs.readFileSync(path.join(sourceDir, 'tests/interaction_cases.json'), 'utf8'));

// "Name=text" types a count and leaves the field, "Name#i" picks item i,
// "Name:text" sets an edit's text, "Name" clicks a check box.
function parseStep(step) {
    for (const [mark, kind] of [['=', 'count'], ['#', 'pick'], [':', 'text']]) {
        const at = step.indexOf(mark);
        if (at > 0)
            return { kind, name: step.slice(0, at), text: step.slice(at + 1) };
    }
    return { kind: 'click', name: step };
}

const startUp = () => Object.fromEntries(table.inputs.map((input) => [input.name, input.start]));

function run(steps) {
    const inputs = startUp();
    for (const step of steps.map(parseStep)) {
        assert.ok(step.name in inputs, `no input ${step.name}`);
        if (!core.rules(inputs).enabled[step.name])
            continue;
        switch (step.kind) {
        case 'count': inputs[step.name] = core.countOnLeaving(step.text); break;
        case 'text': inputs[step.name] = step.text; break;
        case 'click': inputs[step.name] = !inputs[step.name]; break;
        case 'pick':
            inputs[step.name] = Number(step.text);
            for (const write of presets[step.name][Number(step.text)])
                inputs[write.input] = write.text;
            break;
        }
    }
    return inputs;
}

test('the interaction cases', async (t) => {
    assert.match(about, /"Name=text" types a count/, 'the step language of the cases changed');
    assert.ok(cases.length >= 2, 'the cases did not load');
    for (const one of cases) {
        await t.test(one.name, () => {
            const inputs = run(one.steps);
            const rules = core.rules(inputs);
            assert.deepEqual(table.inputs.map((input) => input.name).filter((name) => !rules.enabled[name]),
                             one.disabled);
            assert.deepEqual(table.groups.map((group) => group.box).filter((box) => !rules.open[box]),
                             one.closed);
            for (const [name, text] of Object.entries(one.texts ?? {}))
                assert.equal(inputs[name], text, name);
        });
    }
});
