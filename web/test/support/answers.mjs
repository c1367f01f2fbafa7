// What "tessarin --report FILE" answers (exit status, standard output,
// standard error): the desktop's own, run here or as written down in
// fixtures/desktop-answers.json by scripts/make-web-fixtures, and the
// core's, put together the way the command line puts the desktop's.

import { spawnSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { CoreError, errorBoxText } from '../../core/core.mjs';
import { sourceDir } from './core.mjs';

export const fixturesFile = path.join(sourceDir, 'web/test/fixtures/desktop-answers.json');

// The desktop program: TESSARIN_DESKTOP, or the default preset's build;
// none when TESSARIN_DESKTOP is "none" or the program is not built.
export function desktopProgram() {
    const named = process.env.TESSARIN_DESKTOP;
    if (named === 'none')
        return null;
    const program = named ?? path.join(sourceDir, 'build/default/tessarin');
    try {
        fs.accessSync(program, fs.constants.X_OK);
        return program;
    } catch {
        if (named)
            throw new Error(`TESSARIN_DESKTOP names no program: ${named}`);
        return null;
    }
}

export const digest = (bytes) => crypto.createHash('sha256').update(bytes).digest('hex');

// Runs the desktop on each file, named relatively from a private folder
// that is also the program's home, and removes the folder again.
export function desktopAnswers(program, files) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tessarin-web-'));
    try {
        const home = path.join(folder, 'home');
        fs.mkdirSync(home, { mode: 0o700 });
        const env = { ...process.env, HOME: home, XDG_CONFIG_HOME: path.join(home, '.config'),
                      XDG_CACHE_HOME: path.join(home, '.cache'), XDG_DATA_HOME: path.join(home, '.local/share'),
                      XDG_RUNTIME_DIR: home, QT_QPA_PLATFORM: 'offscreen' };
        const answers = new Map();
        for (const file of files) {
            fs.writeFileSync(path.join(folder, file.name), file.bytes);
            const run = spawnSync(program, ['--report', file.name], { cwd: folder, env, timeout: 30000 });
            if (run.error)
                throw run.error;
            answers.set(file.name, { status: run.status, stdout: run.stdout.toString('utf8'),
                                     stderr: run.stderr.toString('utf8') });
            fs.rmSync(path.join(folder, file.name));
        }
        return answers;
    } finally {
        fs.rmSync(folder, { recursive: true, force: true });
    }
}

export function readFixtures() {
    return JSON.parse(fs.readFileSync(fixturesFile, 'utf8'));
}

// The core's answer to the same file: read it; then calculate, and write
// the lines the report shows, then the fault's message, as the command line
// does (exit status 2 for a bad file, 3 for a fault).
export function coreAnswer(core, file) {
    let inputs;
    try {
        inputs = core.readEstimate(file.bytes, file.name);
    } catch (error) {
        if (!(error instanceof CoreError))
            throw error;
        return { status: 2, stdout: '', stderr: `${errorBoxText(error.message)}\n` };
    }
    const computed = core.calculate(inputs);
    // A fault before the report would have been emptied shows no line.
    const lines = computed.shown ? computed.shown.lines : [];
    const fault = computed.shown ? computed.shown.fault : computed.fault;
    return { status: fault ? 3 : 0, stdout: lines.map((line) => `${line}\n`).join(''),
             stderr: fault ? `${errorBoxText(fault.message)}\n` : '' };
}
