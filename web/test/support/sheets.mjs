// The printed sheet read back as text (pdftotext -raw, in the order it was
// drawn): the desktop's PDF sheet ("tessarin --report FILE --pdf OUT"), run
// here or written down in fixtures/desktop-sheets.json by
// scripts/make-web-fixtures, against the page's printed one.

import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { digest } from './answers.mjs';
import { sourceDir } from './core.mjs';

export const sheetsFile = path.join(sourceDir, 'web/test/fixtures/desktop-sheets.json');
const estimates = path.join(sourceDir, 'tests/windows/estimates');

// Estimate files that give a sheet: plain, with openings, total areas,
// lists and a price, odd counts, and a fault after some lines.
export const sheetFiles = () => ['start-up', 'openings', 'total-areas', 'lists-and-price', 'count-oddities',
                                 'division-by-zero']
    .map((name) => ({ name: `${name}.tessarin`, bytes: fs.readFileSync(path.join(estimates, `${name}.tessarin`)) }));

export function pdfText(pdf) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tessarin-pdf-'));
    try {
        fs.writeFileSync(path.join(folder, 'sheet.pdf'), pdf);
        const run = spawnSync('pdftotext', ['-raw', '-enc', 'UTF-8', path.join(folder, 'sheet.pdf'), '-']);
        if (run.error || run.status !== 0)
            throw new Error(`pdftotext failed: ${run.error ?? run.stderr}`);
        return run.stdout.toString('utf8');
    } finally {
        fs.rmSync(folder, { recursive: true, force: true });
    }
}

// The sheet's lines of text up to the drawing, empty lines and page breaks
// left out, the date masked; then the drawing's words (its heading, the
// dimensions, the legend), sorted, since two painters may lay labels out
// in a different order; none without a drawing.
export function sheetParts(text) {
    const lines = [];
    let drawing = null;
    for (const line of text.replace(/\f/g, '\n').split('\n').map((one) => one.trim())) {
        if (line === 'Чертеж стен (развертка)')
            drawing = [];
        if (drawing)
            drawing.push(...line.split(/\s+/).filter((word) => word !== ''));
        else if (line !== '')
            lines.push(line.replace(/^Дата: \d\d\.\d\d\.\d{4}\./, 'Дата: DD.MM.YYYY.'));
    }
    return { lines, drawing: drawing && drawing.sort() };
}

// The desktop's sheet of each file, in its parts.
export function desktopSheets(program, files) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tessarin-sheets-'));
    try {
        const env = { ...process.env, HOME: folder, XDG_RUNTIME_DIR: folder, QT_QPA_PLATFORM: 'offscreen' };
        const sheets = new Map();
        for (const file of files) {
            fs.writeFileSync(path.join(folder, file.name), file.bytes);
            const run = spawnSync(program, ['--report', file.name, '--pdf', 'sheet.pdf'], { cwd: folder, env,
                                                                                          timeout: 60000 });
            if (run.error || ![0, 3].includes(run.status))
                throw new Error(`${program} --pdf on ${file.name}: ${run.error ?? run.stderr}`);
            sheets.set(file.name, sheetParts(pdfText(fs.readFileSync(path.join(folder, 'sheet.pdf')))));
        }
        return sheets;
    } finally {
        fs.rmSync(folder, { recursive: true, force: true });
    }
}

export function readSheetFixtures(files) {
    const fixtures = JSON.parse(fs.readFileSync(sheetsFile, 'utf8'));
    const sheets = new Map();
    for (const file of files) {
        const entry = fixtures.files[file.name];
        if (!entry || entry.sha256 !== digest(file.bytes))
            throw new Error(`${sheetsFile}: no sheet of ${file.name} as it is now; run scripts/make-web-fixtures`);
        sheets.set(file.name, { lines: entry.lines, drawing: entry.drawing });
    }
    return sheets;
}
