// The page's form in Chromium against the core's model: the table of
// inputs as controls, the shared interaction cases, typing and Enter, and
// faults.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { errorBoxText } from '../../core/core.mjs';
import { launchBrowser, openPage, serveSite } from '../support/browser.mjs';
import { loadCore, sourceDir } from '../support/core.mjs';
import { alertText, formValues, interactionStep, leaveField, reportText, typeText } from '../support/page.mjs';

let core, table, server, chromium, page;
const startUp = () => Object.fromEntries(table.inputs.map((input) => [input.name, input.start]));

before(async () => {
    core = await loadCore();
    table = core.table();
    server = await serveSite();
    chromium = await launchBrowser();
    page = await openPage(chromium.browser, server.url);
});
after(async () => {
    await chromium?.close();
    await server?.close();
});

test('the form is the table of inputs: groups, labels, units, lists, start-up values, hints', async () => {
    const shown = await page.evaluate(() => Array.from(document.querySelectorAll('fieldset.group'), (group) => ({
        box: group.id,
        title: group.querySelector('legend').textContent,
        inputs: Array.from(group.querySelectorAll('input, select'), (control) => {
            const row = control.closest('.row');
            const labelled = control.getAttribute('aria-labelledby');
            return {
                name: control.id,
                kind: control.type === 'checkbox' ? 'Check' : control.tagName === 'SELECT' ? 'List'
                    : control.inputMode === 'numeric' ? 'Count' : 'Edit',
                label: labelled ? document.getElementById(labelled).textContent
                     : control.labels[0]?.textContent ?? '',
                unit: control.type === 'checkbox' ? '' : row.querySelector('.unit').textContent,
                items: control.tagName === 'SELECT' ? Array.from(control.options, (option) => option.text) : [],
                hint: control.title,
                described: control.getAttribute('aria-describedby')
                    ? document.getElementById(control.getAttribute('aria-describedby')).textContent : '',
            };
        }),
    })));
    const totalLabel = (group) => table.inputs.find((input) => input.group === group && input.role === 'Total').label;
    const expected = table.groups.map((group) => ({
        box: group.box,
        title: group.title,
        inputs: group.inputs.map((name) => table.inputs.find((input) => input.name === name)).map((input) => ({
            name: input.name,
            kind: input.kind,
            // A check box carries its total area's label; both share one row.
            label: input.kind === 'Check' ? totalLabel(input.group) : input.label,
            unit: input.unit,
            items: input.items,
            hint: input.hint,
            described: input.hint,
        })),
    }));
    assert.deepEqual(shown, expected);
    assert.deepEqual(await formValues(page), startUp());
    assert.equal(await page.title(), 'Tessarin. Версия 1.0.0.1');
    assert.equal(await reportText(page), '', 'a report before Calculate');
});

test('the site link is the window\'s, naming the web page', async () => {
    const link = await page.$eval('#LabelSite', (a) => ({ href: a.getAttribute('href'), text: a.textContent }));
    // The window's address (ui/site_link.h with the build's site address)
    // with the medium changed, and the host as its caption.
    const header = fs.readFileSync(path.join(sourceDir, 'ui/site_link.h'), 'utf8');
    const query = /kSiteQuery\[\] = "([^"]*)"/.exec(header)[1];
    assert.match(query, /utm_medium=win/);
    assert.equal(link.href, `https://tessarin.example${query.replace('utm_medium=win', 'utm_medium=web')}1.0.0.1`);
    assert.equal(link.text, 'tessarin.example');
});

test('the shared interaction cases', async (t) => {
    const { about, cases } = JSON.parse(fs.readFileSync(path.join(sourceDir, 'tests/interaction_cases.json'), 'utf8'));
    assert.match(about, /"Name=text" types a count/, 'the step language of the cases changed');
    for (const one of cases) {
        await t.test(one.name, async () => {
            await page.goto(server.url, { waitUntil: 'load' });
            await page.waitForSelector('html[data-ready="true"]');
            for (const step of one.steps)
                await interactionStep(page, step);
            const state = await page.evaluate(() => ({
                disabled: Array.from(document.querySelectorAll('#groups input, #groups select'))
                    .filter((control) => control.disabled).map((control) => control.id),
                closed: Array.from(document.querySelectorAll('fieldset.group'))
                    .filter((group) => group.dataset.open === 'false').map((group) => group.id),
                // A closed group shows its count alone, as the window's collapsed box.
                hiddenInClosed: Array.from(document.querySelectorAll('fieldset.group[data-open="false"] .row'))
                    .filter((row) => row.offsetParent === null).length,
                rowsInClosed: document.querySelectorAll('fieldset.group[data-open="false"] .row').length,
            }));
            assert.deepEqual(state.disabled, one.disabled);
            assert.deepEqual(state.closed, one.closed);
            assert.equal(state.hiddenInClosed, state.rowsInClosed - one.closed.length);
            const values = await formValues(page);
            for (const [name, text] of Object.entries(one.texts ?? {}))
                assert.equal(values[name], text, name);
        });
    }
});

// Steps typed into the form, then Enter in the field named last (or the
// button): the report is the core's for the values the form holds, and a
// count stays as typed (Enter does not leave the field).
const typedCases = [
    { name: 'sizes with a comma, Enter in an edit', typed: { Edit_b: '12,5', Edit_h: '2.7' }, enter: 'Edit_h' },
    { name: 'a count past its bound, Enter in it: calculated as typed', typed: { CSpinEdit_WindowCount: '12000' },
      enter: 'CSpinEdit_WindowCount', after: { CSpinEdit_WindowCount: '12000' } },
    { name: 'a count left empty reads 0', typed: { CSpinEdit_DoorCount: '' }, enter: 'Edit_a',
      after: { CSpinEdit_DoorCount: '0' } },
    { name: 'openings and a price, the button', typed: { CSpinEdit_DoorCount: '2', Edit_DoorWidth: '0.9',
      Edit_DoorHeight: '2,1', Edit_BrickPrice: '95' }, button: true },
];

test('typing and Enter calculate what the core calculates', async (t) => {
    for (const one of typedCases) {
        await t.test(one.name, async () => {
            await page.goto(server.url, { waitUntil: 'load' });
            await page.waitForSelector('html[data-ready="true"]');
            for (const [name, text] of Object.entries(one.typed))
                await typeText(page, name, text);
            if (one.button) {
                await page.click('#ButtonCalc');
            } else {
                await page.focus(`#${one.enter}`);
                await page.keyboard.press('Enter');
            }
            const values = await formValues(page);
            for (const [name, text] of Object.entries(one.after ?? {}))
                assert.equal(values[name], text, name);
            const computed = core.calculate(values);
            assert.equal(computed.fault, null);
            assert.equal(await reportText(page), computed.shown.lines.join('\n'));
            assert.ok((await reportText(page)).startsWith('Периметр ограждающих конструкций'));
        });
    }
});

test('a fault: the window\'s message in an alert; a fault before the report keeps the previous one', async () => {
    await page.goto(server.url, { waitUntil: 'load' });
    await page.waitForSelector('html[data-ready="true"]');
    await page.click('#ButtonCalc');
    const first = await reportText(page);
    assert.equal(first, core.calculate(startUp()).shown.lines.join('\n'));

    // Overflow while the envelope is read: no line written, the pane keeps its report.
    await typeText(page, 'Edit_b', '2e4932');
    await page.keyboard.press('Enter');
    const overflow = core.calculate({ ...startUp(), Edit_b: '2e4932' });
    assert.equal(overflow.shown, null);
    assert.equal(await alertText(page), errorBoxText(overflow.fault.message));
    assert.equal(await page.$eval('#alert', (box) => box.getAttribute('role')), 'alert');
    assert.equal(await reportText(page), first);

    // Division by zero in the block section: the lines before it stay.
    await typeText(page, 'Edit_b', '7');
    await typeText(page, 'Edit_BrickHeight', '0');
    await page.keyboard.press('Enter');
    const zero = core.calculate({ ...startUp(), Edit_BrickHeight: '0' });
    assert.equal(zero.fault.kind, 'ZeroDivide');
    assert.equal(await alertText(page), errorBoxText(zero.fault.message));
    assert.equal(await reportText(page), zero.shown.lines.join('\n'));
    assert.notEqual(await reportText(page), first);

    // The next good calculation clears the message.
    await typeText(page, 'Edit_BrickHeight', '250');
    await leaveField(page);
    await page.click('#ButtonCalc');
    assert.equal(await alertText(page), '');
    assert.equal(await reportText(page), first);
    assert.deepEqual(page.errors, []);
});
