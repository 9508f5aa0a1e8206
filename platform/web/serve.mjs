// Serves a folder of static files over HTTP, with the types browsers want for the game's files
// (application/wasm lets the browser compile the game while it downloads).
//
//   node platform/web/serve.mjs FOLDER [--port N] [--host ADDRESS]
//
// Prints "serving FOLDER at http://ADDRESS:PORT/" once listening (with --host 0.0.0.0, one line
// for localhost and for each of this machine's network addresses); port 0 picks a free one.
// Only files inside FOLDER are served; anything else is 404.
import { createServer } from 'node:http';
import { createReadStream, promises as fs } from 'node:fs';
import { networkInterfaces } from 'node:os';
import path from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
  '.svg': 'image/svg+xml',
  '.ttf': 'font/ttf',
};

export function serve(folder, { port = 0, host = '127.0.0.1' } = {}) {
  const root = path.resolve(folder);
  const server = createServer(async (request, response) => {
    try {
      const url = new URL(request.url, 'http://localhost');
      let file = path.resolve(root, '.' + decodeURIComponent(url.pathname));
      if (file !== root && !file.startsWith(root + path.sep)) throw new Error('outside');
      let stat = await fs.stat(file);
      if (stat.isDirectory()) {
        file = path.join(file, 'index.html');
        stat = await fs.stat(file);
      }
      response.writeHead(200, {
        'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
        'Content-Length': stat.size,
        // The service worker keeps the game; the server never lets an old copy stand in for it.
        'Cache-Control': 'no-cache',
      });
      if (request.method === 'HEAD') response.end();
      else createReadStream(file).pipe(response);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found\n');
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const args = process.argv.slice(2);
  const option = (name, fallback) => {
    const at = args.indexOf(name);
    if (at < 0) return fallback;
    const value = args[at + 1];
    args.splice(at, 2);
    return value;
  };
  const port = Number(option('--port', '8080'));
  const host = option('--host', '127.0.0.1');
  const folder = args[0];
  if (!folder || !Number.isInteger(port) || port < 0 || port > 65535) {
    console.error('usage: node platform/web/serve.mjs FOLDER [--port N] [--host ADDRESS]');
    process.exit(2);
  }
  const server = await serve(folder, { port, host });
  const { port: bound } = server.address();
  // On every address: name the ones a phone in the same network can reach.
  const hosts = host === '0.0.0.0'
    ? ['localhost', ...Object.values(networkInterfaces()).flat().filter((a) => a.family === 'IPv4' && !a.internal).map((a) => a.address)]
    : [host];
  for (const name of hosts) console.log(`serving ${path.resolve(folder)} at http://${name}:${bound}/`);
}
