// The estimate files that the core must answer as the desktop's
// "tessarin --report" does: the Windows tests' files (reports, faults, bad
// files), the bad files of the desktop's own file tests
// (tests/test_estimate_window.cpp, badFile), and files at the edges of the
// JSON that Qt reads for the desktop (every kind of syntax error, numbers,
// escapes, duplicate keys, key order, lengths in UTF-16 units).

import fs from 'node:fs';
import path from 'node:path';

import { sourceDir } from './core.mjs';

const utf8 = (text) => Buffer.from(text, 'utf8');
const estimate = (inputs) => utf8(`{"format": "tessarin-estimate", "version": 1, "inputs": {${inputs}}}`);
const root = (fields) => utf8(`{"format": "tessarin-estimate", ${fields}}`);

const windowsEstimates = path.join(sourceDir, 'tests/windows/estimates');

export function estimateFiles() {
    const files = fs.readdirSync(windowsEstimates).filter((name) => name.endsWith('.tessarin')).sort()
        .map((name) => ({ name, bytes: fs.readFileSync(path.join(windowsEstimates, name)) }));
    const add = (name, bytes) => files.push({ name: `${name}.tessarin`, bytes });

    // The desktop's bad files.
    add('bad-not-json', utf8('Длина 7, ширина 8'));
    add('bad-empty', Buffer.alloc(0));
    add('bad-cut-short', estimate('"Edit_b": "7"').subarray(0, -2));
    add('bad-not-utf8', Buffer.concat([utf8('{"format": "tessarin-estimate", "version": 1, "inputs": {"Edit_b": "'),
                                       Buffer.from([0xFF]), utf8('"}}')]));
    add('bad-json-array', utf8('[1, 2]'));
    add('bad-other-format', utf8('{"format": "other", "version": 1, "inputs": {}}'));
    add('bad-no-format', utf8('{"version": 1, "inputs": {}}'));
    add('bad-newer-version', root('"version": 2, "inputs": {}'));
    add('bad-version-as-text', root('"version": "1", "inputs": {}'));
    add('bad-no-inputs', root('"version": 1'));
    add('bad-unknown-field', root('"version": 1, "inputs": {}, "x": 1'));
    add('bad-unknown-input', estimate('"Edit_b": "7", "Edit_Length": "7"'));
    add('bad-unknown-input-control-characters', estimate('"Edit\\u0000b\\n": "7"'));
    add('bad-unknown-field-long-name', root(`"version": 1, "inputs": {}, "${'x'.repeat(100)}": 1`));
    add('bad-edit-as-number', estimate('"Edit_b": 7'));
    add('bad-count-as-number', estimate('"CSpinEdit_DoorCount": 2'));
    add('bad-check-box-as-text', estimate('"CheckBox_S": "true"'));
    add('bad-list-as-text', estimate('"ComboBox_Window": "2"'));
    add('bad-list-index-not-whole', estimate('"ComboBox_Window": 1.5'));
    add('bad-list-index-past-the-end', estimate('"ComboBox_Window": 7'));
    add('bad-list-index-negative', estimate('"ComboBox_Masonrymesh": -1'));
    add('bad-text-too-long', estimate(`"Edit_b": "${'7'.repeat(32768)}"`));
    add('bad-total-area-checked-with-no-doors', estimate('"CheckBox_DoorS": true, "CSpinEdit_DoorCount": "0"'));
    add('bad-total-area-checked-count-not-a-number', estimate('"CheckBox_FrontS": true, "CSpinEdit_FrontCount": "два"'));
    add('bad-over-1-mib', Buffer.concat([estimate('"Edit_b": "7"'), Buffer.alloc(1024 * 1024, ' ')]));
    // The fuzz corpus's good files that the tests above have not.
    add('odd-texts', estimate('"Edit_b": "1\\n2", "Edit_a": "\\t8\\r", "Edit_h": "3\\u0000"'));
    add('gables-total-area', estimate('"CheckBox_FrontS": true, "CSpinEdit_FrontCount": "2", "Edit_FrontS": "12,5"'));

    // Each of the JSON parser's errors, at its offset.
    add('json-unterminated-object', utf8('{"format": "tessarin-estimate", "version": 1 '));
    add('json-missing-name-separator', utf8('{"format" "tessarin-estimate"}'));
    add('json-unterminated-array', utf8('[1 '));
    add('json-missing-value-separator', utf8('[1 2]'));
    add('json-illegal-value', estimate('"Edit_b": ,'));
    add('json-illegal-literal', estimate('"CheckBox_S": ture'));
    add('json-literal-at-the-end', utf8('{"a": tru'));
    add('json-termination-by-number', utf8('{"version": 1'));
    add('json-number-without-exponent-digits', estimate('"ComboBox_Door": 1e'));
    add('json-number-sign-alone', estimate('"ComboBox_Door": -'));
    add('json-number-overflow', root('"version": 1e400'));
    add('json-number-underflow', root('"version": 1e-400'));
    add('json-bad-escape', estimate('"Edit_b": "\\u12"'));
    add('json-escape-at-the-end', utf8('{"a": "\\'));
    add('json-unterminated-string', utf8('{"format": "tessarin-est'));
    add('json-string-at-the-end', utf8('{"format": "tessarin-estimate"'));
    add('json-missing-object', estimate('"Edit_b": "7",'));
    add('json-missing-object-in-array', estimate('"Edit_b": [1,]'));
    add('json-too-deep', utf8('['.repeat(1100)));
    add('json-garbage-at-the-end', Buffer.concat([estimate(''), utf8(' x')]));
    add('json-truncated-utf8', Buffer.concat([utf8('{"format": "tessarin-estimate", "x": "'), Buffer.from([0xD0])]));
    add('json-encoded-surrogate', Buffer.concat([utf8('{"x": "'), Buffer.from([0xED, 0xA0, 0x80]), utf8('"}')]));
    add('json-overlong', Buffer.concat([utf8('{"x": "'), Buffer.from([0xC0, 0xAF]), utf8('"}')]));
    add('json-byte-order-mark-alone', Buffer.from([0xEF, 0xBB, 0xBF]));
    add('json-blanks-only', utf8(' \t\r\n'));
    add('json-escape-of-a-letter-beyond-ascii', estimate('"Edit_b": "\\й"'));

    // Good files at the edges of the format.
    add('byte-order-mark', Buffer.concat([Buffer.from([0xEF, 0xBB, 0xBF]), estimate('"Edit_b": "9"')]));
    add('blanks-everywhere', utf8('\r\n\t{ "inputs" :\t{ "Edit_a" : "6" } ,\r\n "version":1,"format":"tessarin-estimate"}\n\n'));
    add('numbers-that-are-whole', root('"version": 1.0e0, "inputs": {"ComboBox_Window": 2.000, "ComboBox_Door": -0, ' +
                                       '"ComboBox_Brick": 0.3e1, "ComboBox_WallThickness": 1.}'));
    add('number-fractions-without-leading-digits', estimate('"ComboBox_Door": .5e1'));
    add('number-denormal', estimate('"ComboBox_Door": 4.9e-324'));
    add('number-past-the-int-range', estimate('"ComboBox_Door": 2147483648'));
    add('number-far-past-the-list', estimate('"ComboBox_Door": 1e2'));
    add('version-zero', root('"version": 0, "inputs": {}'));
    add('version-huge', root('"version": 9007199254740993, "inputs": {}'));
    add('version-next-whole', root('"version": 2.0, "inputs": {}'));
    add('duplicate-keys-last-wins', estimate('"Edit_b": 7, "Edit_b": "12"'));
    add('duplicate-keys-last-is-bad', estimate('"Edit_b": "12", "Edit_b": 7'));
    add('escaped-names', estimate('"\\u0045dit_\\u0062": "9", "Edit\\u005fa": "1", "Edit_h": "\\/2\\"\\\\"'));
    add('texts-beyond-the-basic-plane', estimate('"Edit_b": "\\ud83d\\ude00", "Edit_a": "😀"'));
    add('text-with-a-lone-surrogate', estimate('"Edit_b": "\\ud800", "Edit_a": "\\udc00x"'));
    add('name-with-a-lone-surrogate', estimate('"\\ud800x": "1"'));
    add('long-name-cut-inside-a-pair', root(`"version": 1, "inputs": {}, "${'x'.repeat(79)}😀": 1`));
    add('long-name-of-letters', root(`"version": 1, "inputs": {}, "${'й'.repeat(81)}": 1`));
    add('name-with-raw-control-characters', estimate('"Edit\x01\x7f": "1"'));
    add('text-with-raw-control-characters', estimate('"Edit_b": "7\t\n", "Edit_a": "\x1f8"'));
    add('text-longest-in-utf16-units', estimate(`"Edit_b": "${'é'.repeat(32767)}"`));
    add('text-too-long-in-utf16-units', estimate(`"Edit_b": "${'😀'.repeat(16384)}"`));
    add('unknown-inputs-in-key-order', estimate('"Zeta": "1", "Beta": "1", "beta": "1"'));
    add('unknown-field-before-bad-inputs', root('"version": 1, "inputs": {"Edit_b": 7}, "extra": 1'));
    add('edit-as-null', estimate('"Edit_b": null'));
    add('nested-value', estimate('"ComboBox_Window": [1]'));
    add('checked-with-a-count-that-is-not-zero', estimate('"CheckBox_DoorS": true, "CSpinEdit_DoorCount": "-3"'));
    add('every-input', estimate('"Edit_b": "12.5", "Edit_a": "9,75", "Edit_h": "2.8", "CheckBox_S": false, ' +
        '"Edit_S": "0", "ComboBox_Brick": 4, "Edit_BrickLong": "510", "Edit_BrickWidth": "410", ' +
        '"Edit_BrickHeight": "255", "Edit_BrickWeight": "31", "Edit_BrickPrice": "250", ' +
        '"ComboBox_WallThickness": 4, "ComboBox_SolutionThickness": 5, "ComboBox_Masonrymesh": 0, ' +
        '"CSpinEdit_FrontCount": "1", "Edit_FrontWidth": "9.75", "Edit_FrontLong": "3", "CheckBox_FrontS": false, ' +
        '"Edit_FrontS": "0", "CSpinEdit_WindowCount": "9999", "ComboBox_Window": 6, "Edit_WindowWidth": "0.01", ' +
        '"Edit_WindowHeight": "0.01", "CheckBox_WindowS": false, "Edit_WindowS": "0", "CSpinEdit_DoorCount": "3", ' +
        '"ComboBox_Door": 3, "Edit_DoorWidth": "0.8", "Edit_DoorHeight": "2", "CheckBox_DoorS": true, ' +
        '"Edit_DoorS": "5.1"'));
    // A name that the message quotes as it is.
    files.push({ name: 'смета %2 %1.tessarin', bytes: estimate('"Edit_b": 7') });
    return files;
}
