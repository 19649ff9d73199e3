// One program's page in a browser engine, for a test: a working folder of its own (a copy of the
// built page with the photograph the test asks for), served on 127.0.0.1, and what the tests do to
// the page and read off it, the same in every engine (engines.mjs).

import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { servePage } from '../../tools/web-server/serve.mjs';
import { launchBrowser as launch, waitUntil } from './browser.mjs';
import { chromiumEngine, engineUnderTest, isEngine, launchEngine } from './engines.mjs';
import { decodePng } from './png.mjs';

export const kPhotoFileName = 'Quarvelinoth.bmp';
const kServiceWorker = 'service_worker.js';
export const kCaption = 'Montage graphique multicoloré avec une photographie de base';

export function required(variable) {
  const value = process.env[variable];
  if (!value) throw new Error(`${variable} is not set: run the tests through ctest`);
  return value;
}

// The built page's folder, and where a failing test leaves the screenshot it judged.
export const site = required('VORLENTA_WEB_SITE');
export const sourceDir = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
const evidenceDir = process.env.VORLENTA_WEB_EVIDENCE || path.join(site, '..', 'e2e-evidence');

// Far past what a test takes: a test that hangs fails, and its log says where it stood.
export const kTestTimeout = 120000;

// The sessions open: those a failed test left are closed with the browser, so that the test
// program ends.
const open = new Set();

// Playwright's Chromium, for a test that reads what only it tells (its DevTools protocol).
export const launchBrowser = launch;

// The engine this test program runs in (its ctest test says which), and a test of it: one that
// fails names the engine, and leaves the screenshot of every page it had open.
export const engine = engineUnderTest();
export async function launchEngineUnderTest() {
  const browser = await launchEngine(engine);
  // In the test's log, beside what it saw.
  console.log(`browser: ${browser.version}`);
  return browser;
}

export function pageTest(name, body) {
  test(`${name} (${engine})`, { timeout: kTestTimeout }, async () => {
    try {
      await body();
    } catch (error) {
      for (const session of open) {
        await session.leaveEvidence(error);
        // A browser that has gone away must not hide the failure that counts.
        await session.close({ failed: true }).catch((closeError) => {
          error.message += `\n(${engine}: the page did not close: ${closeError.message})`;
        });
      }
      throw error;
    }
  });
}

export async function closeBrowser(browser) {
  for (const session of open) await session.close({ failed: true });
  await browser.close();
}

// The browser a suite's tests share, launched by `launchIt` before the first and closed after the
// last: `suite.browser`.
export function suiteBrowser(launchIt) {
  const suite = { browser: null };
  before(async () => {
    suite.browser = await launchIt();
  });
  after(() => closeBrowser(suite.browser));
  return suite;
}

// The browser's window the tests see the page in, unless a test names a device.
const kViewport = { width: 1300, height: 1000 };

export class ProgramPage {
  // browser: an engine (launchEngine), or Playwright's Chromium (launchBrowser).
  // photograph: 'sample', 'missing', or the bytes to serve under the photograph's name.
  // device: in Chromium, a screen of another size or kind (viewport, deviceScaleFactor, isMobile,
  // hasTouch). pageOptions: in Chromium, Playwright's options of a new page beside its viewport.
  // serviceWorker: false serves the page without its service worker, which answers a request the
  // network failed with the copy it kept.
  static async open(browser, program, { photograph = 'sample', device = {}, pageOptions = {}, serviceWorker = true } = {}) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'vorlenta-web-'));
    const left = [kPhotoFileName, ...(serviceWorker ? [] : [kServiceWorker])];
    for (const file of fs.readdirSync(site)) {
      if (!left.includes(file)) fs.copyFileSync(path.join(site, file), path.join(folder, file));
    }
    if (photograph === 'sample') {
      fs.copyFileSync(path.join(site, kPhotoFileName), path.join(folder, kPhotoFileName));
    } else if (photograph !== 'missing') {
      fs.writeFileSync(path.join(folder, kPhotoFileName), photograph);
    }
    const server = await servePage(folder);
    const browserEngine = isEngine(browser) ? browser : chromiumEngine(browser);
    const options = { viewport: kViewport, ...device, ...pageOptions };
    const driven = await browserEngine.newPage(options);
    const session = new ProgramPage(browserEngine, program, folder, server, driven, options.viewport);
    open.add(session);
    await driven.goto(session.url(`${program}.html`));
    await session.waitFor(() => document.activeElement?.classList.contains('control'), 'no window shown');
    await session.measureScreenOffset();
    return session;
  }

  constructor(browserEngine, program, folder, server, driven, viewport) {
    this.engine = browserEngine.name;
    // Whether a screenshot shows a run as it goes, or only once it has ended.
    this.shootsRuns = browserEngine.shootsRuns;
    this.program = program;
    this.folder = folder;
    this.server = server;
    this.driven = driven;
    // Near the page's right edge: on the usual page, right of the form, hiding nothing of it.
    this.pointerColumn = viewport.width - 10;
  }

  // Playwright's page, in Chromium.
  get page() {
    if (!this.driven.native) throw new Error(`${this.engine}: no Playwright page, which Chromium alone has`);
    return this.driven.native;
  }

  // What the page has reported so far, in Chromium and Firefox, which tell of it as it comes.
  get errors() {
    if (!this.driven.reported) throw new Error(`${this.engine}: the page's errors are known only when it closes`);
    return this.driven.reported;
  }

  url(file) {
    return `http://127.0.0.1:${this.server.address().port}/${file}`;
  }

  evaluate(fn, arg) {
    return this.driven.evaluate(fn, arg);
  }
  title() {
    return this.driven.title();
  }
  press(key) {
    return this.driven.press(key);
  }
  move(x, y) {
    return this.driven.move(x, y);
  }

  // Polls `fn(arg)` in the page until it holds.
  waitFor(fn, what, arg, timeout) {
    return this.waitUntil(() => this.evaluate(fn, arg), what, timeout);
  }

  count(selector) {
    return this.evaluate((s) => document.querySelectorAll(s).length, selector);
  }

  async textOf(selector) {
    const text = await this.evaluate((s) => document.querySelector(s)?.textContent ?? null, selector);
    if (text === null) throw new Error(`${this.engine} ${this.program}: no ${selector} in the page`);
    return text;
  }

  focusedText() {
    return this.evaluate(() => document.activeElement?.textContent);
  }

  // One of the page's own texts (texts.js), as the page has it: kTexts[key], called with `args`
  // where it is a function of them.
  text(key, ...args) {
    return this.evaluate(
      async ({ key: name, args: values }) => {
        const { kTexts } = await import('./texts.js');
        const text = kTexts[name];
        return typeof text === 'function' ? text(...values) : text;
      },
      { key, args }
    );
  }

  // How far screen rows lie below the page's, by the browser's own window and bars: moves the
  // pointer to the page's top-right corner to read it off a pointer event. The event is kept in
  // the page, not awaited there: WebKitWebDriver moves no pointer while a script waits.
  async measureScreenOffset() {
    await this.evaluate(() => {
      addEventListener(
        'pointermove',
        (e) => {
          window.testScreenOffset = e.screenY - e.clientY;
        },
        { once: true }
      );
    });
    // Two moves: a browser whose window held the last page may have the pointer at one already,
    // and a move to where it is gives no event.
    await this.move(this.pointerColumn, 6);
    await this.move(this.pointerColumn, 5);
    await this.waitFor(() => window.testScreenOffset !== undefined, 'no pointer event');
    this.screenOffset = await this.evaluate(() => window.testScreenOffset);
  }

  // Puts the pointer on a screen row, right of the form unless told a column of the page.
  async pointerToScreenRow(row, x = this.pointerColumn) {
    await this.move(x, row - this.screenOffset);
  }

  async rectOf(selector) {
    const rect = await this.evaluate((s) => {
      const r = document.querySelector(s)?.getBoundingClientRect();
      return r && { left: r.left, top: r.top, width: r.width, height: r.height };
    }, selector);
    if (!rect) throw new Error(`${this.engine} ${this.program}: no ${selector} in the page`);
    return rect;
  }

  // A click of the pointer's first button in the middle of the element.
  async click(selector) {
    const r = await this.rectOf(selector);
    await this.move(r.left + r.width / 2, r.top + r.height / 2);
    await this.driven.down();
    await this.driven.up();
  }

  // Presses the pointer's first button at `from` and lets it go at `to`, moved there in `steps`.
  async drag(from, to, steps = 5) {
    await this.move(from.x, from.y);
    await this.driven.down();
    for (let step = 1; step <= steps; step++) {
      await this.move(from.x + ((to.x - from.x) * step) / steps, from.y + ((to.y - from.y) * step) / steps);
    }
    await this.driven.up();
  }

  // Drags the window's bottom-right corner until its client area is `width` × `height`.
  async resizeClient({ width, height }) {
    const client = await this.rectOf('.form .client');
    const corner = await this.rectOf('.form .edge.corner');
    const from = { x: corner.left + corner.width / 2, y: corner.top + corner.height / 2 };
    await this.drag(from, { x: from.x + width - client.width, y: from.y + height - client.height });
  }

  // A file dropped on the page, as a desktop's file manager drops one.
  dropFile(name, bytes, type) {
    return this.evaluate(
      ({ name: fileName, base64, type: fileType }) => {
        const data = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
        const transfer = new DataTransfer();
        transfer.items.add(new File([data], fileName, { type: fileType }));
        document.body.dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
      },
      { name, base64: Buffer.from(bytes).toString('base64'), type }
    );
  }

  // The faces the browser drew the text of the first element `selector` matches with: each one's
  // family, whether the page brought it (a web font) and how many glyphs it gave. Chromium's alone.
  async fontsOf(selector) {
    this.devTools ||= await this.page.context().newCDPSession(this.page);
    await this.devTools.send('DOM.enable');
    await this.devTools.send('CSS.enable');
    const { root } = await this.devTools.send('DOM.getDocument', { depth: 0 });
    const { nodeId } = await this.devTools.send('DOM.querySelector', { nodeId: root.nodeId, selector });
    if (!nodeId) throw new Error(`${this.program}: no ${selector} in the page`);
    const { fonts } = await this.devTools.send('CSS.getPlatformFontsForNode', { nodeId });
    return fonts.map(({ familyName, isCustomFont, glyphCount }) => ({ familyName, isCustomFont, glyphCount }));
  }

  busy() {
    return this.evaluate(() => document.querySelector('.form').getAttribute('aria-busy') === 'true');
  }

  waitUntil(condition, what, timeout) {
    return waitUntil(condition, `${this.engine} ${this.program}: ${what}`, timeout);
  }

  waitForRun() {
    return this.waitUntil(() => this.busy(), 'no run began');
  }
  waitForIdle(timeout) {
    return this.waitUntil(async () => !(await this.busy()), 'the run did not end', timeout);
  }

  // The client area as it shows on screen; kept for the evidence of a failed judgement.
  async clientShot() {
    const r = await this.rectOf('.form .client');
    this.lastShot = await this.driven.screenshot({ x: r.left, y: r.top, width: r.width, height: r.height });
    return decodePng(this.lastShot);
  }

  evidenceFile(label) {
    const folder = path.join(evidenceDir, path.basename(process.argv[1] || 'web', '.mjs'));
    fs.mkdirSync(folder, { recursive: true });
    return path.join(folder, `${this.engine}-${this.program}-${label}.png`);
  }

  // Asserts `check(shot)`, saving the screenshot judged and naming it when it fails.
  async judge(label, check) {
    const shot = await this.clientShot();
    try {
      check(shot);
    } catch (error) {
      const file = this.evidenceFile(label);
      fs.writeFileSync(file, this.lastShot);
      error.message = `${this.engine} ${this.program}: ${error.message}\n(the screenshot judged: ${file})`;
      throw error;
    }
    return shot;
  }

  // Like judge, for what must come to show: the frames a worker draws reach the screen when the
  // engine next presents them, which may come after what the page shows itself (a dialog).
  async judgeWithin(label, check, timeout = 5000) {
    const until = Date.now() + timeout;
    for (;;) {
      try {
        check(await this.clientShot());
        return;
      } catch {
        if (Date.now() > until) break;
      }
      await new Promise((resolve) => setTimeout(resolve, 25));
    }
    await this.judge(label, (shot) => {
      try {
        check(shot);
      } catch (error) {
        error.message += ` (still so after ${timeout} ms)`;
        throw error;
      }
    });
  }

  // The whole page as the test that failed left it, named in its message.
  async leaveEvidence(error) {
    try {
      const file = this.evidenceFile('at-failure');
      fs.writeFileSync(file, await this.driven.screenshot());
      error.message += `\n(${this.engine}: the page when the test failed: ${file})`;
    } catch (shotError) {
      error.message += `\n(${this.engine}: no screenshot of the page: ${shotError.message})`;
    }
  }

  // After a failed test, only what the session holds is let go.
  async close({ failed = false } = {}) {
    open.delete(this);
    const errors = failed ? [] : await this.driven.errors();
    await this.driven.close();
    this.server.closeAllConnections();
    await new Promise((resolve) => this.server.close(resolve));
    fs.rmSync(this.folder, { recursive: true, force: true });
    assert.deepEqual(errors, [], `${this.engine} ${this.program}: the page reported errors`);
  }
}
