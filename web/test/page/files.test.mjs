// Estimate files in the page: opened with the button or dropped, each
// gives the report and messages that the desktop's "tessarin --report"
// gives for it; a bad file leaves the form and the report as they were;
// what the page saves is the file the desktop saves, byte for byte, and
// the text report is the desktop's lines.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { desktopAnswers, desktopProgram, digest, readFixtures } from '../support/answers.mjs';
import { launchBrowser, openPage, serveSite } from '../support/browser.mjs';
import { estimateFiles } from '../support/estimate_files.mjs';
import { allowDownloads, alertText, dropFile, formValues, openFile, reportText, statusText, typeText }
    from '../support/page.mjs';

// The Windows tests' files (reports, faults, a fault before the report,
// bad files) and a few of the desktop's own bad files.
const chosen = new Set(['bad-newer-version.tessarin', 'bad-unknown-input.tessarin', 'bad-empty.tessarin',
                        'bad-total-area-checked-with-no-doors.tessarin', 'bad-list-index-past-the-end.tessarin',
                        'gables-total-area.tessarin']);
const files = estimateFiles().filter((file) => !file.name.includes('/') &&
                                     (chosen.has(file.name) || !/^(bad|json|odd)-/.test(file.name)) &&
                                     file.bytes.length < 65536);
const program = desktopProgram();
let answers, server, chromium, page, downloads;

before(async () => {
    const fixtures = readFixtures();
    answers = program ? desktopAnswers(program, files) : new Map(files.map((file) => {
        const entry = fixtures.files[file.name];
        assert.equal(entry?.sha256, digest(file.bytes), `${file.name}: fixtures out of date`);
        return [file.name, entry];
    }));
    if (!program) {
        for (const file of files)
            answers.get(file.name).saved = fixtures.files[file.name].saved;
    } else {
        for (const file of files)
            answers.get(file.name).saved = fixtures.files[file.name]?.saved ?? null;
    }
    server = await serveSite();
    chromium = await launchBrowser();
    page = await openPage(chromium.browser, server.url);
    downloads = await allowDownloads(page);
});
after(async () => {
    await chromium?.close();
    await server?.close();
    downloads?.remove();
});

// The report pane's text as the command line prints it: a line feed after
// each line.
const asPrinted = (text) => (text === '' ? '' : `${text}\n`);
const withoutNewline = (text) => text.replace(/\n$/, '');

// Opens the file one way or the other and checks what the page shows
// against the desktop's answer; for a bad file, that nothing changed.
async function checkFile(file, open) {
    const answer = answers.get(file.name);
    await page.goto(server.url, { waitUntil: 'load' });
    await page.waitForSelector('html[data-ready="true"]');
    // Something to keep: a typed size and a report.
    await typeText(page, 'Edit_b', '11');
    await page.click('#ButtonCalc');
    const formBefore = await formValues(page);
    const reportBefore = await reportText(page);
    await open(file);
    if (answer.status === 2) {
        assert.equal(await alertText(page), withoutNewline(answer.stderr));
        assert.deepEqual(await formValues(page), formBefore);
        assert.equal(await reportText(page), reportBefore);
        return;
    }
    assert.equal(await alertText(page), '');
    assert.equal(await reportText(page), '', 'the report of other inputs stayed');
    assert.equal(await statusText(page), `Открыт расчет ${file.name}`);
    await page.click('#ButtonCalc');
    assert.equal(asPrinted(await reportText(page)), answer.stdout);
    assert.equal(await alertText(page), withoutNewline(answer.stderr));
}

test(`open: each file gives the desktop's report or message (${program ? `running ${program}` : 'from fixtures'})`,
     async (t) => {
    for (const file of files)
        await t.test(file.name, () => checkFile(file, () => openFile(page, file.name, file.bytes)));
});

test('drop: one .tessarin file dropped anywhere opens; other drops are not taken', async (t) => {
    const byName = new Map(files.map((file) => [file.name, file]));
    for (const [name, selector] of [['openings.tessarin', '#RichEdit'], ['total-areas.tessarin', '#Edit_b'],
                                    ['not-json.tessarin', 'fieldset'], ['division-by-zero.tessarin', 'body']]) {
        await t.test(`${name} on ${selector}`,
                     () => checkFile(byName.get(name), (file) => dropFile(page, file.name, file.bytes, { selector })));
    }
    await t.test('a file of another name is not taken', async () => {
        const before = await formValues(page);
        await dropFile(page, 'openings.txt', byName.get('openings.tessarin').bytes, { taken: false });
        assert.equal(await page.evaluate(() => document.documentElement.dataset.opened), '1');
        assert.deepEqual(await formValues(page), before);
    });
});

test('save: the page\'s file is the desktop\'s, and the desktop reads it to the same report', async (t) => {
    for (const file of files.filter((one) => answers.get(one.name).status !== 2)) {
        await t.test(file.name, async () => {
            await openFile(page, file.name, file.bytes);
            const saved = await downloads.take(() => page.click('#ButtonSave'), file.name);
            assert.equal(saved.toString('utf8'), answers.get(file.name).saved);
            if (program) {
                const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tessarin-saved-'));
                try {
                    fs.writeFileSync(path.join(folder, 'saved.tessarin'), saved);
                    const run = spawnSync(program, ['--report', 'saved.tessarin'], { cwd: folder,
                        env: { ...process.env, HOME: folder, QT_QPA_PLATFORM: 'offscreen' } });
                    assert.equal(run.stdout.toString('utf8'), answers.get(file.name).stdout);
                } finally {
                    fs.rmSync(folder, { recursive: true, force: true });
                }
            }
        });
    }
    await t.test('the text report is the desktop\'s lines', async () => {
        const file = files.find((one) => one.name === 'openings.tessarin');
        await openFile(page, file.name, file.bytes);
        assert.equal((await downloads.take(() => page.click('#ButtonSaveReport'), 'openings.txt')).length, 0,
                     'a report before Calculate');
        await page.click('#ButtonCalc');
        const text = await downloads.take(() => page.click('#ButtonSaveReport'), 'openings.txt');
        assert.equal(text.toString('utf8'), answers.get(file.name).stdout);
    });
    assert.deepEqual(page.errors, []);
});
