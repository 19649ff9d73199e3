// WebKitGTK for the browser tests: Debian's WebKitWebDriver drives the MiniBrowser of
// libwebkit2gtk-4.1-0, a window on a private Xvfb (it has no headless mode), by plain W3C WebDriver
// over HTTP. One page at a time.

import { spawn } from 'node:child_process';
import net from 'node:net';

import { decodePng, encodePng } from './png.mjs';

const kMiniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
// Room for the 1300 × 1000 pages the tests ask for and the browser's own bar above them.
const kScreen = '1600x1200x24';
// WebDriver's codes for the keys the tests press.
const kKeys = { Space: '\uE00D', Enter: '\uE007', Escape: '\uE00C' };
// Longer than any command the tests give takes, a screenshot under load among them.
const kCommandTimeout = 60000;

// A child process whose output is kept, to be told when it fails.
function start(command, args, options = {}) {
  const child = spawn(command, args, { stdio: ['ignore', 'pipe', 'pipe', ...(options.extra || [])], env: options.env });
  child.output = '';
  for (const stream of [child.stdout, child.stderr])
    stream.on('data', (d) => {
      child.output += d;
    });
  child.failure = new Promise((resolve) => {
    child.on('error', (error) => resolve(`${command}: ${error.message}`));
    child.on('exit', (code, signal) => resolve(`${command} ended (${signal || code}):\n${child.output}`));
  });
  return child;
}

// Xvfb on a display it chooses itself, told back on a pipe once it accepts clients.
async function startXvfb() {
  const xvfb = start('Xvfb', ['-displayfd', '3', '-screen', '0', kScreen, '-nolisten', 'tcp'], { extra: ['pipe'] });
  const number = new Promise((resolve) => {
    let said = '';
    xvfb.stdio[3].on('data', (d) => {
      said += d;
      if (said.includes('\n')) resolve(said.trim());
    });
  });
  const display = await Promise.race([
    number,
    xvfb.failure.then((why) => {
      throw new Error(why);
    }),
  ]);
  return { xvfb, display: `:${display}` };
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

class WebDriver {
  constructor(port, driver) {
    this.base = `http://127.0.0.1:${port}`;
    this.driver = driver;
  }

  // One command; a refused connection is the driver not listening yet, for a few seconds. A
  // command the driver leaves unanswered fails in a minute, naming itself, so that a browser that
  // hangs ends its test rather than the test's time.
  async call(method, path, body) {
    const until = Date.now() + 10000;
    for (;;) {
      let response;
      let value;
      try {
        response = await fetch(this.base + path, {
          method,
          headers: { 'content-type': 'application/json' },
          body: body === undefined ? undefined : JSON.stringify(body),
          signal: AbortSignal.timeout(kCommandTimeout),
        });
        ({ value } = await response.json());
      } catch (error) {
        if (error.cause?.code !== 'ECONNREFUSED' || Date.now() > until) {
          throw new Error(`WebKitWebDriver: ${method} ${path}: ${error.cause?.message || error.message}\n${this.driver.output}`);
        }
        await new Promise((resolve) => setTimeout(resolve, 50));
        continue;
      }
      if (response.ok) return value;
      // A page that crashed or hung ends the session: what the driver and the browser said is the
      // only account of it.
      const said = value.error === 'invalid session id' ? `\n${this.driver.output}` : '';
      throw new Error(`WebKitWebDriver: ${method} ${path}: ${value.error}: ${value.message}${said}`);
    }
  }
}

export async function launchWebKit() {
  const { xvfb, display } = await startXvfb();
  const port = await freePort();
  const driver = start('WebKitWebDriver', [`--port=${port}`], { env: { ...process.env, DISPLAY: display } });
  const webDriver = new WebDriver(port, driver);
  try {
    const { sessionId, capabilities } = await webDriver.call('POST', '/session', {
      capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: kMiniBrowser, args: ['--automation'] } } },
    });
    return new WebKit(webDriver, sessionId, capabilities.browserVersion, [driver, xvfb]);
  } catch (error) {
    driver.kill();
    xvfb.kill();
    throw error;
  } finally {
    // A test program that ends before closing the browser leaves neither behind.
    process.once('exit', () => {
      driver.kill();
      xvfb.kill();
    });
  }
}

class WebKit {
  constructor(webDriver, session, version, processes) {
    this.name = 'webkit';
    this.version = `WebKitGTK ${version}`;
    this.shootsRuns = true;
    this.webDriver = webDriver;
    this.session = session;
    this.processes = processes;
    this.page = null;
  }

  call(method, path, body) {
    return this.webDriver.call(method, `/session/${this.session}${path}`, body);
  }

  // A window of its own for each page, as the other engines give a page, so that no page starts
  // where the last one ended; the session's first window stays open behind them, as WebDriver
  // opens a window only from another. Sized so that its page, below the browser's bar, is
  // `width` × `height`: a new size reaches the page once GTK has laid the window out, so it is
  // read until it holds.
  async newPage({ viewport: { width, height } }) {
    if (this.page) throw new Error('webkit: one page at a time, and one is open');
    this.first ||= await this.call('GET', '/window');
    const { handle } = await this.call('POST', '/window/new', { type: 'window' });
    await this.call('POST', '/window', { handle });
    const page = new WebKitPage(this);
    const inner = () => page.evaluate(() => ({ width: innerWidth, height: innerHeight }));
    const until = Date.now() + 5000;
    for (let shown = await inner(); shown.width !== width || shown.height !== height; shown = await inner()) {
      if (Date.now() > until) throw new Error(`webkit: a page of ${shown.width} × ${shown.height}, not ${width} × ${height}`);
      const outer = await this.call('GET', '/window/rect');
      await this.call('POST', '/window/rect', {
        x: 0,
        y: 0,
        width: outer.width + width - shown.width,
        height: outer.height + height - shown.height,
      });
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    this.page = page;
    return page;
  }

  async close() {
    try {
      await this.call('DELETE', '');
    } finally {
      for (const child of this.processes) child.kill();
    }
  }
}

class WebKitPage {
  constructor(browser) {
    this.browser = browser;
    this.pointer = { x: 0, y: 0 };
  }

  // Errors the page reports once loaded are kept by a listener of its own: WebDriver over HTTP
  // tells of no event, and one that came before the listener goes unseen.
  async goto(url) {
    await this.browser.call('POST', '/url', { url });
    await this.evaluate(() => {
      window.testErrors = [];
      addEventListener('error', (e) => window.testErrors.push(e.message));
      addEventListener('unhandledrejection', (e) => window.testErrors.push(String(e.reason)));
    });
  }

  // The script's promise, if it returns one, is awaited by the driver.
  evaluate(fn, arg) {
    return this.browser.call('POST', '/execute/sync', { script: `return (${fn})(arguments[0]);`, args: [arg ?? null] });
  }

  errors() {
    return this.evaluate(() => window.testErrors || []);
  }

  title() {
    return this.browser.call('GET', '/title');
  }

  pointerActions(actions) {
    return this.browser.call('POST', '/actions', {
      actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions }],
    });
  }

  async move(x, y) {
    await this.pointerActions([{ type: 'pointerMove', duration: 0, x: Math.round(x), y: Math.round(y), origin: 'viewport' }]);
    this.pointer = { x, y };
  }

  down() {
    return this.pointerActions([{ type: 'pointerDown', button: 0 }]);
  }
  up() {
    return this.pointerActions([{ type: 'pointerUp', button: 0 }]);
  }

  press(key) {
    const value = kKeys[key];
    if (!value) throw new Error(`webkit: no code for the key ${key}`);
    return this.browser.call('POST', '/actions', {
      actions: [
        {
          type: 'key',
          id: 'keyboard',
          actions: [
            { type: 'keyDown', value },
            { type: 'keyUp', value },
          ],
        },
      ],
    });
  }

  async screenshot(clip) {
    const page = decodePng(Buffer.from(await this.browser.call('GET', '/screenshot'), 'base64'));
    return encodePng(clip ? page.crop(clip) : page);
  }

  async close() {
    this.browser.page = null;
    await this.browser.call('DELETE', '/window');
    await this.browser.call('POST', '/window', { handle: this.browser.first });
  }
}
