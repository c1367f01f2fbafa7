// What the web page costs in headless Chromium (a benchmark, not a test):
//  - the time from navigation to the first report shown, opening a link to
//    a calculation on a first visit (a fresh profile each time), against
//    the same page with the same form and report and no core (goal 1.2×);
//  - one calculation in the page (goal 1 ms), the core alone and through
//    the Calculate button;
//  - the bytes of a first visit, gzipped as a host would send them, the
//    service worker's own requests included (goal 150 KB).
//   node web/tools/bench.mjs [RUNS]

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

import { launchBrowser, siteDir } from '../test/support/browser.mjs';
import { serve } from './serve.mjs';

const runs = Number(process.argv[2] ?? 15);
const link = '#v=1&CSpinEdit_WindowCount=6&Edit_WindowWidth=1.2&Edit_WindowHeight=1.4&CSpinEdit_DoorCount=2' +
             '&Edit_DoorWidth=0.9&Edit_DoorHeight=2.1';
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const gzipped = (bytes) => zlib.gzipSync(bytes, { level: 9 }).length;
const kb = (bytes) => `${(bytes / 1000).toFixed(1)} KB`;

const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tessarin-bench-'));
fs.cpSync(siteDir, folder, { recursive: true });
const server = await serve(folder);
const chromium = await launchBrowser();
try {
    const firstReport = async (address) => {
        const context = await chromium.browser.createBrowserContext();
        try {
            const page = await context.newPage();
            await page.setViewport({ width: 1280, height: 800 });
            await page.goto(address, { waitUntil: 'load' });
            await page.waitForFunction(() => performance.getEntriesByName('tessarin-first-report').length > 0,
                                       { timeout: 30000 });
            return await page.evaluate(() => performance.getEntriesByName('tessarin-first-report')[0].startTime);
        } finally {
            await context.close();
        }
    };

    // The page with no core: the real page's form and report as they stand
    // once it has shown the report, with its scripts taken out; the report
    // counts as shown once the document is read.
    {
        const context = await chromium.browser.createBrowserContext();
        const page = await context.newPage();
        await page.goto(server.url + link, { waitUntil: 'load' });
        await page.waitForFunction(() => document.getElementById('RichEdit').textContent !== '');
        const html = (await page.evaluate(() => `<!DOCTYPE html>\n${document.documentElement.outerHTML}`))
            .replace(/<script[^>]*><\/script>/g, '')
            .replace(/<link rel="(modulepreload|preload|manifest)"[^>]*>/g, '')
            .replace('</body>', '<script>performance.mark("tessarin-first-report")</script></body>');
        fs.writeFileSync(path.join(folder, 'bare.html'), html);
        await context.close();
    }

    // First visit's bytes: everything the server sent for one visit, the
    // worker's caching of the files included.
    server.requests.length = 0;
    {
        const context = await chromium.browser.createBrowserContext();
        const page = await context.newPage();
        await page.goto(server.url + link, { waitUntil: 'load' });
        // Until the worker has cached every file.
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
        await context.close();
    }
    const sent = server.requests.filter((request) => request.status === 200);
    const files = sent.map((request) => (request.path.endsWith('/') ? 'index.html' : request.path.slice(1)));
    const total = files.reduce((sum, file) => sum + gzipped(fs.readFileSync(path.join(folder, file))), 0);
    console.log(`first visit: ${sent.length} files sent (${[...new Set(files)].join(', ')}), ` +
                `${server.requests.length - sent.length} answered "not modified"; gzipped ${kb(total)} (goal 150 KB)`);

    const withCore = [], bare = [];
    for (let i = 0; i < runs; ++i) {
        // Interleaved, each first in turn, so that the machine's load falls on both.
        if (i % 2 === 0) {
            withCore.push(await firstReport(server.url + link));
            bare.push(await firstReport(`${server.url}bare.html`));
        } else {
            bare.push(await firstReport(`${server.url}bare.html`));
            withCore.push(await firstReport(server.url + link));
        }
    }
    const [core, none] = [median(withCore), median(bare)];
    console.log(`navigation to the first report, median of ${runs} first visits: the page ${core.toFixed(1)} ms, ` +
                `the page with no core ${none.toFixed(1)} ms: ${(core / none).toFixed(2)}× (goal 1.2×)`);

    const context = await chromium.browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(server.url, { waitUntil: 'load' });
    await page.waitForSelector('html[data-ready="true"]');
    const times = await page.evaluate(async (count) => {
        const { openCore } = await import('./core.mjs');
        const { default: create } = await import('./tessarin-core.mjs');
        const core = await openCore(create);
        const openings = { CSpinEdit_WindowCount: '6', Edit_WindowWidth: '1.2', Edit_WindowHeight: '1.4',
                           CSpinEdit_DoorCount: '2', Edit_DoorWidth: '0.9', Edit_DoorHeight: '2.1' };
        const timed = (body) => {
            const spent = [];
            for (let i = 0; i < count; ++i) {
                const start = performance.now();
                body();
                spent.push(performance.now() - start);
            }
            return spent.sort((a, b) => a - b)[Math.floor(count / 2)];
        };
        const button = document.getElementById('ButtonCalc');
        return { plain: timed(() => core.calculate({})), openings: timed(() => core.calculate(openings)),
                 button: timed(() => button.click()) };
    }, 1000);
    await context.close();
    console.log(`one calculation (median of 1000; the browser's clock is coarse): the core ${times.plain.toFixed(3)} ms, ` +
                `with openings ${times.openings.toFixed(3)} ms, the Calculate button to the report's text ` +
                `${times.button.toFixed(3)} ms (goal 1 ms)`);
} finally {
    await chromium.close();
    await server.close();
    fs.rmSync(folder, { recursive: true, force: true });
}
