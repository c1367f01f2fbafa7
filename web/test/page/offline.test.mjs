// Offline: after one visit the service worker has every file, so that the
// page opens and calculates with the network gone and the server stopped;
// a new version of the files replaces the cached one on the next visit.
// The site is served from a copy that the test can change.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { launchBrowser, openPage, serveSite, siteDir } from '../support/browser.mjs';
import { loadCore } from '../support/core.mjs';
import { reportText, typeText } from '../support/page.mjs';

let core, chromium, copy;
const servers = [];

before(async () => {
    core = await loadCore();
    copy = fs.mkdtempSync(path.join(os.tmpdir(), 'tessarin-site-'));
    fs.cpSync(siteDir, copy, { recursive: true });
    chromium = await launchBrowser();
});
after(async () => {
    await chromium?.close();
    for (const server of servers)
        await server.close();
    if (copy)
        fs.rmSync(copy, { recursive: true, force: true });
});

const cacheName = (folder) => /const cacheName = "([^"]+)"/.exec(fs.readFileSync(path.join(folder, 'sw.js'), 'utf8'))[1];
const controlled = (page) => page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });

test('after one visit the page opens and calculates offline; Chromium finds it installable', async () => {
    const server = await serveSite(copy);
    servers.push(server);
    const page = await openPage(chromium.browser, server.url);
    await controlled(page);
    assert.deepEqual(await page.evaluate(() => caches.keys()), [cacheName(copy)]);

    // What a phone's "add to home screen" reads: the manifest, its Russian
    // name and icons, and nothing that stops the install.
    const session = await page.createCDPSession();
    const manifest = await session.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, []);
    assert.match(JSON.parse(manifest.data).name, /^Tessarin: расчет стен/);
    assert.deepEqual((await session.send('Page.getInstallabilityErrors')).installabilityErrors, []);

    await page.setOfflineMode(true);
    await server.close();
    await page.reload({ waitUntil: 'load' });
    await page.waitForSelector('html[data-ready="true"]');
    await typeText(page, 'Edit_b', '9');
    await page.keyboard.press('Enter');
    assert.equal(await reportText(page), core.calculate({ Edit_b: '9' }).shown.lines.join('\n'));
    // Opening the address anew (not a reload) works as well.
    await page.goto(`${server.url}#v=1&Edit_a=5`, { waitUntil: 'load' });
    await page.waitForSelector('html[data-ready="true"]');
    assert.equal(await reportText(page), core.calculate({ Edit_a: '5' }).shown.lines.join('\n'));
    assert.deepEqual(page.errors, []);
    await page.close();
});

test('a new version of the files replaces the cached one on the next visit', async () => {
    const server = await serveSite(copy);
    servers.push(server);
    const page = await openPage(chromium.browser, server.url);
    await controlled(page);
    const old = cacheName(copy);

    // A new version: another page and another cache name, as build_site.mjs
    // writes them when any file changed.
    const fresh = `${old}-next`;
    const index = path.join(copy, 'index.html');
    fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('</head>', '<meta name="tessarin-next" content="1">\n</head>'));
    const worker = path.join(copy, 'sw.js');
    fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(old, fresh));

    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction((name) => caches.keys().then((keys) => keys.length === 1 && keys[0] === name),
                               { timeout: 30000, polling: 200 }, fresh);
    await page.reload({ waitUntil: 'load' });
    await page.waitForSelector('html[data-ready="true"]');
    assert.equal(await page.$eval('meta[name="tessarin-next"]', (meta) => meta.content), '1');
    assert.deepEqual(page.errors, []);
    await page.close();
});
