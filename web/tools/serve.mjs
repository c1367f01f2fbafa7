// A static server for the web page on 127.0.0.1, for scripts/start web and
// the tests: files of one folder, with the types a browser needs (the
// .wasm as application/wasm, the modules as JavaScript), nothing else.
//   node web/tools/serve.mjs FOLDER [PORT]   prints the address, serves until Ctrl-C

import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.png': 'image/png',
    '.webmanifest': 'application/manifest+json',
    '.json': 'application/json',
    '.tessarin': 'application/octet-stream',
};

// root: the folder; port 0 takes a free one. Resolves to { url, close(),
// requests }: requests lists what was asked, { path, status }, in order.
export function serve(root, port = 0) {
    const base = path.resolve(root);
    const sockets = new Set();
    const requests = [];
    const server = http.createServer((request, response) => {
        const name = decodeURIComponent(new URL(request.url, 'http://host').pathname);
        response.on('finish', () => requests.push({ path: name, status: response.statusCode }));
        let file = path.join(base, name.endsWith('/') ? `${name}index.html` : name);
        if (!file.startsWith(base + path.sep))
            file = '';
        fs.readFile(file, (error, bytes) => {
            if (error) {
                response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' });
                response.end('not found');
                return;
            }
            // Asked again, an unchanged file is not sent again, as static
            // hosts do it.
            const tag = `"${crypto.createHash('sha256').update(bytes).digest('hex').slice(0, 16)}"`;
            const headers = { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream',
                              'Cache-Control': 'no-cache', ETag: tag };
            if (request.headers['if-none-match'] === tag) {
                response.writeHead(304, headers);
                response.end();
                return;
            }
            response.writeHead(200, headers);
            response.end(request.method === 'HEAD' ? undefined : bytes);
        });
    });
    server.on('connection', (socket) => {
        sockets.add(socket);
        socket.on('close', () => sockets.delete(socket));
    });
    return new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(port, '127.0.0.1', () => {
            resolve({
                url: `http://127.0.0.1:${server.address().port}/`,
                requests,
                close: () => new Promise((done) => {
                    for (const socket of sockets)
                        socket.destroy();
                    server.close(() => done());
                }),
            });
        });
    });
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
    const [root, port] = process.argv.slice(2);
    if (!root) {
        console.error('usage: node web/tools/serve.mjs FOLDER [PORT]');
        process.exit(2);
    }
    const { url } = await serve(root, Number(port ?? 0));
    console.log(`Tessarin web page: ${url}  (Ctrl-C stops it)`);
}
