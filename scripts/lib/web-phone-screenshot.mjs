// The web edition on a phone, for the README: vorlenta5's page in Debian's Chromium's phone
// emulation (390 × 844 CSS pixels at two device pixels each, touch), a run started with a tap on
// Start and stopped about two seconds later by a touch below the stop row; the phone's screen as
// it then shows.
//
//   CHROMIUM=PATH node scripts/lib/web-phone-screenshot.mjs SITE OUT.png
// (scripts/web-screenshot runs it).

import fs from 'node:fs';

import { launchBrowser, openProgramPage, screenOffset as offsetOf, waitUntil as poll } from '../../tests/web/browser.mjs';
import { servePage } from '../../tools/web-server/serve.mjs';

const kProgram = 'vorlenta5';
const kRunMs = 2000;
const kPhone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

const [site, out] = process.argv.slice(2);
if (process.argv.length !== 4 || !process.env.CHROMIUM) {
  console.error('usage: CHROMIUM=PATH node scripts/lib/web-phone-screenshot.mjs SITE OUT.png');
  process.exit(2);
}

const waitUntil = (condition, what) => poll(condition, `web-phone-screenshot: ${what}`, 30000);

const server = await servePage(site);
const browser = await launchBrowser();
try {
  const context = await browser.newContext(kPhone);
  const page = await context.newPage();
  const errors = await openProgramPage(
    page,
    `http://127.0.0.1:${server.address().port}/${kProgram}.html`,
    'web-phone-screenshot'
  );
  // Screen rows lie below the page's by the browser's own bars; the marker shows from then on, on
  // the program's stop row, which it names.
  const screenOffset = await offsetOf(page, kPhone.viewport.width - 10);
  const marked = await page.locator('#stop-row').getAttribute('data-row');
  const stopRow = Number(marked);
  if (marked === null || !Number.isInteger(stopRow)) throw new Error('web-phone-screenshot: the page marks no stop row');

  const busy = () => page.locator('.form').evaluate((e) => e.getAttribute('aria-busy'));
  const start = await page.locator('.form .control').boundingBox();
  await page.touchscreen.tap(start.x + start.width / 2, start.y + start.height / 2);
  await waitUntil(async () => (await busy()) === 'true', 'no run began');
  await page.waitForTimeout(kRunMs);
  // Left of the window, on the desktop beside the marker.
  await page.touchscreen.tap(20, stopRow - screenOffset + 10);
  await waitUntil(async () => (await busy()) === 'false', 'the run did not end');

  const picture = await page.screenshot();
  if (errors.length > 0) throw new Error(`web-phone-screenshot: the page reported ${errors.join('; ')}`);
  // Written beside the target and renamed over it, so that a failed run leaves the old picture.
  fs.writeFileSync(`${out}.tmp`, picture);
  fs.renameSync(`${out}.tmp`, out);
} finally {
  await browser.close();
  server.close();
}
