// The web page's way into the core (tessarin-core.wasm through its loader,
// tessarin-core.mjs): each function takes and gives plain values; the JSON
// and the buffers in the module's memory stay in here. A problem that the
// core names (a bad file, a bad request) is thrown as a CoreError with the
// core's message.

export class CoreError extends Error {
    constructor(message) {
        super(message);
        this.name = 'CoreError';
    }
}

// createModule: the loader's default export. options go to it: the page
// gives none (the loader fetches tessarin-core.wasm beside itself); Node
// gives { wasmBinary }.
export async function openCore(createModule, options = {}) {
    const module = await createModule(options);
    const encoder = new TextEncoder();
    const decoder = new TextDecoder();

    const put = (bytes) => {
        const pointer = module._malloc(Math.max(bytes.length, 1));
        if (!pointer)
            throw new CoreError('нет памяти');
        module.HEAPU8.set(bytes, pointer);
        return pointer;
    };
    // The answer is read after the call: the memory may have grown during
    // it, and an old view of it would be empty.
    const take = (pointer) => {
        if (!pointer)
            throw new CoreError('нет памяти');
        const heap = module.HEAPU8;
        let end = pointer;
        while (heap[end] !== 0)
            ++end;
        const text = decoder.decode(heap.subarray(pointer, end));
        module._free(pointer);
        const answer = JSON.parse(text);
        if ('error' in answer)
            throw new CoreError(answer.error);
        return answer.result;
    };
    const withBytes = (bytes, use) => {
        const pointer = put(bytes);
        try {
            return use(pointer, bytes.length);
        } finally {
            module._free(pointer);
        }
    };
    const call = (entry, request) =>
        withBytes(encoder.encode(JSON.stringify(request)), (pointer, length) => take(entry(pointer, length)));

    return {
        // Every input's row (name, kind, group, role, label, unit, start,
        // hint, items), the groups (id, box, title, inputs), countBounds
        // and maxTextLength.
        table: () => take(module._tessarin_table()),
        // For each list: for each item, the { input, text } it writes, in order.
        presets: () => take(module._tessarin_presets()),
        // { enabled: { name: bool }, open: { box: bool } } for the inputs
        // (an "inputs" object of the estimate file; a missing input is at
        // its start-up value).
        rules: (inputs) => call(module._tessarin_rules, { inputs }),
        // The count field's text once the field is left.
        countOnLeaving: (text) => call(module._tessarin_count_on_leaving, { text }),
        // The count field's text after a change: one that is not a count is
        // "0" (the field keeps any count as typed until it is left).
        countNormalised: (text) => call(module._tessarin_count_normalised, { text }),
        // One Calculate: { shown: { inputs, lines, fault } or null, fault },
        // a fault being { kind, message } or null.
        calculate: (inputs) => call(module._tessarin_calculate, { inputs }),
        // A file's bytes (Uint8Array) and name: every input it holds.
        readEstimate: (bytes, fileName) => {
            const name = encoder.encode(fileName);
            return withBytes(bytes, (pointer, length) =>
                withBytes(name, (namePointer, nameLength) =>
                    take(module._tessarin_read_estimate(pointer, length, namePointer, nameLength))).inputs);
        },
        // The file's text for the inputs.
        writeEstimate: (inputs) => call(module._tessarin_write_estimate, { inputs }),
        // What the printed sheet shows of a shown calculation beside its
        // lines: { groups: [{ title, entries: [{ label, value, unit }] }],
        // drawing, quoted: [bool a line] }, the inputs that took part, the
        // drawing of the walls in metres ({ bounds, shapes: [{ kind, points }],
        // labels: [{ anchor, text, orientation, side }], legend }, null after
        // a fault or without a wall) and the report lines a seller quotes.
        sheet: (inputs, lines, fault) => call(module._tessarin_sheet, { inputs, lines, fault }),
    };
}

// A message as the desktop's error box words it: a full stop is added
// unless the message ends with one or another mark at or before it.
export function errorBoxText(message) {
    if (message === '' || message.charCodeAt(message.length - 1) <= 0x2E)
        return message;
    return message + '.';
}
