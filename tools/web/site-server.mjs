// The built site served from this machine for headless chromium: every file
// below the site folder with its content type, on a free port of 127.0.0.1.
// The browser tests, the browser's screenshots and the bench load the game
// from it; install-packages puts it beside them in the driver folder.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';

const contentTypes = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.css': 'text/css',
  '.svg': 'image/svg+xml', '.png': 'image/png', '.webmanifest': 'application/manifest+json',
};

// What a web server sends compressed with gzip, as most do.
const compressed = new Set(['.html', '.js', '.wasm', '.css', '.svg', '.webmanifest', '.data']);

// Starts serving `site`; with `noStore` the browser is told to keep nothing,
// so each load downloads the whole game again; with `gzip` what a server
// would compress goes compressed to a browser that takes it. Resolves to the
// server and the address to load.
export async function serveSite(site, {noStore = false, gzip = false} = {}) {
  const zipped = new Map();
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    const file = path.join(site, name === '/' ? 'index.html' : name);
    if (!file.startsWith(site) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    const headers = {'Content-Type': contentTypes[path.extname(file)] || 'application/octet-stream'};
    if (noStore) {
      headers['Cache-Control'] = 'no-store';
    }
    if (gzip && compressed.has(path.extname(file)) && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
      if (!zipped.has(file)) {
        zipped.set(file, zlib.gzipSync(fs.readFileSync(file), {level: 9}));
      }
      headers['Content-Encoding'] = 'gzip';
      response.writeHead(200, headers);
      response.end(zipped.get(file));
      return;
    }
    response.writeHead(200, headers);
    fs.createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {server, base: `http://127.0.0.1:${server.address().port}`};
}
