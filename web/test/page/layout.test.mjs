// What a person sees: on a phone (360 px wide) nothing scrolls sideways and
// every control is big enough for a finger; on a desktop screen the form
// and the report stand side by side; axe-core finds no violation with the
// groups open, a report and a fault shown. Screenshots of both sizes go to
// build/web/screenshots.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { launchBrowser, openPage, serveSite } from '../support/browser.mjs';
import { buildDir } from '../support/core.mjs';

const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
const shots = path.join(buildDir, 'screenshots');
// Every opening group open, a long text in an edit, and a fault after the
// report's first lines.
const busy = 'v=1&CSpinEdit_FrontCount=2&Edit_FrontWidth=8&Edit_FrontLong=2%2C5&CSpinEdit_WindowCount=6&ComboBox_Window=3' +
             '&CSpinEdit_DoorCount=2&ComboBox_Door=1&Edit_BrickPrice=185.5&ComboBox_WallThickness=3';
const fault = 'v=1&CSpinEdit_WindowCount=1&Edit_WindowWidth=1&Edit_WindowHeight=1&Edit_BrickHeight=0';
let server, chromium;

before(async () => {
    fs.mkdirSync(shots, { recursive: true });
    server = await serveSite();
    chromium = await launchBrowser();
});
after(async () => {
    await chromium?.close();
    await server?.close();
});

async function axeViolations(page) {
    await page.addScriptTag({ path: axePath });
    const result = await page.evaluate(() => window.axe.run(document));
    return result.violations.map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target).join(' ')}`);
}

test('a phone, 360 × 740: no sideways scroll, finger-sized controls, no axe violation', async () => {
    for (const fragment of [busy, fault]) {
        const page = await openPage(chromium.browser, `${server.url}#${fragment}`, { width: 360, height: 740,
                                                                                     isMobile: true, hasTouch: true });
        const sizes = await page.evaluate(() => ({
            page: document.documentElement.scrollWidth,
            view: document.documentElement.clientWidth,
            small: Array.from(document.querySelectorAll('button, a, input, select, label'))
                .filter((control) => control.offsetParent !== null)
                .map((control) => {
                    // A check box is hit through its label too: their row counts.
                    const target = control.type === 'checkbox' || control.tagName === 'LABEL' &&
                                   control.control?.type === 'checkbox' ? control.closest('.check') : control;
                    if (control.tagName === 'LABEL' && target === control)
                        return null;
                    const box = target.getBoundingClientRect();
                    return box.height < 44 || box.width < 44 ? `${control.id || control.textContent}: ` +
                        `${Math.round(box.width)}×${Math.round(box.height)}` : null;
                })
                .filter((problem) => problem !== null),
        }));
        assert.ok(sizes.page <= sizes.view, `the page is ${sizes.page} px wide in ${sizes.view}`);
        assert.deepEqual(sizes.small, []);
        assert.deepEqual(await axeViolations(page), []);
        if (fragment === busy) {
            await page.screenshot({ path: path.join(shots, '360x740.png') });
            await page.$eval('#RichEdit', (pane) => pane.scrollIntoView());
            await page.screenshot({ path: path.join(shots, '360x740-report.png') });
        }
        assert.deepEqual(page.errors, []);
        await page.close();
    }
});

test('a desktop screen, 1280 × 800: the form on the left, the report beside it; no axe violation', async () => {
    for (const fragment of [busy, fault]) {
        const page = await openPage(chromium.browser, `${server.url}#${fragment}`, { width: 1280, height: 800 });
        const boxes = await page.evaluate(() => {
            const box = (selector) => document.querySelector(selector).getBoundingClientRect().toJSON();
            return { form: box('#inputs'), report: box('#RichEdit'), scroll: document.documentElement.scrollWidth };
        });
        assert.ok(boxes.report.left >= boxes.form.right, 'the report is not beside the form');
        assert.ok(boxes.report.top < boxes.form.top + 100, 'the report does not start at the form\'s top');
        assert.ok(boxes.scroll <= 1280);
        assert.deepEqual(await axeViolations(page), []);
        await page.screenshot({ path: path.join(shots, fragment === busy ? '1280x800.png' : '1280x800-fault.png') });
        assert.deepEqual(page.errors, []);
        await page.close();
    }
});
