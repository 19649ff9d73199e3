// A program that cannot start: the status line says what happened and what to do, for each way a
// start fails that the page can tell apart.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import { servePage } from '../../tools/web-server/serve.mjs';
import { waitUntil } from './browser.mjs';
import { kTestTimeout, launchBrowser, site, suiteBrowser } from './session.mjs';

const kProgram = 'vorlenta5';
const suite = suiteBrowser(launchBrowser);

// The built page's folder less `missing`, served.
async function serveWithout(missing) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'vorlenta-start-'));
  for (const file of fs.readdirSync(site)) {
    if (file !== missing) fs.copyFileSync(path.join(site, file), path.join(folder, file));
  }
  const server = await servePage(folder);
  return { url: `http://127.0.0.1:${server.address().port}/`, folder, server };
}

async function statusOnceSaid(page) {
  const status = page.locator('#status');
  await waitUntil(async () => (await status.textContent()) !== '', 'the status line said nothing');
  return status.textContent();
}

// What the page's texts say for `key` called with `args`, read from the page's own texts.js.
function pageText(page, key, ...args) {
  return page.evaluate(
    async ({ key: name, args: values }) => {
      const { kTexts } = await import('./texts.js');
      return kTexts[name](...values);
    },
    { key, args }
  );
}

// Every case's `expected(page)` gives the status line's text; `route` changes what the page is
// served, as a server of another configuration would.
const kServedCases = [
  {
    name: 'a missing .wasm',
    missing: `${kProgram}.wasm`,
    expected: async (page) =>
      pageText(page, 'programFailed', kProgram, await pageText(page, 'fileMissing', `${kProgram}.wasm`, 404)),
  },
  {
    name: 'a missing worker script',
    missing: `${kProgram}.js`,
    expected: async (page) =>
      pageText(page, 'programFailed', kProgram, await pageText(page, 'fileMissing', `${kProgram}.js`, 404)),
  },
  {
    name: 'a policy that forbids WebAssembly',
    // What a server that names only its own origin sends: scripts, but no WebAssembly compiled.
    route: async (route) => {
      const response = await route.fetch();
      const headers = { ...response.headers(), 'content-security-policy': "default-src 'self'" };
      await route.fulfill({ response, headers });
    },
    expected: async (page) =>
      pageText(
        page,
        'programFailed',
        kProgram,
        await page.evaluate(async () => (await import('./texts.js')).kTexts.wasmForbidden)
      ),
  },
];

// The program's page, served without `missing` and through `route` (a pattern and its handler)
// where given, to `look`.
async function openServed({ missing = null, route = null }, look) {
  const served = await serveWithout(missing);
  const context = await suite.browser.newContext();
  try {
    if (route) await context.route(...route);
    const page = await context.newPage();
    await page.goto(`${served.url}${kProgram}.html`);
    await look(page);
  } finally {
    await context.close();
    served.server.closeAllConnections();
    await new Promise((resolve) => served.server.close(resolve));
    fs.rmSync(served.folder, { recursive: true, force: true });
  }
}

for (const { name, missing, route, expected } of kServedCases) {
  test(`${name}: the status line says why the program did not start`, { timeout: kTestTimeout }, () =>
    openServed({ missing, route: route && ['**/*', route] }, async (page) => {
      const said = await statusOnceSaid(page);
      assert.equal(said, await expected(page));
      assert.equal(await page.locator('.form').count(), 0, 'a window showed');
    })
  );
}

// As a worker of another edition of the page would: the page says it failed the program, whose
// window shows all the same.
test('a message the page cannot serve is said on the status line', { timeout: kTestTimeout }, () => {
  const unheardOf = async (route) => {
    const response = await route.fetch();
    await route.fulfill({ response, body: "postMessage({ type: 'unheard-of' });\n" + (await response.text()) });
  };
  return openServed({ route: [`**/${kProgram}.js`, unheardOf] }, async (page) => {
    const said = await statusOnceSaid(page);
    assert.equal(said, await pageText(page, 'pageFailed', kProgram, 'the program sent unheard-of'));
    await page.locator('.form .control').waitFor();
  });
});

test('a page opened from the disk says it must be served', { timeout: kTestTimeout }, async () => {
  const page = await suite.browser.newPage();
  try {
    await page.goto(`file://${path.join(site, kProgram + '.html')}`);
    const said = await statusOnceSaid(page);
    const written = await page.locator('#status').getAttribute('data-opened-from-disk');
    assert.equal(said, written.replace(/\s+/g, ' '));
    assert.match(said, /serveur/);
  } finally {
    await page.close();
  }
});
