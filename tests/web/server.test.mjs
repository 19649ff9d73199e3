// The page's server serves its folder's own files and nothing else.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import { fileFor, servePage } from '../../tools/web-server/serve.mjs';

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
    ['/folder', null],               // a folder, and no listing of it
    ['/folder/', null],
    ['/missing', null],
    ['/.hidden', null],
    ['/../' + path.basename(outside) + '/secret', null],
    ['/%2e%2e/' + path.basename(outside) + '/secret', null],
    ['/link', null],                 // a link leading out of the folder
    ['/%E0%A4%A', null],             // not a valid escape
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
