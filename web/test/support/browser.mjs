// Debian's Chromium, headless, driven by puppeteer-core, and the built site
// served on 127.0.0.1: what the page's tests and the benchmark share. The
// browser runs in a fresh profile of its own, asks nothing of the network
// but the page, and is ended with its whole process group.

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import puppeteer from 'puppeteer-core';

import { serve } from '../../tools/serve.mjs';
import { buildDir } from './core.mjs';

export const siteDir = path.join(buildDir, 'site');
export const chromiumPath = process.env.TESSARIN_CHROMIUM ?? '/usr/bin/chromium';

export async function launchBrowser() {
    if (!fs.existsSync(path.join(siteDir, 'index.html')))
        throw new Error(`no site in ${siteDir}: build the preset web first (scripts/test web builds it)`);
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tessarin-chromium-'));
    const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                  '--disable-component-update', '--disable-sync', '--disable-dev-shm-usage',
                  `--user-data-dir=${profile}`];
    if (process.getuid?.() === 0)
        args.push('--no-sandbox');
    let browser;
    try {
        browser = await puppeteer.launch({ executablePath: chromiumPath, headless: true, args, timeout: 60000 });
    } catch (error) {
        fs.rmSync(profile, { recursive: true, force: true });
        throw error;
    }
    const pid = browser.process()?.pid;
    return {
        browser,
        async close() {
            try {
                await Promise.race([browser.close(), new Promise((done) => setTimeout(done, 10000))]);
            } catch {
                // killed below
            }
            // puppeteer starts Chromium as the leader of its own group.
            if (pid) {
                try {
                    process.kill(-pid, 'SIGKILL');
                } catch {
                    // the group is gone already
                }
            }
            fs.rmSync(profile, { recursive: true, force: true });
        },
    };
}

// The site served from a folder (the build's, or a copy a test changes).
export const serveSite = (folder = siteDir) => serve(folder);

// A new page at the address, waited for until the form is ready. Errors in
// the page fail the test that reads page.errors.
export async function openPage(browser, url, viewport = { width: 1280, height: 800 }) {
    const page = await browser.newPage();
    page.errors = [];
    page.on('pageerror', (error) => page.errors.push(error.message));
    page.on('console', (message) => {
        if (message.type() === 'error')
            page.errors.push(message.text());
    });
    await page.setViewport(viewport);
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForSelector('html[data-ready="true"]', { timeout: 30000 });
    return page;
}
