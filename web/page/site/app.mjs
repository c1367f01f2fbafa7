// The page: the form built from the core's table of inputs, its enabling
// and presets by the core's rules, Calculate, the report, estimate files in
// and out, the link to a calculation, the printed sheet and the offline
// worker. Everything the window decides comes from the core; this module
// only wires the page's elements to it.

import createTessarinCore from './tessarin-core.mjs';
import { about } from './about.mjs';
import { CoreError, errorBoxText, openCore } from './core.mjs';
import { readShareFragment, ShareError, shareFragment } from './share.mjs';

const byId = (id) => document.getElementById(id);
const element = (tag, properties = {}, children = []) => {
    const made = Object.assign(document.createElement(tag), properties);
    made.append(...children);
    return made;
};

const alertBox = byId('alert');
const statusLine = byId('status');
const reportPane = byId('RichEdit');

// A message as the window's error box has it, where a screen reader hears
// it at once; an empty message clears it.
function showAlert(message) {
    alertBox.textContent = message === '' ? '' : errorBoxText(message);
}
function showStatus(message) {
    statusLine.textContent = message;
}

let core;
try {
    core = await openCore(createTessarinCore);
} catch (error) {
    showAlert(`Не удалось загрузить расчетное ядро: ${error.message}`);
    throw error;
}
const table = core.table();
const presets = core.presets();
const inputByName = new Map(table.inputs.map((input) => [input.name, input]));
const controls = new Map(); // an input's name: its element
const groupBoxes = new Map(); // a group's box: { fieldset, rows hidden while closed }

// --- The form, from the table -------------------------------------------

function makeControl(input) {
    let control;
    switch (input.kind) {
    case 'List':
        control = element('select', {}, input.items.map((item) => element('option', { textContent: item })));
        break;
    case 'Check':
        control = element('input', { type: 'checkbox' });
        break;
    default:
        control = element('input', {
            type: 'text',
            inputMode: input.kind === 'Count' ? 'numeric' : 'decimal',
            autocomplete: 'off',
            spellcheck: false,
            maxLength: table.maxTextLength,
        });
    }
    control.id = input.name;
    control.name = input.name;
    if (input.hint !== '') {
        control.title = input.hint;
        const hint = element('span', { id: `${input.name}-hint`, className: 'visually-hidden', textContent: input.hint });
        control.setAttribute('aria-describedby', hint.id);
        control.hintElement = hint;
    }
    controls.set(input.name, control);
    return control;
}

const unitOf = (input) => element('span', { className: 'unit', textContent: input.unit });
const withHint = (control) => (control.hintElement ? [control, control.hintElement] : [control]);

// One row: the label, the control and its unit. A total area shares its
// row with its check box, whose text is the total area's label.
function makeRow(input) {
    if (input.role === 'TotalCheck') {
        const total = table.inputs.find((other) => other.group === input.group && other.role === 'Total');
        const box = makeControl(input);
        const area = makeControl(total);
        const label = element('label', { htmlFor: box.id, textContent: total.label, id: `${box.id}-label` });
        area.setAttribute('aria-labelledby', label.id);
        return element('div', { className: 'row total' },
                       [element('span', { className: 'check' }, [box, label]), ...withHint(area), unitOf(total)]);
    }
    const control = makeControl(input);
    const row = element('div', { className: `row ${input.kind.toLowerCase()}` },
                        [element('label', { htmlFor: control.id, textContent: input.label }), ...withHint(control),
                         unitOf(input)]);
    row.dataset.role = input.role;
    return row;
}

for (const group of table.groups) {
    const fieldset = element('fieldset', { id: group.box, className: 'group' },
                             [element('legend', { textContent: group.title })]);
    const closable = [];
    for (const name of group.inputs) {
        const input = inputByName.get(name);
        if (input.role === 'Total')
            continue;
        const row = makeRow(input);
        fieldset.append(row);
        if (input.role !== 'Count')
            closable.push(row);
    }
    groupBoxes.set(group.box, { fieldset, closable });
    byId('groups').append(fieldset);
}

// --- Values and rules ----------------------------------------------------

// A text field drops line breaks from what it is given, which a window's
// edit keeps (a file may hold them): such a text is kept beside the field
// and stands for it until the field is typed in.
const heldTexts = new Map(); // an input's name: its whole text

function readInputs() {
    const inputs = {};
    for (const input of table.inputs) {
        const control = controls.get(input.name);
        inputs[input.name] = input.kind === 'Check' ? control.checked
                           : input.kind === 'List' ? control.selectedIndex
                           : heldTexts.get(input.name) ?? control.value;
    }
    return inputs;
}

function setText(name, text) {
    const control = controls.get(name);
    control.value = text;
    if (control.value === text)
        heldTexts.delete(name);
    else
        heldTexts.set(name, text);
}

function showRules() {
    const rules = core.rules(readInputs());
    for (const [name, control] of controls)
        control.disabled = !rules.enabled[name];
    for (const [box, { fieldset, closable }] of groupBoxes) {
        fieldset.dataset.open = String(rules.open[box]);
        for (const row of closable)
            row.hidden = !rules.open[box];
    }
}

// A count's text as the window's field keeps it after a change: a text
// that is not a count becomes "0".
function normaliseCount(control) {
    const text = core.countNormalised(heldTexts.get(control.id) ?? control.value);
    if (text !== (heldTexts.get(control.id) ?? control.value))
        setText(control.id, text);
}

// Every input's value (a missing one at its start-up value), the counts
// normalised and every rule shown, as opening a file does in the window.
function writeInputs(inputs) {
    for (const input of table.inputs) {
        const control = controls.get(input.name);
        const value = inputs[input.name] ?? input.start;
        if (input.kind === 'Check')
            control.checked = value;
        else if (input.kind === 'List')
            control.selectedIndex = value;
        else
            setText(input.name, value);
        if (input.kind === 'Count')
            normaliseCount(control);
    }
    showRules();
}

for (const input of table.inputs) {
    const control = controls.get(input.name);
    if (input.kind === 'Edit' || input.kind === 'Count')
        control.addEventListener('input', () => heldTexts.delete(input.name));
    switch (input.kind) {
    case 'Check':
        control.addEventListener('change', showRules);
        break;
    case 'List':
        control.addEventListener('change', () => {
            for (const write of presets[input.name][control.selectedIndex] ?? [])
                setText(write.input, write.text);
            showRules();
        });
        break;
    case 'Count':
        control.addEventListener('input', () => {
            normaliseCount(control);
            showRules();
        });
        // Leaving the field for another control of the page puts the count
        // within its bounds; the page losing the focus does not.
        control.addEventListener('blur', () => {
            if (!document.hasFocus())
                return;
            const typed = heldTexts.get(input.name) ?? control.value;
            const text = core.countOnLeaving(typed);
            if (text !== typed) {
                setText(input.name, text);
                showRules();
            }
        });
        break;
    }
}

// --- Calculate and the report --------------------------------------------

let shown = null; // the calculation the report pane shows: { inputs, lines, fault }
let reportShownOnce = false;

// The sheet is only for paper: it is laid out when the report has been
// shown, or at the latest before printing.
let sheetStale = false;
function sheetLater() {
    if (sheetStale)
        return;
    sheetStale = true;
    setTimeout(renderSheet, 0);
}

function showReport(calculation) {
    shown = calculation;
    reportPane.textContent = calculation ? calculation.lines.join('\n') : '';
    sheetLater();
    if (calculation && !reportShownOnce) {
        reportShownOnce = true;
        performance.mark('tessarin-first-report');
    }
}

function calculate() {
    showAlert('');
    showStatus('');
    for (const input of table.inputs) {
        if (input.kind === 'Count')
            normaliseCount(controls.get(input.name));
    }
    showRules();
    let computed;
    try {
        computed = core.calculate(readInputs());
    } catch (error) {
        showAlert(error.message);
        return;
    }
    // A fault before the report was emptied leaves the previous one.
    if (computed.shown)
        showReport(computed.shown);
    if (computed.fault)
        showAlert(computed.fault.message);
}

const form = byId('inputs');
// On a phone the report stands under the form: a calculation asked for
// there brings it into view.
const narrow = window.matchMedia('(max-width: 48rem)');
function calculateAndShow() {
    calculate();
    // Looked at once the report is laid out, not forcing a layout here.
    if (narrow.matches) {
        requestAnimationFrame(() => {
            if (reportPane.getBoundingClientRect().top >= window.innerHeight)
                byId('alert').parentElement.scrollIntoView({ block: 'start' });
        });
    }
}
form.addEventListener('submit', (event) => {
    event.preventDefault();
    calculateAndShow();
});
// Enter in any control of the form calculates, as the window's default
// button does; a count keeps its text as typed.
form.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' || event.isComposing || event.target.tagName === 'BUTTON' || event.target.tagName === 'A')
        return;
    event.preventDefault();
    calculateAndShow();
});

// --- Files ------------------------------------------------------------------

let estimateName = ''; // the name of the estimate opened last

function download(name, text, type) {
    const url = URL.createObjectURL(new Blob([text], { type }));
    const link = element('a', { href: url, download: name });
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
}
const baseName = () => (estimateName === '' ? 'Расчет' : estimateName.replace(/\.tessarin$/i, ''));

// Each file taken, read or refused, is counted on the page's root element
// (data-opened), so that whoever drives the page knows when it is done.
function countOpened() {
    const root = document.documentElement;
    root.dataset.opened = String(Number(root.dataset.opened ?? 0) + 1);
}

async function openEstimate(file) {
    let inputs;
    try {
        inputs = core.readEstimate(new Uint8Array(await file.arrayBuffer()), file.name);
    } catch (error) {
        if (!(error instanceof CoreError))
            throw error;
        showAlert(error.message);
        countOpened();
        return;
    }
    showAlert('');
    writeInputs(inputs);
    // No report of other inputs stays beside these.
    showReport(null);
    estimateName = file.name;
    showStatus(`Открыт расчет ${file.name}`);
    countOpened();
}

const picker = byId('FileOpen');
byId('ButtonOpen').addEventListener('click', () => picker.click());
picker.addEventListener('change', () => {
    if (picker.files.length === 1)
        openEstimate(picker.files[0]);
    picker.value = '';
});

// One .tessarin file dropped anywhere on the page opens it; anything else
// dropped is not taken.
const draggingFiles = (event) => event.dataTransfer && Array.from(event.dataTransfer.types).includes('Files');
document.addEventListener('dragover', (event) => {
    if (!draggingFiles(event))
        return;
    event.preventDefault();
    event.dataTransfer.dropEffect = 'copy';
});
document.addEventListener('drop', (event) => {
    if (!draggingFiles(event))
        return;
    event.preventDefault();
    const files = event.dataTransfer.files;
    if (files.length === 1 && /\.tessarin$/i.test(files[0].name))
        openEstimate(files[0]);
});

byId('ButtonSave').addEventListener('click', () => {
    try {
        download(`${baseName()}.tessarin`, core.writeEstimate(readInputs()), 'application/octet-stream');
    } catch (error) {
        showAlert(error.message);
    }
});
// The lines the pane shows; with no calculation, no line at all.
byId('ButtonSaveReport').addEventListener('click', () => {
    const text = shown ? shown.lines.map((line) => `${line}\n`).join('') : '';
    download(`${baseName()}.txt`, text, 'text/plain;charset=utf-8');
});

// --- The link to a calculation ------------------------------------------------

byId('ButtonShare').addEventListener('click', async () => {
    const fragment = shareFragment(table, readInputs());
    history.replaceState(null, '', `#${fragment}`);
    try {
        await navigator.clipboard.writeText(location.href);
        showStatus('Ссылка на расчет скопирована в буфер обмена');
    } catch {
        showStatus('Ссылка на расчет в адресной строке: скопируйте ее оттуда');
    }
});

// Fills the form from the address's fragment and calculates; a fragment
// that is damaged or of a newer format changes nothing.
function openShared(fragment) {
    let inputs;
    try {
        inputs = readShareFragment(table, fragment);
        // What no window can hold (a total area ticked in a group without
        // a count) the core refuses, as it refuses such a file.
        core.writeEstimate(inputs);
    } catch (error) {
        if (error instanceof ShareError)
            showAlert(error.message);
        else if (error instanceof CoreError)
            showAlert(`Ссылка на расчет повреждена: ${error.message.replace(/^Запрос: /, '')}`);
        else
            throw error;
        return;
    }
    writeInputs(inputs);
    calculate();
}
window.addEventListener('hashchange', () => {
    if (location.hash.length > 1)
        openShared(location.hash.slice(1));
});

// --- Print: the sheet -----------------------------------------------------------

const sheetTitle = 'Расчет стен из арболитовых блоков';
const today = () => {
    const now = new Date();
    const two = (n) => String(n).padStart(2, '0');
    return `${two(now.getDate())}.${two(now.getMonth() + 1)}.${now.getFullYear()}`;
};

// Title, date, version and site; the inputs that took part, grouped, and
// the report's lines, the sums a seller quotes banded, the fault after
// them.
function renderSheet() {
    sheetStale = false;
    const sheet = byId('sheet');
    const parts = [
        element('h1', { textContent: sheetTitle }),
        element('p', { className: 'meta', textContent: `Дата: ${today()}. Tessarin, версия ${about.version}` }),
        element('p', { className: 'meta', textContent: about.siteAddress }),
    ];
    if (shown) {
        const took = core.sheet(shown.inputs, shown.lines, shown.fault !== null);
        const inputsColumn = element('section', { className: 'sheet-inputs' }, [element('h2', { textContent: 'Исходные данные' })]);
        for (const group of took.groups) {
            inputsColumn.append(element('h3', { textContent: group.title }));
            for (const entry of group.entries) {
                const unit = entry.unit === '' ? '' : ` ${entry.unit}`;
                inputsColumn.append(element('p', { textContent: `${entry.label}: ${entry.value}${unit}` }));
            }
        }
        const lines = shown.lines.map((line, index) =>
            element('div', { className: took.quoted[index] ? 'line quoted' : 'line', textContent: line }));
        if (shown.fault)
            lines.push(element('div', { className: 'line fault', textContent: shown.fault.message }));
        const reportColumn = element('section', { className: 'sheet-report' },
                                     [element('h2', { textContent: 'Отчет' }), ...lines]);
        parts.push(element('div', { className: 'sheet-columns' }, [inputsColumn, reportColumn]));
        if (took.drawing)
            parts.push(drawingBlock(took.drawing));
    }
    sheet.replaceChildren(...parts);
}

// The drawing of the walls as the desktop's sheet paints it, in
// millimetres of paper: the sheet's text width, at most 80 mm high, the
// labels in 7.5 pt type at a gap from what they measure, then the legend.
const svgNamespace = 'http://www.w3.org/2000/svg';
const svg = (tag, attributes = {}, text = '') => {
    const made = document.createElementNS(svgNamespace, tag);
    for (const [name, value] of Object.entries(attributes))
        made.setAttribute(name, String(value));
    made.textContent = text;
    return made;
};
const shapeStyles = {
    Wall: { stroke: '#202020', width: 0.35, fill: '#f1ece2' },
    Gable: { stroke: '#202020', width: 0.3, fill: '#e6dcc8' },
    Window: { stroke: '#1f4e8c', width: 0.3, fill: 'rgba(207, 227, 245, 0.82)' },
    Door: { stroke: '#6b421e', width: 0.3, fill: 'rgba(232, 207, 168, 0.82)' },
    Course: { stroke: '#a8a090', width: 0.1, fill: 'none' },
    MeshCourse: { stroke: '#1f6e3c', width: 0.3, fill: 'none', dash: '1.2 0.6' },
};

function drawingBlock(drawing) {
    const width = 175; // A4 less the sheet's margins
    const points = 7.5 * 25.4 / 72; // the labels' type, in millimetres
    const ascent = points * 0.8, descent = points * 0.2, gap = 0.8;
    const labelSpace = points * 1.15 * 1.6;
    const box = drawing.bounds;
    const spanX = Math.max(box.right - box.left, 1e-9), spanY = Math.max(box.top - box.bottom, 1e-9);
    const scale = Math.min((width - 2 * labelSpace) / spanX, 80 / spanY);
    const height = spanY * scale + 2 * labelSpace;
    const originX = labelSpace - box.left * scale, originY = labelSpace + spanY * scale + box.bottom * scale;
    const at = ([x, y]) => [originX + x * scale, originY - y * scale];
    const picture = svg('svg', { viewBox: `0 0 ${width} ${height}`, width: `${width}mm`, height: `${height}mm`,
                                 role: 'img', 'aria-label': 'Чертеж стен (развертка)' });
    for (const shape of drawing.shapes) {
        const style = shapeStyles[shape.kind];
        const line = shape.points.map((point) => at(point).map((value) => value.toFixed(3)).join(',')).join(' ');
        const closed = style.fill !== 'none';
        const attributes = { points: line, fill: style.fill, stroke: style.stroke, 'stroke-width': style.width,
                             'stroke-linejoin': 'round' };
        if (style.dash)
            attributes['stroke-dasharray'] = style.dash;
        picture.append(svg(closed ? 'polygon' : 'polyline', attributes));
    }
    for (const label of drawing.labels) {
        const [x, y] = at(label.anchor);
        const vertical = label.orientation === 'Vertical';
        let dx = 0, dy = 0, anchor = 'middle';
        if (label.side === 'Below' || label.side === 'Right')
            dy = gap + ascent;
        else
            dy = -gap - descent;
        if (!vertical && (label.side === 'Left' || label.side === 'Right')) {
            [dx, dy, anchor] = [label.side === 'Left' ? -gap : gap, ascent / 2 - descent / 2,
                                label.side === 'Left' ? 'end' : 'start'];
        }
        picture.append(svg('text', { x: dx.toFixed(3), y: dy.toFixed(3), 'text-anchor': anchor,
                                     'font-size': points.toFixed(3), fill: '#202020',
                                     transform: `translate(${x.toFixed(3)} ${y.toFixed(3)})${vertical ? ' rotate(-90)' : ''}` },
                           label.text));
    }
    return element('section', { className: 'sheet-drawing' }, [
        element('h2', { textContent: 'Чертеж стен (развертка)' }),
        picture,
        ...drawing.legend.map((note) => element('p', { className: 'legend', textContent: note })),
    ]);
}
window.addEventListener('beforeprint', renderSheet);
byId('ButtonPrint').addEventListener('click', () => window.print());

// --- Start -----------------------------------------------------------------------

const caption = `Tessarin. Версия ${about.version}`;
document.title = caption;
byId('caption').textContent = caption;
const site = byId('LabelSite');
site.href = about.siteLink;
site.textContent = about.siteCaption;

writeInputs({});
renderSheet();
byId('ButtonCalc').disabled = false;
if (location.hash.length > 1)
    openShared(location.hash.slice(1));
document.documentElement.dataset.ready = 'true';

if ('serviceWorker' in navigator && location.protocol !== 'file:')
    navigator.serviceWorker.register('sw.js').catch(() => {});
