// The web edition's figures, printed side by side in one run: the size of each program's .wasm and
// .js, raw and gzipped; how long its page takes from navigation to Start ready (median of five
// loads in Debian's Chromium); and the counted pause's time per step in a browser's Web Worker
// against the native build's, call by call, from the same source (pause_calls.cpp).
//   node bench/web/web_figures.mjs [WEB_BUILD [NATIVE_BUILD]]     (build/web and build/default)

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import { launchBrowser } from '../../tests/web/browser.mjs';
import { servePage } from '../../tools/web-server/serve.mjs';

const [webBuild = 'build/web', nativeBuild = 'build/default'] = process.argv.slice(2);
const site = path.join(webBuild, 'site');

const kSteps = 300000000;
const kCalls = 6;
const kWarmUp = 30000000;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kib = (bytes) => (bytes / 1024).toFixed(1) + ' KiB';

console.log('size            raw         gzip -9');
for (const program of ['vorlenta5', 'vorlenta4']) {
  for (const extension of ['wasm', 'js']) {
    const bytes = fs.readFileSync(path.join(site, `${program}.${extension}`));
    const gzipped = zlib.gzipSync(bytes, { level: 9 }).length;
    console.log(`${(program + '.' + extension).padEnd(16)}${kib(bytes.length).padEnd(12)}${kib(gzipped)}`);
  }
}

const browser = await launchBrowser();
const pages = await servePage(site);
const bench = await servePage(path.join(webBuild, 'bench'));
try {
  console.log('\npage load to Start ready (median of 5)');
  for (const program of ['vorlenta5', 'vorlenta4']) {
    const times = [];
    for (let load = 0; load < 5; load++) {
      const page = await browser.newPage();
      await page.goto(`http://127.0.0.1:${pages.address().port}/${program}.html`, { waitUntil: 'commit' });
      await page.waitForFunction(() => document.activeElement?.classList.contains('control'), null, { polling: 'raf' });
      times.push(await page.evaluate(() => performance.now()));
      await page.close();
    }
    console.log(`${program.padEnd(14)}${median(times).toFixed(0)} ms  (${times.map((t) => t.toFixed(0)).join(', ')})`);
  }

  // The pause in the browser's worker, printed line by line by pause_calls.
  const webCalls = async (args, calls) => {
    const page = await browser.newPage();
    await page.goto(`http://127.0.0.1:${bench.address().port}/pause_calls.html?` + args.map((arg) => `arg=${arg}`).join('&'));
    await page.waitForFunction((n) => window.lines.filter((l) => l.startsWith('call')).length === n, calls, { timeout: 120000 });
    const lines = (await page.evaluate(() => window.lines)).filter((l) => l.startsWith('call'));
    await page.close();
    return lines;
  };
  const native = execFileSync(path.join(nativeBuild, 'bin', 'pause_calls'), [String(kSteps), String(kCalls)], {
    encoding: 'utf8',
  })
    .trim()
    .split('\n');
  const web = await webCalls([kSteps, kCalls], kCalls);
  // A module's functions start in the browser's quick compiler and are optimised once they have
  // run for a while: a first call after an untimed warm-up shows what warming up would gain.
  const [warmed] = await webCalls([kSteps, 1, kWarmUp], 1);
  const perStep = (line) => Number(/([\d.]+) ns per step/.exec(line)[1]);
  console.log(`\ncounted pause, ${kSteps} steps a call    native      web (worker)   web / native`);
  for (let call = 0; call < kCalls; call++) {
    const n = perStep(native[call]);
    const w = perStep(web[call]);
    console.log(
      `call ${call + 1}                              ${n.toFixed(3)} ns   ${w.toFixed(3)} ns       ${(w / n).toFixed(2)}`
    );
  }
  console.log(
    `call 1 after ${kWarmUp} steps of warm-up          ${perStep(warmed).toFixed(3)} ns       ` +
      `${(perStep(warmed) / perStep(native[0])).toFixed(2)}`
  );
  const steady = (lines) => median(lines.slice(2).map(perStep));
  console.log(
    `median of calls 3-${kCalls}                   ${steady(native).toFixed(3)} ns   ` +
      `${steady(web).toFixed(3)} ns       ${(steady(web) / steady(native)).toFixed(2)}`
  );
} finally {
  await browser.close();
  pages.close();
  bench.close();
}
