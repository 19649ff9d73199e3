// The page's server serves its folder's own files and nothing else.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import { etagOf, fileFor, servePage } from '../../tools/web-server/serve.mjs';

test('a request names a file of the folder, or nothing', async () => {
  const outside = fs.mkdtempSync(path.join(os.tmpdir(), 'vorlenta-outside-'));
  const root = fs.realpathSync(fs.mkdtempSync(path.join(os.tmpdir(), 'vorlenta-page-')));
  fs.writeFileSync(path.join(root, 'index.html'), 'index');
  fs.writeFileSync(path.join(root, 'vorlenta5.wasm'), 'wasm');
  fs.writeFileSync(path.join(root, '.hidden'), 'hidden');
  fs.mkdirSync(path.join(root, 'folder'));
  fs.writeFileSync(path.join(outside, 'secret'), 'secret');
  fs.symlinkSync(path.join(outside, 'secret'), path.join(root, 'link'));
  const cases = [
    ['/', 'index.html'],
    ['/vorlenta5.wasm', 'vorlenta5.wasm'],
    ['/folder', null], // a folder, and no listing of it
    ['/folder/', null],
    ['/missing', null],
    ['/.hidden', null],
    ['/../' + path.basename(outside) + '/secret', null],
    ['/%2e%2e/' + path.basename(outside) + '/secret', null],
    ['/link', null], // a link leading out of the folder
    ['/%E0%A4%A', null], // not a valid escape
  ];
  for (const [request, expected] of cases) {
    assert.equal(await fileFor(root, request), expected && path.join(root, expected), request);
  }

  const server = await servePage(root);
  const { address, port } = server.address();
  assert.equal(address, '127.0.0.1');
  const wasm = await fetch(`http://127.0.0.1:${port}/vorlenta5.wasm`);
  assert.equal(wasm.headers.get('content-type'), 'application/wasm');
  assert.equal((await fetch(`http://127.0.0.1:${port}/folder/`)).status, 404);
  assert.equal((await fetch(`http://127.0.0.1:${port}/`, { method: 'POST' })).status, 405);
  await new Promise((resolve) => server.close(resolve));
  fs.rmSync(root, { recursive: true });
  fs.rmSync(outside, { recursive: true });
});

// The page reads its photograph on every pass: the server answers 304 while the file is unchanged,
// and the new bytes as soon as it is replaced, even within the same second.
test('a file is answered 304 while unchanged, and again in full once replaced', async () => {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'vorlenta-page-'));
  const photograph = path.join(root, 'Quarvelinoth.bmp');
  fs.writeFileSync(photograph, 'first');
  const modified = new Date('2026-03-01T10:20:30Z');
  fs.utimesSync(photograph, modified, modified);
  const server = await servePage(root);
  const url = `http://127.0.0.1:${server.address().port}/Quarvelinoth.bmp`;
  try {
    const first = await fetch(url);
    assert.equal(first.status, 200);
    assert.equal(await first.text(), 'first');
    const etag = first.headers.get('etag');
    assert.equal(etag, etagOf(Buffer.from('first')));
    assert.equal(first.headers.get('last-modified'), 'Sun, 01 Mar 2026 10:20:30 GMT');
    assert.equal(first.headers.get('cache-control'), 'no-cache');

    const cases = [
      // [conditions, method, status]
      [{ 'If-None-Match': etag }, 'GET', 304],
      [{ 'If-None-Match': etag }, 'HEAD', 304],
      [{ 'If-None-Match': `W/${etag}` }, 'GET', 304],
      [{ 'If-None-Match': `"other", ${etag}` }, 'GET', 304],
      [{ 'If-None-Match': '*' }, 'GET', 304],
      [{ 'If-None-Match': '"other"' }, 'GET', 200],
      [{ 'If-Modified-Since': 'Sun, 01 Mar 2026 10:20:30 GMT' }, 'GET', 304],
      [{ 'If-Modified-Since': 'Sun, 01 Mar 2026 11:00:00 GMT' }, 'GET', 304],
      [{ 'If-Modified-Since': 'Sun, 01 Mar 2026 10:20:29 GMT' }, 'GET', 200],
      [{ 'If-Modified-Since': 'not a date' }, 'GET', 200],
      // If-None-Match decides alone when both are sent.
      [{ 'If-None-Match': '"other"', 'If-Modified-Since': 'Sun, 01 Mar 2026 11:00:00 GMT' }, 'GET', 200],
      [{ 'If-None-Match': etag, 'If-Modified-Since': 'Sun, 01 Mar 2026 10:00:00 GMT' }, 'GET', 304],
    ];
    for (const [headers, method, status] of cases) {
      const response = await fetch(url, { method, headers });
      const what = `${method} ${JSON.stringify(headers)}`;
      assert.equal(response.status, status, what);
      assert.equal(response.headers.get('etag'), etag, what);
      assert.equal(response.headers.get('cache-control'), 'no-cache', what);
      assert.equal(await response.text(), status === 200 && method === 'GET' ? 'first' : '', what);
    }

    // Replaced with bytes of the same length and the same date: only the ETag can tell.
    fs.writeFileSync(photograph, 'other');
    fs.utimesSync(photograph, modified, modified);
    const replaced = await fetch(url, { headers: { 'If-None-Match': etag } });
    assert.equal(replaced.status, 200);
    assert.equal(await replaced.text(), 'other');
    assert.notEqual(replaced.headers.get('etag'), etag);
  } finally {
    await new Promise((resolve) => server.close(resolve));
    fs.rmSync(root, { recursive: true });
  }
});
