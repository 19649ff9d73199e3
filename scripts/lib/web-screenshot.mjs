// The web edition's screenshot for the README: vorlenta5's page in Debian's Chromium after a run,
// from the page's top-left corner to just past the program's window and the page's own lines.
//
//   CHROMIUM=PATH node scripts/lib/web-screenshot.mjs SITE OUT.png [CORNER.png]
// (scripts/web-screenshot runs it); CORNER.png, when given, is the corner text's cell close up, with
// a margin of the fill around it.

import fs from 'node:fs';

import { launchBrowser, openProgramPage, screenOffset as offsetOf, waitUntil as poll } from '../../tests/web/browser.mjs';
import { kBackground, kVariants } from '../../tests/web/montage.mjs';
import { decodePng } from '../../tests/web/png.mjs';
import { servePage } from '../../tools/web-server/serve.mjs';

const kProgram = 'vorlenta5';
const kRunMs = 2000;
// Room around the window in the picture, in CSS pixels.
const kMargin = 16;
// The corner text's cell, "qo" in the form's face, and the fill kept around it in its close-up.
const kCornerCell = { width: 12, height: 13 };
const kCornerMargin = 4;

const [site, out, cornerOut] = process.argv.slice(2);
if (process.argv.length < 4 || process.argv.length > 5 || !process.env.CHROMIUM) {
  console.error('usage: CHROMIUM=PATH node scripts/lib/web-screenshot.mjs SITE OUT.png [CORNER.png]');
  process.exit(2);
}

const waitUntil = (condition, what) => poll(condition, `web-screenshot: ${what}`, 30000);

// With the pointer below the stop row, Space on Start (focused from the start) draws the fill and
// the corner text and nothing over them: their close-up goes to cornerOut.
async function shootCornerText(page, screenOffset, stopRow) {
  await page.mouse.move(1090, stopRow - screenOffset);
  await page.keyboard.press('Space');
  const client = await page.locator('.form canvas.surface').boundingBox();
  const middle = { x: client.x + client.width / 2, y: client.y + client.height / 2, width: 1, height: 1 };
  await waitUntil(async () => {
    const busy = await page.locator('.form').evaluate((e) => e.getAttribute('aria-busy'));
    return busy === 'false' && decodePng(await page.screenshot({ clip: middle })).at(0, 0) === kBackground;
  }, 'Space with the pointer low drew no fill');
  const form = await page.locator('.form').boundingBox();
  const text = kVariants[kProgram].text({ width: form.width, height: form.height });
  const corner = await page.screenshot({
    clip: {
      x: client.x + text.x - kCornerMargin,
      y: client.y + text.y - kCornerMargin,
      width: kCornerCell.width + 2 * kCornerMargin,
      height: kCornerCell.height + 2 * kCornerMargin,
    },
  });
  fs.writeFileSync(cornerOut, corner);
}

const server = await servePage(site);
const browser = await launchBrowser();
try {
  const page = await browser.newPage({ viewport: { width: 1100, height: 820 } });
  const errors = await openProgramPage(page, `http://127.0.0.1:${server.address().port}/${kProgram}.html`, 'web-screenshot');

  // The stop rule reads screen rows, which lie below the page's by the browser's own bars; the
  // program's row is the one its page marks.
  const screenOffset = await offsetOf(page, 1090);
  const marked = await page.locator('#stop-row').getAttribute('data-row');
  const stopRow = Number(marked);
  if (marked === null || !Number.isInteger(stopRow)) throw new Error('web-screenshot: the page marks no stop row');

  if (cornerOut) await shootCornerText(page, screenOffset, stopRow);

  const start = await page.locator('.form .control').boundingBox();
  const startRow = start.y + start.height / 2 + screenOffset;
  if (startRow >= stopRow) throw new Error(`web-screenshot: Start is at screen row ${startRow}, past the stop row`);
  const busy = () => page.locator('.form').evaluate((e) => e.getAttribute('aria-busy'));
  await page.mouse.click(start.x + start.width / 2, start.y + start.height / 2);
  await waitUntil(async () => (await busy()) === 'true', 'no run began');
  await page.waitForTimeout(kRunMs);
  // Right of the window, so that the pointer hides nothing of it.
  await page.mouse.move(1090, stopRow - screenOffset);
  await waitUntil(async () => (await busy()) === 'false', 'the run did not end');

  // The page's own lines above the window say how to stop a run and stamp a photograph: kept whole.
  const form = await page.locator('.form').boundingBox();
  const header = await page.locator('header').boundingBox();
  const picture = await page.screenshot({
    clip: {
      x: 0,
      y: 0,
      width: Math.max(form.x + form.width + kMargin, header.x + header.width),
      height: form.y + form.height + kMargin,
    },
  });
  if (errors.length > 0) throw new Error(`web-screenshot: the page reported ${errors.join('; ')}`);
  // Written beside the target and renamed over it, so that a failed run leaves the old picture.
  fs.writeFileSync(`${out}.tmp`, picture);
  fs.renameSync(`${out}.tmp`, out);
} finally {
  await browser.close();
  server.close();
}
