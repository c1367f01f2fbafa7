// The core as the tests open it: the build of the preset web
// (build/web, or TESSARIN_WEB_BUILD), its .wasm handed to the loader as bytes.

import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { openCore } from '../../core/core.mjs';

export const sourceDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
export const buildDir = process.env.TESSARIN_WEB_BUILD ?? path.join(sourceDir, 'build/web');

export async function loadCore() {
    const loader = path.join(buildDir, 'tessarin-core.mjs');
    const { default: createModule } = await import(pathToFileURL(loader).href);
    return openCore(createModule, { wasmBinary: fs.readFileSync(path.join(buildDir, 'tessarin-core.wasm')) });
}
