// The page and the program's worker speak the messages page/messages.js lists: the worker's side,
// an emscripten library that cannot import that list, spells each type itself, so it is read here
// for the types it posts and those it takes, and the page's for those it handles.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { kToPage, kToWorker } from '../../toolkit/platform/web/page/messages.js';

// As session.mjs finds the project: Debian 12's node (18) has no import.meta.dirname.
const web = path.join(path.dirname(new URL(import.meta.url).pathname), '../../toolkit/platform/web');
const read = (file) => fs.readFileSync(path.join(web, file), 'utf8');
const found = (text, pattern) => [...text.matchAll(pattern)].map((match) => match[1]);
const distinct = (list) => [...new Set(list)].sort();
const sorted = (list) => Object.values(list).sort();

test('the worker posts every message listed for the page and takes every one listed for it', () => {
  const bridge = read('bridge.js');
  assert.deepEqual(distinct(found(bridge, /\btype: '([a-z-]+)'/g)), sorted(kToPage));
  // A reply is taken by the request that waits for it, the rest by the switch, 'shown' by both.
  const taken = [...found(bridge, /\bcase '([a-z-]+)':/g), ...found(bridge, /\breply\('([a-z-]+)'\)/g)];
  assert.deepEqual(distinct(taken), sorted(kToWorker));
});

test('the page handles every message listed for it', () => {
  assert.deepEqual(distinct(found(read('page/page.js'), /\bcase kToPage\.(\w+):/g)), Object.keys(kToPage).sort());
});
