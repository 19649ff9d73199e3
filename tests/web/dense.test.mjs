// A screen of two or three device pixels to a CSS pixel: the window keeps its size in CSS pixels
// and each of the montage's pixels is a sharp square of the screen's, in the pixel's own colour,
// so a frame's edge holds no blended colour and the corner text is the face's, pixel for pixel.

import assert from 'node:assert/strict';
import path from 'node:path';
import { describe, test } from 'node:test';

import { readBmp24 } from './bmp.mjs';
import { checkCellAt, strikeCell } from './face.mjs';
import { kClient, kOuter } from './form.mjs';
import { checkFrameOrder, kBackground, kVariants, underButton, wholeStamps } from './montage.mjs';
import { Picture } from './png.mjs';
import { kPhotoFileName, kTestTimeout, launchBrowser, ProgramPage, site, suiteBrowser } from './session.mjs';

const kProgram = 'vorlenta5';
const sample = readBmp24(path.join(site, kPhotoFileName));

const suite = suiteBrowser(launchBrowser);

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The window's pixels from a screenshot at `scale` device pixels to each: asserts that every
// block of scale × scale is of one colour (Start, which the browser draws itself at the screen's
// resolution, aside), and returns the picture of the blocks.
function windowPixels(shot, scale) {
  const width = shot.width / scale;
  const height = shot.height / scale;
  assert.ok(Number.isInteger(width) && Number.isInteger(height), `a ${shot.width} × ${shot.height} shot`);
  const rgb = Buffer.alloc(width * height * 3);
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const colour = shot.at(x * scale, y * scale);
      if (!underButton(x, y)) {
        for (let dy = 0; dy < scale; dy++) {
          for (let dx = 0; dx < scale; dx++) {
            const seen = shot.at(x * scale + dx, y * scale + dy);
            if (seen !== colour) {
              const hex = (c) => '#' + c.toString(16).padStart(6, '0');
              throw new Error(`pixel ${x}, ${y} is ${hex(colour)} and ${hex(seen)}: blended or not square`);
            }
          }
        }
      }
      rgb.writeUIntBE(colour, (y * width + x) * 3, 3);
    }
  }
  return new Picture(width, height, rgb);
}

for (const scale of [2, 3]) {
  describe(`device scale factor ${scale}`, () => {
    test(
      "the window keeps its CSS size; the corner text and the montage are whole squares of the window's pixels",
      { timeout: kTestTimeout },
      async () => {
        const session = await ProgramPage.open(suite.browser, kProgram, {
          device: { viewport: { width: 1300, height: 1000 }, deviceScaleFactor: scale },
        });
        const { page } = session;
        const client = await session.rectOf('.form .client');
        assert.deepEqual({ width: client.width, height: client.height }, kClient[kProgram]);
        assert.deepEqual(
          await page.locator('.form canvas.surface').evaluate((c) => [c.width, c.height]),
          [kClient[kProgram].width * scale, kClient[kProgram].height * scale],
          "the canvas is not at the screen's pixels"
        );

        // With the pointer below the stop row, the fill and the corner text alone.
        await session.pointerToScreenRow(450);
        await page.keyboard.press('Space');
        await session.waitUntil(async () => (await session.clientShot()).at(200 * scale, 100 * scale) === kBackground, 'no fill');
        await session.waitForIdle();
        await session.judge(`corner-text-x${scale}`, (shot) => {
          const at = kVariants[kProgram].text(kOuter[kProgram]);
          checkCellAt(windowPixels(shot, scale), strikeCell('qo'), at.x, at.y, { ink: 0x000000, paper: kBackground });
        });

        // A run of a few passes: frames and stamps.
        await session.pointerToScreenRow(300);
        await page.click('.form .control');
        await session.waitForRun();
        await pause(1500);
        await session.pointerToScreenRow(400);
        await session.waitForIdle(30000);
        await session.judge(`run-x${scale}`, (shot) => {
          const pixels = windowPixels(shot, scale);
          const shown = checkFrameOrder(pixels, kVariants[kProgram].area(kOuter[kProgram]));
          assert.ok(shown[1] > 0, 'no frame drawn');
          assert.ok(wholeStamps(pixels, sample).length > 0, 'no whole stamp of the photograph');
        });
        await session.close();
      }
    );
  });
}
