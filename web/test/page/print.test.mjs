// Print: the page printed to PDF by Chromium reads back (pdftotext) with
// the lines of the desktop's PDF sheet for the same estimate file: title,
// date and version, site, the inputs that took part, grouped, the report
// and a fault's message, and the drawing of the walls with its dimensions
// and legend (none after a fault); no button of the page on paper.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { desktopProgram } from '../support/answers.mjs';
import { launchBrowser, openPage, serveSite } from '../support/browser.mjs';
import { buildDir } from '../support/core.mjs';
import { openFile } from '../support/page.mjs';
import { desktopSheets, pdfText, readSheetFixtures, sheetFiles, sheetParts } from '../support/sheets.mjs';

const files = sheetFiles();
const program = desktopProgram();
const shots = path.join(buildDir, 'screenshots');
let server, chromium, page, desktop;

before(async () => {
    desktop = program ? desktopSheets(program, files) : readSheetFixtures(files);
    server = await serveSite();
    chromium = await launchBrowser();
    page = await openPage(chromium.browser, server.url);
});
after(async () => {
    await chromium?.close();
    await server?.close();
});

test(`the printed sheet has the desktop's lines (${program ? `running ${program}` : 'from web/test/fixtures'})`,
     async (t) => {
    for (const file of files) {
        await t.test(file.name, async () => {
            await openFile(page, file.name, file.bytes);
            await page.click('#ButtonCalc');
            const pdf = await page.pdf({ format: 'A4', printBackground: true, preferCSSPageSize: true });
            const text = pdfText(pdf);
            const printed = sheetParts(text), expected = desktop.get(file.name);
            assert.deepEqual(printed.lines, expected.lines);
            assert.deepEqual(printed.drawing, expected.drawing);
            for (const word of ['Расчитать', 'Печать', 'Открыть', 'Ссылка на расчет', 'tessarin.example?'])
                assert.ok(!text.includes(word), `"${word}" printed`);
            if (file.name === 'openings.tessarin') {
                fs.mkdirSync(shots, { recursive: true });
                fs.writeFileSync(path.join(shots, 'printed-openings.pdf'), pdf);
                spawnSync('pdftoppm', ['-png', '-r', '60', '-singlefile', path.join(shots, 'printed-openings.pdf'),
                                       path.join(shots, 'printed-openings')]);
            }
        });
    }
    assert.deepEqual(page.errors, []);
});
