// The three browser engines the tests run in, each from Debian's packages, behind one small page
// interface so that a test is written once: Chromium through playwright-core, Firefox ESR through
// puppeteer-core over WebDriver BiDi, WebKitGTK through WebKitWebDriver (webkit.mjs).
//
// An engine's newPage({ viewport }) opens a page (Chromium takes Playwright's other options too):
// goto(url), evaluate(fn, arg) (fn runs in the page, its promise awaited), title(),
// move(x, y), down(), up() (the pointer, in the page's CSS pixels), press(key) (Space, Enter,
// Escape), screenshot(clip) (a PNG), errors() (what the page reported), close(); and for
// Chromium `native`, Playwright's own page. An engine tells its name, its version, and whether its
// screenshots show a run as it goes (shootsRuns).

import puppeteer from 'puppeteer-core';

import { launchBrowser } from './browser.mjs';
import { launchWebKit } from './webkit.mjs';

export const kEngines = ['chromium', 'firefox', 'webkit'];

// The engine a test program runs in, as its ctest test names it.
export function engineUnderTest() {
  const name = process.env.VORLENTA_WEB_ENGINE || 'chromium';
  if (!kEngines.includes(name)) throw new Error(`VORLENTA_WEB_ENGINE is '${name}', not one of ${kEngines.join(', ')}`);
  return name;
}

export async function launchEngine(name) {
  if (name === 'chromium') return chromiumEngine(await launchBrowser());
  if (name === 'firefox') return launchFirefox();
  if (name === 'webkit') return launchWebKit();
  throw new Error(`no browser engine '${name}'`);
}

// Whether `browser` is one of these engines, rather than a Playwright browser of its own.
export function isEngine(browser) {
  return kEngines.includes(browser?.name);
}

// Playwright's Chromium browser as an engine; it stays the browser's owner.
const wrapped = new WeakMap();
export function chromiumEngine(browser) {
  if (!wrapped.has(browser)) {
    wrapped.set(browser, {
      name: 'chromium',
      version: `Chromium ${browser.version()}`,
      shootsRuns: true,
      playwright: browser,
      async newPage(options) {
        return new DriverPage(await browser.newPage(options), { native: true });
      },
      close: () => browser.close(),
    });
  }
  return wrapped.get(browser);
}

// A page of Playwright's or of Puppeteer's, whose calls are alike. native: Chromium's, Playwright's
// own page, which some tests use beyond these calls; keys: how the browser takes each key, where
// it is not by the key's name.
class DriverPage {
  constructor(page, { native = false, keys = null } = {}) {
    this.page = page;
    this.native = native ? page : undefined;
    this.keys = keys;
    this.reported = [];
    page.on('pageerror', (error) => this.reported.push(error.message));
  }

  goto(url) {
    return this.page.goto(url);
  }
  evaluate(fn, arg) {
    return this.page.evaluate(fn, arg);
  }
  title() {
    return this.page.title();
  }
  move(x, y) {
    return this.page.mouse.move(x, y);
  }
  down() {
    return this.page.mouse.down();
  }
  up() {
    return this.page.mouse.up();
  }

  press(key) {
    if (this.keys && !this.keys[key]) throw new Error(`no key ${key} in this browser`);
    return this.page.keyboard.press(this.keys ? this.keys[key] : key);
  }

  // Puppeteer's is a Uint8Array.
  async screenshot(clip) {
    return Buffer.from(await this.page.screenshot({ clip }));
  }
  async errors() {
    return this.reported;
  }
  close() {
    return this.page.close();
  }
}

// Puppeteer makes the profile, with its preferences for a browser under automation, and throws it
// away on close.
async function launchFirefox() {
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
    protocol: 'webDriverBiDi',
    headless: true,
  });
  return {
    name: 'firefox',
    version: (await browser.version()).replace(/^firefox\//, 'Firefox '),
    // Its screenshot waits on the worker that draws the canvas (an OffscreenCanvas), which a run
    // keeps counting: it gives up after 10 s with the canvas as it was before the run, while the
    // screen itself shows every pass.
    shootsRuns: false,
    async newPage({ viewport }) {
      const page = await browser.newPage();
      await page.setViewport(viewport);
      return new DriverPage(page, { keys: kFirefoxKeys });
    },
    close: () => browser.close(),
  };
}

// Firefox takes a key by what it types: Space is ' '.
const kFirefoxKeys = { Space: ' ', Enter: 'Enter', Escape: 'Escape' };
