// Makes the web page's static site: the page's files, the core, the
// program's version and site link (about.mjs), the icons in the sizes a
// phone's home screen asks for, the manifest, and the service worker with
// the list of files to keep and a cache name that changes with any of them.
//   node build_site.mjs --page DIR --core BUILD_DIR --core-module core.mjs --icon PNG
//                       --version V --site-address URL --site-query QUERY --out DIR

import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

import { readPng, scaled, writePng } from './png.mjs';

const options = {};
for (let i = 2; i < process.argv.length; i += 2)
    options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
for (const name of ['page', 'core', 'core-module', 'icon', 'version', 'site-address', 'site-query', 'out']) {
    if (options[name] === undefined)
        throw new Error(`build_site: --${name} is missing`);
}

const out = options.out;
fs.rmSync(out, { recursive: true, force: true });
fs.mkdirSync(out, { recursive: true });
const write = (name, bytes) => fs.writeFileSync(path.join(out, name), bytes);

for (const name of fs.readdirSync(options.page)) {
    if (name !== 'sw.js')
        fs.copyFileSync(path.join(options.page, name), path.join(out, name));
}
for (const name of ['tessarin-core.mjs', 'tessarin-core.wasm'])
    fs.copyFileSync(path.join(options.core, name), path.join(out, name));
fs.copyFileSync(options['core-module'], path.join(out, 'core.mjs'));

// The site link as the window's (its host as the caption), the query
// naming the web page.
const siteAddress = options['site-address'];
const about = {
    version: options.version,
    siteAddress,
    siteCaption: siteAddress.replace(/^[a-z]+:\/\//, ''),
    siteLink: siteAddress + options['site-query'] + options.version,
};
write('about.mjs', `// Written by web/page/tools/build_site.mjs from the build's settings.\n` +
                   `export const about = ${JSON.stringify(about, null, 4)};\n`);

const icon = readPng(fs.readFileSync(options.icon));
const iconSizes = [48, 192, 512];
for (const size of iconSizes)
    write(`icon-${size}.png`, writePng(size === icon.width ? icon : scaled(icon, size)));

write('manifest.webmanifest', JSON.stringify({
    name: 'Tessarin: расчет стен из арболитовых блоков',
    short_name: 'Tessarin',
    description: 'Расчет блоков, раствора, сетки и веса стен из арболитовых блоков',
    lang: 'ru',
    dir: 'ltr',
    start_url: './',
    scope: './',
    display: 'standalone',
    background_color: '#f0f0f0',
    theme_color: '#8a6a3a',
    icons: iconSizes.map((size) => ({ src: `icon-${size}.png`, sizes: `${size}x${size}`, type: 'image/png' })),
}, null, 2) + '\n');

// Every file of the site but the worker itself, and a name for their cache
// that any change of any of them changes.
const files = fs.readdirSync(out).sort();
const hash = crypto.createHash('sha256');
for (const name of files)
    hash.update(name).update('\0').update(fs.readFileSync(path.join(out, name))).update('\0');
const cacheName = `tessarin-${options.version}-${hash.digest('hex').slice(0, 16)}`;
const worker = fs.readFileSync(path.join(options.page, 'sw.js'), 'utf8')
    .replace("'@CACHE_NAME@'", JSON.stringify(cacheName))
    .replace("['@FILES@']", JSON.stringify(['./', ...files]));
if (worker.includes('@CACHE_NAME@') || worker.includes('@FILES@'))
    throw new Error('build_site: sw.js has no place for the cache name or the files');
write('sw.js', worker);
console.log(`build_site: ${files.length + 1} files in ${out}, cache ${cacheName}`);
