// The web edition on a network, each page folder given measured side by side in one run, in
// Debian's Chromium, served by the page's own server:
//   - the photograph's traffic over a 5-second run of each program: requests, how many came back
//     whole (200) and how many only revalidated (304), and the bytes the server sent for them;
//   - a pass's time (the median time between two passes' requests for the photograph), without
//     and under a slow network emulated by Chromium (Network.emulateNetworkConditions);
//   - the tab's memory (the resident memory of its renderer process) before Start, after the first
//     passes (5 s) and over a long vorlenta4 run, in a Chromium driven through the DevTools protocol
//     alone: Playwright records each request of a page and its workers in the renderer, some
//     kilobytes each, and over thousands of passes that record would be the growth measured.
//   node bench/web/network_figures.mjs [--long SECONDS] [--only traffic|passes|memory] [SITE...]
//                                                              (60 s, all three; build/web/site)
// To compare two commits, give each one's built page folder, e.g. a build of the older commit's
// tree exported with git archive.

import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { chromiumPath, launchBrowser } from '../../tests/web/browser.mjs';
import { servePage } from '../../tools/web-server/serve.mjs';

const args = process.argv.slice(2);
const longAt = args.indexOf('--long');
const kLongSeconds = longAt >= 0 ? Number(args.splice(longAt, 2)[1]) : 60;
const onlyAt = args.indexOf('--only');
const only = onlyAt >= 0 ? args.splice(onlyAt, 2)[1] : null;
const sites = args.length > 0 ? args : ['build/web/site'];
if (!Number.isFinite(kLongSeconds) || kLongSeconds < 10 || ![null, 'traffic', 'passes', 'memory'].includes(only)) {
  console.error(
    'usage: node bench/web/network_figures.mjs [--long SECONDS (10 or more)] ' + '[--only traffic|passes|memory] [SITE...]'
  );
  process.exit(2);
}
const measures = (what) => only === null || only === what;

const kPhotograph = '/Quarvelinoth.bmp';
const kRunSeconds = 5;
const kConditions = [
  { name: 'local, no emulation', latency: 0, mbit: 0 },
  { name: '100 ms, 10 Mbit/s', latency: 100, mbit: 10 },
  { name: '150 ms, 1.6 Mbit/s', latency: 150, mbit: 1.6 },
];
const kPrograms = ['vorlenta5', 'vorlenta4'];

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const mb = (bytes) => (bytes / 1e6).toFixed(2) + ' MB';

// The page's server for `site`, with what it answered to each request for the photograph: when it
// came, its status, and the bytes written for it (headers and body), counted on its connection.
async function countedServer(site) {
  const server = await servePage(site);
  const answers = [];
  const written = new WeakMap();
  server.on('request', (request, response) => {
    const arrived = performance.now();
    response.on('finish', () => {
      const socket = request.socket;
      const bytes = socket.bytesWritten - (written.get(socket) || 0);
      written.set(socket, socket.bytesWritten);
      if (new URL(request.url, 'http://host').pathname !== kPhotograph) return;
      answers.push({ arrived, status: response.statusCode, bytes });
    });
  });
  return { server, answers };
}

// The renderer processes of the browser this process started: each one's resident memory, in
// bytes, and the processor time it has taken, in clock ticks. The tab's is the one that ran the
// program, by far the busiest; the others (the browser's first, empty page, a spare) stay idle.
function renderers() {
  const parents = new Map();
  const found = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    let status;
    let stat;
    let commandLine;
    try {
      status = fs.readFileSync(`/proc/${entry}/status`, 'utf8');
      stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      commandLine = fs.readFileSync(`/proc/${entry}/cmdline`, 'utf8');
    } catch {
      continue; // a process that ended meanwhile
    }
    const pid = Number(entry);
    parents.set(pid, Number(/^PPid:\s+(\d+)/m.exec(status)[1]));
    const rss = /^VmRSS:\s+(\d+) kB/m.exec(status);
    // utime and stime, the 14th and 15th fields, counted after the command's closing parenthesis.
    const [utime, stime] = stat
      .slice(stat.lastIndexOf(')') + 2)
      .split(' ')
      .slice(11, 13)
      .map(Number);
    if (commandLine.includes('--type=renderer') && rss) {
      found.set(pid, { bytes: Number(rss[1]) * 1024, cpu: utime + stime });
    }
  }
  const ours = (pid) => {
    for (let at = parents.get(pid); at; at = parents.get(at)) if (at === process.pid) return true;
    return false;
  };
  return new Map([...found].filter(([pid]) => ours(pid)));
}

// One program's page, ready for Start, in a browser of its own.
async function openProgram(site, program, condition) {
  const counted = await countedServer(site);
  const browser = await launchBrowser();
  // Without the page's service worker: its own requests, which carry the photograph's when it is
  // there, lie outside the page's emulated network.
  const page = await browser.newPage({ viewport: { width: 1300, height: 1000 }, serviceWorkers: 'block' });
  await page.goto(`http://127.0.0.1:${counted.server.address().port}/${program}.html`);
  await page.waitForFunction(() => document.activeElement?.classList.contains('control'));
  if (condition && condition.latency > 0) {
    const devTools = await page.context().newCDPSession(page);
    await devTools.send('Network.enable');
    const throughput = (condition.mbit * 1e6) / 8;
    await devTools.send('Network.emulateNetworkConditions', {
      offline: false,
      latency: condition.latency,
      downloadThroughput: throughput,
      uploadThroughput: throughput,
    });
  }
  counted.answers.length = 0;
  const busy = () => page.locator('.form').evaluate((e) => e.getAttribute('aria-busy') === 'true');
  return {
    ...counted,
    page,
    start: async () => {
      await page.click('.form .control');
      while (!(await busy())) await pause(10);
    },
    // The pointer far below screen row 400 ends the run after its pause.
    stop: async () => {
      await page.mouse.move(1290, 990);
      while (await busy()) await pause(25);
    },
    close: async () => {
      await browser.close();
      counted.server.closeAllConnections();
      counted.server.close();
    },
  };
}

async function run(site, program, condition, seconds) {
  const session = await openProgram(site, program, condition);
  try {
    await session.start();
    await pause(seconds * 1000);
    await session.stop();
    const { answers } = session;
    const gaps = answers.slice(1).map((answer, at) => answer.arrived - answers[at].arrived);
    return {
      requests: answers.length,
      whole: answers.filter(({ status }) => status === 200).length,
      revalidated: answers.filter(({ status }) => status === 304).length,
      bytes: answers.reduce((sum, { bytes }) => sum + bytes, 0),
      pass: gaps.length > 0 ? median(gaps) : NaN,
    };
  } finally {
    await session.close();
  }
}

// One program's page, ready for Start, in a Chromium of its own spoken to over the DevTools
// protocol's pipe (file descriptors 3 and 4, messages ended by NUL) with no domain switched on.
async function openPlainProgram(site, program) {
  const counted = await countedServer(site);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vorlenta-network-figures-'));
  const browser = spawn(
    chromiumPath(),
    [
      '--headless=new',
      '--no-sandbox',
      '--disable-gpu',
      '--disable-background-networking',
      '--disable-component-update',
      '--no-first-run',
      '--disable-sync',
      '--window-size=1300,1000',
      `--user-data-dir=${profile}`,
      '--remote-debugging-pipe',
      'about:blank',
    ],
    { stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe'] }
  );
  const pending = new Map();
  let nextId = 1;
  let unread = '';
  browser.stdio[4].setEncoding('utf8');
  browser.stdio[4].on('data', (chunk) => {
    unread += chunk;
    for (let end = unread.indexOf('\0'); end >= 0; end = unread.indexOf('\0')) {
      const message = JSON.parse(unread.slice(0, end));
      unread = unread.slice(end + 1);
      const waiter = pending.get(message.id);
      if (!waiter) continue; // an event
      pending.delete(message.id);
      if (message.error) waiter.reject(new Error(`${waiter.method}: ${message.error.message}`));
      else waiter.resolve(message.result);
    }
  });
  const exited = new Promise((resolve) => browser.once('exit', resolve));
  const send = (method, params = {}, sessionId = undefined) =>
    new Promise((resolve, reject) => {
      const id = nextId++;
      pending.set(id, { method, resolve, reject });
      browser.stdio[3].write(JSON.stringify({ id, method, params, sessionId }) + '\0');
    });
  const close = async () => {
    browser.kill();
    await exited;
    counted.server.closeAllConnections();
    counted.server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  try {
    const url = `http://127.0.0.1:${counted.server.address().port}/${program}.html`;
    const { targetId } = await send('Target.createTarget', { url });
    const { sessionId } = await send('Target.attachToTarget', { targetId, flatten: true });
    const evaluate = async (expression) =>
      (await send('Runtime.evaluate', { expression, returnByValue: true }, sessionId)).result.value;
    const until = async (expression) => {
      while (!(await evaluate(expression))) await pause(25);
    };
    const mouse = (type, x, y) => send('Input.dispatchMouseEvent', { type, x, y, button: 'left', clickCount: 1 }, sessionId);
    const busy = "document.querySelector('.form')?.getAttribute('aria-busy') === 'true'";
    await until("document.activeElement?.classList.contains('control') === true");
    counted.answers.length = 0;
    return {
      ...counted,
      start: async () => {
        const { x, y } = await evaluate(`(() => { const r = document.querySelector('.form .control')
          .getBoundingClientRect(); return { x: r.left + r.width / 2, y: r.top + r.height / 2 }; })()`);
        await mouse('mouseMoved', x, y);
        await mouse('mousePressed', x, y);
        await mouse('mouseReleased', x, y);
        await until(busy);
      },
      // The pointer at the page's bottom right corner, far below screen row 400.
      stop: async () => {
        const { x, y } = await evaluate('({ x: innerWidth - 5, y: innerHeight - 5 })');
        await mouse('mouseMoved', x, y);
        await until(`!(${busy})`);
      },
      close,
    };
  } catch (error) {
    await close();
    throw error;
  }
}

async function memory(site, program, seconds) {
  const session = await openPlainProgram(site, program);
  try {
    await pause(2000);
    const samples = [renderers()];
    await session.start();
    for (let second = 1; second <= seconds; second++) {
      await pause(1000);
      samples.push(renderers());
    }
    await session.stop();
    const last = samples.at(-1);
    const [tab] = [...last.keys()].sort((a, b) => last.get(b).cpu - last.get(a).cpu);
    const bytes = samples.map((sample) => sample.get(tab)?.bytes ?? NaN);
    const later = bytes.slice(6);
    const series = bytes.filter((_, second) => second > 0 && second % 10 === 0);
    return {
      idle: bytes[0],
      early: bytes[5],
      peak: Math.max(...later),
      last: bytes.at(-1),
      series,
      passes: session.answers.length,
    };
  } finally {
    await session.close();
  }
}

const label = (site) => path.relative(process.cwd(), site) || site;

if (measures('traffic')) {
  console.log(`The photograph's traffic over a ${kRunSeconds}-second run (no emulation)`);
  console.log('site                                     program     requests  200  304  bytes sent     per second');
  for (const site of sites) {
    for (const program of kPrograms) {
      const r = await run(site, program, kConditions[0], kRunSeconds);
      console.log(
        `${label(site).padEnd(41)}${program.padEnd(12)}${String(r.requests).padEnd(10)}` +
          `${String(r.whole).padEnd(5)}${String(r.revalidated).padEnd(5)}${mb(r.bytes).padEnd(14)}` +
          `${mb(r.bytes / kRunSeconds)}/s`
      );
    }
  }
}

if (measures('passes')) {
  console.log(`\nA pass's time, median over a run (${kRunSeconds} s; 10 s under emulation)`);
  console.log('site                                     program     ' + kConditions.map(({ name }) => name.padEnd(22)).join(''));
  for (const site of sites) {
    for (const program of kPrograms) {
      const cells = [];
      for (const condition of kConditions) {
        const r = await run(site, program, condition, condition.latency > 0 ? 10 : kRunSeconds);
        cells.push(`${r.pass.toFixed(0)} ms (${r.requests} passes)`.padEnd(22));
      }
      console.log(`${label(site).padEnd(41)}${program.padEnd(12)}${cells.join('')}`);
    }
  }
}

if (measures('memory')) {
  console.log(`\nThe tab's memory (its renderer's resident memory) over a ${kLongSeconds}-second vorlenta4 run`);
  console.log('site                                     before Start  after 5 s     peak after    at the end    passes');
  for (const site of sites) {
    const m = await memory(site, 'vorlenta4', kLongSeconds);
    console.log(
      `${label(site).padEnd(41)}${mb(m.idle).padEnd(14)}${mb(m.early).padEnd(14)}` +
        `${mb(m.peak).padEnd(14)}${mb(m.last).padEnd(14)}${m.passes}`
    );
    console.log(`${''.padEnd(41)}every 10 s: ${m.series.map((bytes) => (bytes / 1e6).toFixed(0)).join(', ')} MB`);
  }
}
