// Debian's Chromium driven by playwright-core, as the browser tests, the README's screenshot and
// the web figures use it, and what they all need to know of a page in it. Here, beside the tests'
// node modules, since node finds playwright-core only for a file inside tests/web: the scripts and
// the bench reach it through this file.

import fs from 'node:fs';
import path from 'node:path';

import { chromium } from 'playwright-core';

// The Chromium CHROMIUM names, or the one on PATH.
export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const folder of (process.env.PATH || '').split(':')) {
    const candidate = path.join(folder, 'chromium');
    if (fs.existsSync(candidate)) return candidate;
  }
  throw new Error('no chromium on PATH (scripts/install-deps web installs it)');
}

export function launchBrowser() {
  return chromium.launch({
    executablePath: chromiumPath(),
    // This machine's network is closed: no background connections to be refused.
    args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update', '--no-first-run', '--disable-sync'],
  });
}

// How far screen rows lie below the page's, by the browser's own window and bars: moves the
// pointer to the page's top-right corner (x) to read it off a pointer event, listened for before
// the pointer moves, since a move that came first would be missed and the wait never end.
export async function screenOffset(page, x) {
  // Listening before the pointer moves: a move the page handled first would leave it waiting.
  const seen = await page.evaluateHandle(() => ({
    offset: new Promise((resolve) => {
      addEventListener('pointermove', (e) => resolve(e.screenY - e.clientY), { once: true });
    }),
  }));
  await page.mouse.move(x, 5);
  return seen.evaluate(({ offset }) => offset);
}

// Polls `condition()` until it holds; fails with `what` after `timeout` ms.
export async function waitUntil(condition, what, timeout = 15000) {
  const until = Date.now() + timeout;
  while (!(await condition())) {
    if (Date.now() > until) throw new Error(`${what} within ${timeout} ms`);
    await new Promise((resolve) => setTimeout(resolve, 25));
  }
}

// Opens `url`, a program's page, and waits until the program has shown its window: Start has the
// focus. The page's errors from then on are gathered in the list returned.
export async function openProgramPage(page, url, what) {
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(url);
  await waitUntil(
    () => page.evaluate(() => document.activeElement?.classList.contains('control')),
    `${what}: the program showed no window`,
    30000
  );
  return errors;
}
