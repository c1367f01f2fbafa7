// The address of a calculation: the inputs that differ from their start-up
// values in the page address's fragment (so that nothing reaches a
// server), as "v=1&Name=value&...": the format's version first, then each
// input by its control's name, as the estimate file names it (edits and
// counts as their text, check boxes as 1 or 0, lists as the item's index).
// A newer format, or anything this format does not allow, is refused.

export const shareVersion = 1;

export class ShareError extends Error {
    constructor(message) {
        super(message);
        this.name = 'ShareError';
    }
}

const encodeValue = (input, value) =>
    input.kind === 'Check' ? (value ? '1' : '0') : encodeURIComponent(String(value));

// table: the core's table of inputs; inputs: every input's value.
export function shareFragment(table, inputs) {
    const parts = [`v=${shareVersion}`];
    for (const input of table.inputs) {
        if (inputs[input.name] !== input.start)
            parts.push(`${input.name}=${encodeValue(input, inputs[input.name])}`);
    }
    return parts.join('&');
}

const damaged = (why) => new ShareError(`Ссылка на расчет повреждена: ${why}`);

// The fragment (without "#"): the inputs it gives, each input it does not
// name at its start-up value; or a ShareError.
export function readShareFragment(table, fragment) {
    const parts = fragment.split('&');
    const version = /^v=(\d{1,6})$/.exec(parts[0]);
    if (!version)
        throw damaged('нет версии формата');
    if (Number(version[1]) > shareVersion)
        throw new ShareError(`Ссылка на расчет сделана более новой версией Tessarin (формат ${Number(version[1])}), ` +
                             `эта страница читает формат ${shareVersion}`);
    if (Number(version[1]) !== shareVersion)
        throw damaged(`неизвестный формат ${version[1]}`);
    const byName = new Map(table.inputs.map((input) => [input.name, input]));
    const inputs = Object.fromEntries(table.inputs.map((input) => [input.name, input.start]));
    const seen = new Set();
    for (const part of parts.slice(1)) {
        const at = part.indexOf('=');
        const name = at < 0 ? part : part.slice(0, at);
        const input = byName.get(name);
        if (at < 0 || !input)
            throw damaged(`неизвестное поле "${name.slice(0, 40)}"`);
        if (seen.has(name))
            throw damaged(`поле "${name}" дважды`);
        seen.add(name);
        let text;
        try {
            text = decodeURIComponent(part.slice(at + 1));
        } catch {
            throw damaged(`значение поля "${name}" искажено`);
        }
        switch (input.kind) {
        case 'Check':
            if (text !== '0' && text !== '1')
                throw damaged(`флажок "${name}" должен быть 0 или 1`);
            inputs[name] = text === '1';
            break;
        case 'List':
            if (!/^\d{1,4}$/.test(text) || Number(text) >= input.items.length)
                throw damaged(`в списке "${name}" нет пункта ${text.slice(0, 12)}`);
            inputs[name] = Number(text);
            break;
        default:
            if (text.length > table.maxTextLength)
                throw damaged(`текст поля "${name}" длиннее ${table.maxTextLength} знаков`);
            inputs[name] = text;
        }
    }
    return inputs;
}
