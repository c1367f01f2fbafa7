// The core answers every estimate file of the table as the desktop's
// "tessarin --report" does, byte for byte: the report's lines, a fault's
// message and a bad file's message, with the same exit status. The desktop
// is run when it is built (build/default/tessarin, or TESSARIN_DESKTOP);
// otherwise its answers come from fixtures/desktop-answers.json.

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { coreAnswer, desktopAnswers, desktopProgram, digest, readFixtures } from './support/answers.mjs';
import { loadCore } from './support/core.mjs';
import { estimateFiles } from './support/estimate_files.mjs';

const core = await loadCore();
const files = estimateFiles();
const program = desktopProgram();
const fixtures = readFixtures().files;
const desktop = program ? desktopAnswers(program, files) : null;

const expected = (file) => {
    if (desktop)
        return desktop.get(file.name);
    const fixture = fixtures[file.name];
    assert.ok(fixture, `no answer written down for ${file.name}: scripts/make-web-fixtures`);
    assert.equal(fixture.sha256, digest(file.bytes), `${file.name} changed since its answer was written down: ` +
                 'scripts/make-web-fixtures');
    return { status: fixture.status, stdout: fixture.stdout, stderr: fixture.stderr };
};

test(`the core answers as the desktop (${program ? `running ${program}` : 'answers written down'})`, async (t) => {
    for (const file of files)
        await t.test(file.name, () => assert.deepEqual(coreAnswer(core, file), expected(file)));
});

// The file the core writes of a file it read is the one the desktop's
// writer saves, byte for byte.
test('the core writes what the desktop saves', async (t) => {
    for (const file of files) {
        const saved = fixtures[file.name]?.saved;
        if (typeof saved !== 'string')
            continue;
        await t.test(file.name, () => {
            assert.equal(fixtures[file.name].sha256, digest(file.bytes), 'scripts/make-web-fixtures');
            assert.equal(core.writeEstimate(core.readEstimate(file.bytes, file.name)), saved);
        });
    }
});

test('the written-down answers are the desktop\'s own', { skip: !desktop && 'the desktop is not built' }, () => {
    const stale = files.filter((file) => {
        const fixture = fixtures[file.name];
        const answer = desktop.get(file.name);
        return !fixture || fixture.sha256 !== digest(file.bytes) || fixture.status !== answer.status ||
               fixture.stdout !== answer.stdout || fixture.stderr !== answer.stderr;
    }).map((file) => file.name);
    assert.deepEqual(stale, [], 'scripts/make-web-fixtures writes them anew');
});
