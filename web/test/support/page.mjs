// What the page's tests do to the page as a user would, and what they read
// back from it, by the controls' names (each control's id is its input's
// name, as in the estimate file).

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

// Every input's value as the page holds it: texts, check states, indexes.
export const formValues = (page) => page.evaluate(() => {
    const values = {};
    for (const control of document.querySelectorAll('#groups input, #groups select')) {
        values[control.id] = control.type === 'checkbox' ? control.checked
                           : control.tagName === 'SELECT' ? control.selectedIndex : control.value;
    }
    return values;
});

export const reportText = (page) => page.$eval('#RichEdit', (pane) => pane.textContent);
export const alertText = (page) => page.$eval('#alert', (box) => box.textContent);
export const statusText = (page) => page.$eval('#status', (line) => line.textContent);

// Replaces a text field's text by typing, as the window's tests type: a
// leading minus is typed last, at the start, since a field of counts takes
// a lone "-" for no count.
export async function typeText(page, name, text) {
    await page.focus(`#${name}`);
    await page.$eval(`#${name}`, (field) => field.select());
    if (text === '') {
        await page.keyboard.press('Backspace');
    } else if (text.startsWith('-')) {
        await page.keyboard.type(text.slice(1));
        await page.keyboard.press('Home');
        await page.keyboard.type('-');
    } else {
        await page.keyboard.type(text);
    }
}

// Leaves the field with the focus for another control.
export const leaveField = (page) => page.focus('#ButtonCalc');

export async function pick(page, name, index) {
    const item = await page.$eval(`#${name}`, (list, at) => list.options[at].value, index);
    await page.select(`#${name}`, item);
}

// One step of the shared interaction cases: "Name=text" types a count and
// leaves its field, "Name#i" picks item i, "Name:text" sets an edit's
// text, "Name" clicks a check box. A disabled or hidden control does not
// answer.
export async function interactionStep(page, step) {
    let kind = 'click', name = step, text = '';
    for (const [mark, what] of [['=', 'count'], ['#', 'pick'], [':', 'text']]) {
        const at = step.indexOf(mark);
        if (at > 0) {
            [kind, name, text] = [what, step.slice(0, at), step.slice(at + 1)];
            break;
        }
    }
    const usable = await page.$eval(`#${name}`, (control) => !control.disabled && control.offsetParent !== null);
    if (!usable)
        return;
    switch (kind) {
    case 'count': await typeText(page, name, text); await leaveField(page); break;
    case 'text': await typeText(page, name, text); break;
    case 'pick': await pick(page, name, Number(text)); break;
    default: await page.click(`#${name}`);
    }
}

// A file of these bytes under this name, chosen with the page's open
// button; waits until the page has taken it.
export async function openFile(page, name, bytes) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tessarin-open-'));
    try {
        const file = path.join(folder, name);
        fs.writeFileSync(file, bytes);
        const before = await page.evaluate(() => Number(document.documentElement.dataset.opened ?? 0));
        const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#ButtonOpen')]);
        await chooser.accept([file]);
        await page.waitForFunction((count) => Number(document.documentElement.dataset.opened ?? 0) > count, {}, before);
    } finally {
        fs.rmSync(folder, { recursive: true, force: true });
    }
}

// The same file dropped on the page (on the element the selector names),
// as a file manager drops one; waits until the page has taken it when it
// is to take it.
export async function dropFile(page, name, bytes, { selector = 'body', taken = true } = {}) {
    const before = await page.evaluate(() => Number(document.documentElement.dataset.opened ?? 0));
    await page.evaluate((selector, name, data) => {
        const transfer = new DataTransfer();
        transfer.items.add(new File([new Uint8Array(data)], name));
        const target = document.querySelector(selector);
        for (const type of ['dragenter', 'dragover', 'drop'])
            target.dispatchEvent(new DragEvent(type, { dataTransfer: transfer, bubbles: true, cancelable: true }));
    }, selector, name, Array.from(bytes));
    if (taken)
        await page.waitForFunction((count) => Number(document.documentElement.dataset.opened ?? 0) > count, {}, before);
}

// Downloads land in a folder of the test's; the file a click downloads is
// waited for and read.
export async function allowDownloads(page) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tessarin-downloads-'));
    const session = await page.browser().target().createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
    return {
        folder,
        async take(click, name) {
            const file = path.join(folder, name);
            fs.rmSync(file, { force: true });
            await click();
            for (let waited = 0; waited < 10000; waited += 50) {
                if (fs.existsSync(file) && !fs.existsSync(`${file}.crdownload`))
                    return fs.readFileSync(file);
                await new Promise((done) => setTimeout(done, 50));
            }
            throw new Error(`no download ${name} in ${folder}: ${fs.readdirSync(folder)}`);
        },
        remove: () => fs.rmSync(folder, { recursive: true, force: true }),
    };
}
