// A static server for the web edition's page folder, for trying the page on this machine and for
// its browser tests: bound to 127.0.0.1 only, it serves the folder's own files and nothing else
// (no listing, nothing outside it, no hidden files), GET and HEAD alone, each with its MIME type,
// WebAssembly's included, which browsers require to compile it as it arrives. Every file carries
// its validators (an ETag made from its bytes, and Last-Modified), and a request that holds them
// is answered 304 while the file is unchanged: the page, which reads its photograph on every pass,
// asks each time, but downloads it again only once it was replaced.
//
//   node tools/web-server/serve.mjs FOLDER [--port N]     (N = 0, the default, takes a free port)

import crypto from 'node:crypto';
import fs from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.bmp': 'image/bmp',
  '.png': 'image/png',
  '.ttf': 'font/ttf',
  '.txt': 'text/plain; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
};

// The file a request names inside `root` (a real path), or null when it names none: outside the
// folder, through a link leading out of it, a hidden name, or anything but a regular file.
export async function fileFor(root, requestPath) {
  let relative;
  try {
    relative = decodeURIComponent(requestPath);
  } catch {
    return null;
  }
  if (relative.endsWith('/')) relative += 'index.html';
  const parts = relative.split('/').filter((part) => part !== '');
  if (parts.some((part) => part.startsWith('.') || part.includes('\\') || part.includes('\0'))) {
    return null;
  }
  try {
    const real = await fs.realpath(path.join(root, ...parts));
    if (!real.startsWith(root + path.sep)) return null;
    const stat = await fs.stat(real);
    return stat.isFile() ? real : null;
  } catch {
    return null;
  }
}

// A strong validator: made from the bytes themselves, it changes with any change of them, even one
// made within the second that Last-Modified counts in.
export function etagOf(bytes) {
  return '"' + crypto.createHash('sha256').update(bytes).digest('base64url').slice(0, 32) + '"';
}

// Whether a GET or HEAD holding these conditions may be answered 304. If-None-Match, when sent,
// decides alone, compared weakly as HTTP asks of it; If-Modified-Since, to the second, only without it.
export function notModified(headers, etag, modified) {
  const tags = headers['if-none-match'];
  if (tags !== undefined) {
    const opaque = (tag) => tag.trim().replace(/^W\//, '');
    return tags.trim() === '*' || tags.split(',').some((tag) => opaque(tag) === opaque(etag));
  }
  const since = Date.parse(headers['if-modified-since'] ?? '');
  return Number.isFinite(since) && Math.floor(modified.getTime() / 1000) * 1000 <= since;
}

// What the page needs and no more: its own scripts, workers, face, manifest and files,
// WebAssembly compiled from them, and the program's canvas and icon as data and blob images. The
// README's hosting part gives the same.
export const kContentSecurityPolicy =
  "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; " +
  "worker-src 'self'; connect-src 'self'; style-src 'self'; font-src 'self'; manifest-src 'self'; " +
  "img-src 'self' data: blob:";

// Serves `folder` on 127.0.0.1; resolves to the server once it listens.
export async function servePage(folder, port = 0) {
  const root = await fs.realpath(folder);
  const server = http.createServer(async (request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { Allow: 'GET, HEAD' }).end();
      return;
    }
    const file = await fileFor(root, new URL(request.url, 'http://localhost').pathname);
    if (!file) {
      response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('Not found\n');
      return;
    }
    let body;
    let modified;
    try {
      // One open file for the bytes and their date, so that both are of the same version.
      const handle = await fs.open(file);
      try {
        modified = (await handle.stat()).mtime;
        body = await handle.readFile();
      } finally {
        await handle.close();
      }
    } catch {
      // Not kept either: WebKit would answer the next pass's request with a 404 it kept.
      response.writeHead(404, { 'Cache-Control': 'no-cache' }).end();
      return;
    }
    const validators = {
      ETag: etagOf(body),
      'Last-Modified': modified.toUTCString(),
      // The photograph may be replaced between passes: ask again every time.
      'Cache-Control': 'no-cache',
      'X-Content-Type-Options': 'nosniff',
    };
    if (notModified(request.headers, validators.ETag, modified)) {
      response.writeHead(304, validators).end();
      return;
    }
    response.writeHead(200, {
      'Content-Type': kTypes[path.extname(file).toLowerCase()] || 'application/octet-stream',
      'Content-Length': body.length,
      ...validators,
      'Content-Security-Policy': kContentSecurityPolicy,
    });
    response.end(request.method === 'HEAD' ? undefined : body);
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', resolve);
  });
  return server;
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const args = process.argv.slice(2);
  const portAt = args.indexOf('--port');
  const port = portAt >= 0 ? Number(args.splice(portAt, 2)[1]) : 0;
  if (args.length !== 1 || !Number.isInteger(port)) {
    console.error('usage: node tools/web-server/serve.mjs FOLDER [--port N]');
    process.exit(2);
  }
  try {
    const server = await servePage(args[0], port);
    console.log(`serving ${args[0]} at http://127.0.0.1:${server.address().port}/`);
  } catch (error) {
    console.error(`serve.mjs: cannot serve ${args[0]}: ${error.message}`);
    process.exit(1);
  }
}
