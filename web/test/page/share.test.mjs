// "Ссылка на расчет": the inputs that differ from their start-up values in
// the address's fragment, copied; such an address fills the form and
// calculates; a damaged one or one of a newer format is refused with a
// message and leaves the start-up values.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { readShareFragment, shareFragment } from '../../page/site/share.mjs';
import { launchBrowser, openPage, serveSite } from '../support/browser.mjs';
import { loadCore } from '../support/core.mjs';
import { alertText, formValues, leaveField, pick, reportText, statusText, typeText } from '../support/page.mjs';

let core, table, server, chromium;
const startUp = () => Object.fromEntries(table.inputs.map((input) => [input.name, input.start]));

before(async () => {
    core = await loadCore();
    table = core.table();
    server = await serveSite();
    chromium = await launchBrowser();
    await chromium.browser.defaultBrowserContext()
        .overridePermissions(server.url.replace(/\/$/, ''), ['clipboard-read', 'clipboard-write',
                                                             'clipboard-sanitized-write']);
});
after(async () => {
    await chromium?.close();
    await server?.close();
});

test('any text, check and list survives the fragment; start-up values are left out', () => {
    const inputs = { ...startUp(), Edit_b: '12,5', Edit_a: 'восемь & 8=8 % # ?\n\t', CSpinEdit_WindowCount: '-0x10',
                     CheckBox_S: true, ComboBox_Masonrymesh: 0, Edit_h: '' };
    const fragment = shareFragment(table, inputs);
    assert.match(fragment, /^v=1&/);
    assert.deepEqual(fragment.split('&').slice(1).map((part) => part.split('=')[0]),
                     ['Edit_b', 'Edit_a', 'Edit_h', 'CheckBox_S', 'ComboBox_Masonrymesh', 'CSpinEdit_WindowCount']);
    assert.ok(!/[#\s]/.test(fragment), fragment);
    assert.deepEqual(readShareFragment(table, fragment), inputs);
    assert.equal(shareFragment(table, startUp()), 'v=1');
});

test('a link made in the page opens to the same form and report', async () => {
    const page = await openPage(chromium.browser, server.url);
    await typeText(page, 'Edit_b', '12,5');
    await typeText(page, 'CSpinEdit_WindowCount', '3');
    await leaveField(page);
    await pick(page, 'ComboBox_Window', 2);
    await page.click('#CheckBox_S');
    await page.click('#CheckBox_S');
    await page.click('#ButtonCalc');
    const form = await formValues(page);
    const report = await reportText(page);
    await page.click('#ButtonShare');
    await page.waitForFunction(() => document.getElementById('status').textContent !== '');
    assert.equal(await statusText(page), 'Ссылка на расчет скопирована в буфер обмена');
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    assert.equal(copied, page.url());
    // The preset's sizes differ from the start-up zeros, so they are in it too.
    assert.notEqual(form.Edit_WindowWidth, '0');
    assert.equal(new URL(copied).hash, '#v=1&Edit_b=12%2C5&CSpinEdit_WindowCount=3&ComboBox_Window=2' +
                 `&Edit_WindowWidth=${form.Edit_WindowWidth}&Edit_WindowHeight=${form.Edit_WindowHeight}`);
    await page.close();

    const opened = await openPage(chromium.browser, copied);
    assert.deepEqual(await formValues(opened), form);
    assert.equal(await reportText(opened), report);
    assert.equal(await alertText(opened), '');
    // Another link pasted into the same page's address opens too.
    await opened.evaluate(() => { location.hash = 'v=1&CSpinEdit_DoorCount=1'; });
    await opened.waitForFunction(() => document.getElementById('CSpinEdit_DoorCount').value === '1');
    assert.equal(await reportText(opened), core.calculate({ CSpinEdit_DoorCount: '1' }).shown.lines.join('\n'));
    assert.deepEqual(opened.errors, []);
    await opened.close();
});

const badLinks = [
    ['a newer format', 'v=2&Edit_b=9', /более новой версией Tessarin \(формат 2\)/],
    ['no version', 'Edit_b=9', /повреждена: нет версии формата/],
    ['an unknown input', 'v=1&Edit_x=9', /повреждена: неизвестное поле "Edit_x"/],
    ['an input twice', 'v=1&Edit_b=1&Edit_b=2', /повреждена: поле "Edit_b" дважды/],
    ['a list item past the end', 'v=1&ComboBox_Window=99', /повреждена: в списке "ComboBox_Window" нет пункта 99/],
    ['a check box not 0 or 1', 'v=1&CheckBox_S=yes', /повреждена: флажок "CheckBox_S"/],
    ['a broken escape', 'v=1&Edit_b=%E0%A4%A', /повреждена: значение поля "Edit_b" искажено/],
    ['cut short after a name', 'v=1&Edit_b', /повреждена: неизвестное поле "Edit_b"/],
    ['a text too long', `v=1&Edit_b=${'7'.repeat(32768)}`, /длиннее 32767 знаков/],
    ['a total area ticked with no doors', 'v=1&CheckBox_DoorS=1', /^Ссылка на расчет повреждена: .+/],
];

test('a damaged or newer link is refused with a message and leaves the start-up values', async (t) => {
    const page = await openPage(chromium.browser, server.url);
    for (const [name, fragment, message] of badLinks) {
        await t.test(name, async () => {
            await page.goto('about:blank');
            await page.goto(`${server.url}#${fragment}`, { waitUntil: 'load' });
            await page.waitForSelector('html[data-ready="true"]');
            assert.match(await alertText(page), message);
            assert.deepEqual(await formValues(page), startUp());
            assert.equal(await reportText(page), '');
        });
    }
    assert.deepEqual(page.errors, []);
    await page.close();
});
