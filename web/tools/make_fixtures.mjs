// Writes web/test/fixtures/desktop-answers.json: for each estimate file of
// the web tests, the desktop's answer to "tessarin --report" and, for a
// file the desktop reads, the bytes its writer saves of it; and
// web/test/fixtures/desktop-sheets.json: the text of its PDF sheet for the
// page's print test. The web tests check against these when the desktop is
// not built.
//   node web/tools/make_fixtures.mjs TESSARIN DESKTOP_SAVE

import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { desktopAnswers, digest, fixturesFile } from '../test/support/answers.mjs';
import { estimateFiles } from '../test/support/estimate_files.mjs';
import { desktopSheets, sheetFiles, sheetsFile } from '../test/support/sheets.mjs';

const [program, saver] = process.argv.slice(2);
if (!program || !saver) {
    console.error('make_fixtures.mjs TESSARIN DESKTOP_SAVE');
    process.exit(1);
}
const files = estimateFiles();
const answers = desktopAnswers(program, files);
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tessarin-web-save-'));
const entries = {};
try {
    for (const file of files) {
        const answer = answers.get(file.name);
        let saved = null;
        if (answer.status !== 2) {
            const input = path.join(folder, 'estimate.tessarin');
            fs.writeFileSync(input, file.bytes);
            const run = spawnSync(saver, [input]);
            if (run.status !== 0)
                throw new Error(`${saver} failed on ${file.name}: ${run.stderr}`);
            saved = run.stdout.toString('utf8');
        }
        entries[file.name] = { sha256: digest(file.bytes), ...answer, saved };
    }
} finally {
    fs.rmSync(folder, { recursive: true, force: true });
}
const fixtures = {
    about: 'The desktop\'s answers to "tessarin --report FILE" (exit status, standard output, standard error) ' +
           'on the estimate files of web/test/support/estimate_files.mjs, each named by its name and the ' +
           'SHA-256 of its bytes, and for a file it reads the bytes that its writer saves of it. Written by ' +
           'scripts/make-web-fixtures.',
    files: entries,
};
fs.writeFileSync(fixturesFile, `${JSON.stringify(fixtures, null, 1)}\n`);
console.log(`${Object.keys(entries).length} answers in ${path.relative(process.cwd(), fixturesFile)}`);

// The PDF sheets, as text up to the drawing, for the page's printed sheet.
const sheets = desktopSheets(program, sheetFiles());
const sheetEntries = {};
for (const file of sheetFiles())
    sheetEntries[file.name] = { sha256: digest(file.bytes), ...sheets.get(file.name) };
fs.writeFileSync(sheetsFile, `${JSON.stringify({
    about: 'The desktop\'s PDF sheet ("tessarin --report FILE --pdf OUT") of a few estimate files, read back ' +
           'with pdftotext -raw: its lines up to the drawing, the date masked, and the drawing\'s words sorted (null without one). Written by scripts/make-web-fixtures.',
    files: sheetEntries,
}, null, 1)}\n`);
console.log(`${Object.keys(sheetEntries).length} sheets in ${path.relative(process.cwd(), sheetsFile)}`);
