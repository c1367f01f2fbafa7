// What the web page's core costs: the sizes of tessarin-core.wasm and its
// loader (raw and gzipped, as a server would send them), the time to
// instantiate it, and the time of one calculation (the median of many),
// under this Node.
//   node web/tools/measure.mjs [BUILD_FOLDER]

import fs from 'node:fs';
import path from 'node:path';
import { performance } from 'node:perf_hooks';
import { pathToFileURL } from 'node:url';
import zlib from 'node:zlib';

import { openCore } from '../core/core.mjs';
import { buildDir as defaultBuildDir } from '../test/support/core.mjs';

const buildDir = process.argv[2] ?? defaultBuildDir;
const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
for (const name of ['tessarin-core.wasm', 'tessarin-core.mjs']) {
    const bytes = fs.readFileSync(path.join(buildDir, name));
    const gzipped = zlib.gzipSync(bytes, { level: 9 }).length;
    console.log(`${name}: ${kib(bytes.length)} (${bytes.length} bytes), gzipped ${kib(gzipped)} (${gzipped} bytes)`);
}

const median = (times) => times.sort((a, b) => a - b)[Math.floor(times.length / 2)];
const timed = (runs, body) => {
    const times = [];
    for (let i = 0; i < runs; ++i) {
        const start = performance.now();
        body();
        times.push(performance.now() - start);
    }
    return median(times);
};

let start = performance.now();
const { default: createModule } = await import(pathToFileURL(path.join(buildDir, 'tessarin-core.mjs')).href);
const core = await openCore(createModule, { wasmBinary: fs.readFileSync(path.join(buildDir, 'tessarin-core.wasm')) });
console.log(`loading and instantiating: ${(performance.now() - start).toFixed(1)} ms`);

start = performance.now();
core.calculate({});
console.log(`first calculation: ${(performance.now() - start).toFixed(3)} ms`);
const openings = { CSpinEdit_FrontCount: '2', Edit_FrontWidth: '8', Edit_FrontLong: '2,5', CSpinEdit_WindowCount: '6',
                   Edit_WindowWidth: '1.2', Edit_WindowHeight: '1.4', CSpinEdit_DoorCount: '2', Edit_DoorWidth: '0.9',
                   Edit_DoorHeight: '2.1' };
const runs = 2000;
console.log(`one calculation, start-up inputs (median of ${runs}): ${timed(runs, () => core.calculate({})).toFixed(3)} ms`);
console.log(`one calculation with openings (median of ${runs}): ${timed(runs, () => core.calculate(openings)).toFixed(3)} ms`);
console.log(`the enabling rules (median of ${runs}): ${timed(runs, () => core.rules(openings)).toFixed(3)} ms`);
const saved = Buffer.from(core.writeEstimate(openings));
console.log(`reading a saved estimate (median of ${runs}): ` +
            `${timed(runs, () => core.readEstimate(saved, 'estimate.tessarin')).toFixed(3)} ms`);
