// Just enough PNG for the page's icons: reads a non-interlaced 8-bit-or-less
// image (palette, grey or RGB, with or without alpha) into RGBA, scales it
// by nearest neighbour (the icon is drawn in pixels, which smoothing would
// blur) and writes RGBA back. Node's zlib does the compression.

import zlib from 'node:zlib';

const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

function chunks(bytes) {
    if (!bytes.subarray(0, 8).equals(signature))
        throw new Error('not a PNG');
    const found = [];
    for (let at = 8; at < bytes.length;) {
        const length = bytes.readUInt32BE(at);
        found.push({ type: bytes.toString('latin1', at + 4, at + 8), data: bytes.subarray(at + 8, at + 8 + length) });
        at += 12 + length;
    }
    return found;
}

export function readPng(bytes) {
    const all = chunks(bytes);
    const header = all.find((chunk) => chunk.type === 'IHDR').data;
    const width = header.readUInt32BE(0), height = header.readUInt32BE(4);
    const depth = header[8], colour = header[9], interlace = header[12];
    if (depth > 8 || interlace !== 0)
        throw new Error(`PNG of depth ${depth}, interlace ${interlace}: not read here`);
    const channels = { 0: 1, 2: 3, 3: 1, 4: 2, 6: 4 }[colour];
    const palette = all.find((chunk) => chunk.type === 'PLTE')?.data;
    const alpha = all.find((chunk) => chunk.type === 'tRNS')?.data;
    const raw = zlib.inflateSync(Buffer.concat(all.filter((chunk) => chunk.type === 'IDAT').map((chunk) => chunk.data)));
    const stride = Math.ceil((width * channels * depth) / 8);
    const step = Math.max(1, (channels * depth) / 8);
    const rows = [];
    let previous = Buffer.alloc(stride);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        const row = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
        for (let x = 0; x < stride; ++x) {
            const left = x >= step ? row[x - step] : 0, up = previous[x], corner = x >= step ? previous[x - step] : 0;
            let add = 0;
            if (filter === 1) add = left;
            else if (filter === 2) add = up;
            else if (filter === 3) add = (left + up) >> 1;
            else if (filter === 4) {
                const p = left + up - corner, pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - corner);
                add = pa <= pb && pa <= pc ? left : pb <= pc ? up : corner;
            }
            row[x] = (row[x] + add) & 0xff;
        }
        rows.push(row);
        previous = row;
    }
    const sample = (row, index) => {
        const bit = index * depth;
        return (row[bit >> 3] >> (8 - depth - (bit & 7))) & ((1 << depth) - 1);
    };
    const rgba = Buffer.alloc(width * height * 4);
    const scale = 255 / ((1 << depth) - 1);
    for (let y = 0; y < height; ++y) {
        for (let x = 0; x < width; ++x) {
            const values = Array.from({ length: channels }, (_, c) => sample(rows[y], x * channels + c));
            let pixel;
            if (colour === 3) {
                const i = values[0];
                pixel = [palette[i * 3], palette[i * 3 + 1], palette[i * 3 + 2], alpha && i < alpha.length ? alpha[i] : 255];
            } else {
                const v = values.map((value) => Math.round(value * scale));
                pixel = colour === 0 ? [v[0], v[0], v[0], 255] : colour === 4 ? [v[0], v[0], v[0], v[1]]
                      : colour === 2 ? [v[0], v[1], v[2], 255] : v;
            }
            rgba.set(pixel, (y * width + x) * 4);
        }
    }
    return { width, height, rgba };
}

export function scaled(image, size) {
    const rgba = Buffer.alloc(size * size * 4);
    for (let y = 0; y < size; ++y) {
        for (let x = 0; x < size; ++x) {
            const from = (Math.floor((y * image.height) / size) * image.width + Math.floor((x * image.width) / size)) * 4;
            image.rgba.copy(rgba, (y * size + x) * 4, from, from + 4);
        }
    }
    return { width: size, height: size, rgba };
}

const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; ++k)
        c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
});
function crc32(bytes) {
    let c = 0xffffffff;
    for (const byte of bytes)
        c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
    const out = Buffer.alloc(12 + data.length);
    out.writeUInt32BE(data.length, 0);
    out.write(type, 4, 'latin1');
    data.copy(out, 8);
    out.writeUInt32BE(crc32(out.subarray(4, 8 + data.length)), 8 + data.length);
    return out;
}

export function writePng(image) {
    const header = Buffer.alloc(13);
    header.writeUInt32BE(image.width, 0);
    header.writeUInt32BE(image.height, 4);
    header.set([8, 6, 0, 0, 0], 8);
    const raw = Buffer.alloc(image.height * (image.width * 4 + 1));
    for (let y = 0; y < image.height; ++y)
        image.rgba.copy(raw, y * (image.width * 4 + 1) + 1, y * image.width * 4, (y + 1) * image.width * 4);
    return Buffer.concat([signature, chunk('IHDR', header), chunk('IDAT', zlib.deflateSync(raw, { level: 9 })),
                          chunk('IEND', Buffer.alloc(0))]);
}
