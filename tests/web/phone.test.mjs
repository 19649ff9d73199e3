// The page on a phone and a tablet (Chromium's mobile emulation, touch): the window at its own
// size, the page's lines readable above it, a finger that starts a run, watches it and stops it
// at the stop row as a mouse does, and a photograph chosen in the page's file picker.

import assert from 'node:assert/strict';
import path from 'node:path';
import { describe, test } from 'node:test';

import { readBmp24 } from './bmp.mjs';
import { kOuter } from './form.mjs';
import { kFrames, wholeStamps } from './montage.mjs';
import { decodePng } from './png.mjs';
import { kTestTimeout, launchBrowser, ProgramPage, sourceDir, suiteBrowser } from './session.mjs';

const kStopRow = 400;
const kDevices = {
  phone: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  tablet: { viewport: { width: 768, height: 1024 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
};

const suite = suiteBrowser(launchBrowser);

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

for (const [device, options] of Object.entries(kDevices)) {
  for (const program of ['vorlenta5', 'vorlenta4']) {
    test(
      `${device}, ${program}: the window at its own size below readable lines, Start above the stop row`,
      { timeout: kTestTimeout },
      async () => {
        const session = await ProgramPage.open(suite.browser, program, { device: options });
        const { page } = session;
        const layout = await page.evaluate(() => ({
          zoom: visualViewport.scale,
          fontSize: parseFloat(getComputedStyle(document.querySelector('header')).fontSize),
          linesEnd: document.querySelector('header').getBoundingClientRect().bottom,
          pageWidth: document.documentElement.scrollWidth,
        }));
        const form = await session.rectOf('.form');
        const start = await session.rectOf('.form .control');
        assert.equal(layout.zoom, 1, 'the page is zoomed out');
        assert.ok(layout.fontSize >= 13, `the page's text is ${layout.fontSize} px high`);
        assert.deepEqual({ width: form.width, height: form.height }, kOuter[program]);
        // Off whole CSS pixels, the window's pixels would fall between the screen's and be smoothed.
        assert.ok(Number.isInteger(form.left) && Number.isInteger(form.top), `the window at ${form.left}, ${form.top}`);
        assert.ok(
          layout.linesEnd <= form.top,
          `the page's lines reach down to ${layout.linesEnd}, the window starts at ${form.top}`
        );
        assert.ok(layout.pageWidth >= form.left + form.width, 'the window is cut off, not scrollable');
        assert.ok(start.top + start.height + session.screenOffset < kStopRow, 'Start lies past the stop row');
        assert.equal(await page.locator('#stop-finger').textContent(), await session.text('stopWithFinger', kStopRow));
        await session.close();
      }
    );
  }
}

describe('a finger on a phone', () => {
  test('starts a run with a tap, watches it, and stops it moved down to the stop row', { timeout: kTestTimeout }, async () => {
    const session = await ProgramPage.open(suite.browser, 'vorlenta5', { device: kDevices.phone });
    const { page } = session;
    const start = await session.rectOf('.form .control');
    await page.touchscreen.tap(start.left + start.width / 2, start.top + start.height / 2);
    await session.waitForRun();

    // The part of the window the screen shows, drawn pass by pass.
    const client = await session.rectOf('.form .client');
    const shown = { x: client.left, y: client.top, width: kDevices.phone.viewport.width - client.left, height: client.height };
    await session.waitUntil(async () => {
      const shot = decodePng(await page.screenshot({ clip: shown, scale: 'css' }));
      for (let y = 0; y < shot.height; y += 2) {
        for (let x = 0; x < shot.width; x += 2) if (shot.at(x, y) === kFrames[0]) return true;
      }
      return false;
    }, 'no frame seen');

    // A finger put down above the stop row and moved down: neither the page nor its zoom moves.
    const devTools = await page.context().newCDPSession(page);
    const touch = (type, row) =>
      devTools.send('Input.dispatchTouchEvent', {
        type,
        touchPoints: type === 'touchEnd' ? [] : [{ x: 30, y: row - session.screenOffset }],
      });
    const scrolled = () => page.evaluate(() => [scrollX, scrollY, visualViewport.scale]);
    const unmoved = await scrolled();
    await touch('touchStart', 320);
    for (let row = 330; row < kStopRow; row += 10) await touch('touchMove', row);
    await touch('touchMove', kStopRow - 1);
    await pause(1000);
    assert.equal(await session.busy(), true, 'the run ended above the stop row');
    assert.deepEqual(await scrolled(), unmoved, 'the finger panned or zoomed the page');
    await touch('touchMove', kStopRow + 20);
    await session.waitForIdle(30000);
    await touch('touchEnd');
    assert.deepEqual(await scrolled(), unmoved, 'the finger panned or zoomed the page');
    await session.close();
  });
});

test("a BMP chosen in the page's file picker is stamped from then on", { timeout: kTestTimeout }, async () => {
  const file = path.join(sourceDir, 'tests/data/bmpsuite/g/rgb24.bmp');
  const chosen = readBmp24(file);
  const session = await ProgramPage.open(suite.browser, 'vorlenta5');
  const { page } = session;
  // The picker lies in the page's own lines, outside the program's window.
  assert.equal(await page.locator('.form #photograph-file').count(), 0);
  await page.setInputFiles('#photograph-file', file);
  const said = await session.text('chosenPhotograph', 'rgb24.bmp');
  await session.waitUntil(async () => (await page.locator('#photograph').textContent()) === said, 'the page did not say so');
  await page.click('.form .control');
  await session.waitForRun();
  await pause(1500);
  await session.pointerToScreenRow(kStopRow);
  await session.waitForIdle(30000);
  await session.judge('chosen', (shot) => {
    assert.ok(wholeStamps(shot, chosen).length > 0, 'no whole stamp of the chosen picture');
  });
  await session.close();
});
