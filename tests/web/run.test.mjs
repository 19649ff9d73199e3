// A run as it shows in the page: the fill, the frames in their order as the passes come, whole
// stamps of the photograph pixel for pixel, the stop row, and a form deaf to input meanwhile.

import assert from 'node:assert/strict';
import path from 'node:path';
import { describe, test } from 'node:test';

import { readBmp24 } from './bmp.mjs';
import { kOuter, outerOf } from './form.mjs';
import { checkFrameOrder, kFrames, kVariants, underButton, wholeStamps } from './montage.mjs';
import { kPhotoFileName, launchEngineUnderTest, pageTest, ProgramPage, site, suiteBrowser } from './session.mjs';

const sample = readBmp24(path.join(site, kPhotoFileName));

const suite = suiteBrowser(launchEngineUnderTest);

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// What the program drew, off the button: the button's rounded corners are blended with the canvas
// beneath by the browser, which may blend them afresh a level off after a run with nothing drawn.
const offButton = (shot) =>
  shot.rgb.filter((_, i) => {
    const pixel = Math.floor(i / 3);
    return !underButton(pixel % shot.width, Math.floor(pixel / shot.width));
  });

for (const program of ['vorlenta5', 'vorlenta4']) {
  const variant = kVariants[program];
  const outer = kOuter[program];

  describe(program, () => {
    pageTest('a click runs the montage until the pointer reaches screen row 400, deaf to input', async () => {
      const session = await ProgramPage.open(suite.browser, program);
      await session.click('.form .control');
      await session.waitForRun();

      // Frames come one per pass, each laid inside the last: watched as the passes show, where
      // the engine's screenshots show them; elsewhere the last frames are judged once it ends. A
      // screenshot on a busy machine may take several passes, and stamps may cover a frame's ring
      // before the next: the frames are watched until the fourth or the last shows, each seen in
      // its order.
      const firstSeen = new Array(7).fill(Infinity);
      for (let shots = 0; session.shootsRuns && firstSeen[4] === Infinity && firstSeen[6] === Infinity; shots++) {
        assert.ok(shots < 400, `frames seen first at shots ${firstSeen.slice(1)}`);
        await session.judge(`frames-${shots}`, (shot) => {
          checkFrameOrder(shot, variant.area(outer)).forEach((count, n) => {
            if (count > 0) firstSeen[n] = Math.min(firstSeen[n], shots);
          });
        });
      }
      const seen = [1, 2, 3, 4, 6].filter((n) => firstSeen[n] !== Infinity);
      for (let i = 1; i < seen.length; i++) {
        assert.ok(firstSeen[seen[i]] >= firstSeen[seen[i - 1]], `frame ${seen[i]} before ${seen[i - 1]}`);
      }

      // Row 399 goes on, and the page's own thread goes on too; a click or a key reaches nothing.
      await session.pointerToScreenRow(399);
      await session.evaluate(() => {
        window.ticks = 0;
        setInterval(() => window.ticks++, 50);
      });
      const before399 = session.shootsRuns && (await session.clientShot()).rgb;
      await session.click('.form .control');
      await session.press('Space');
      await session.pointerToScreenRow(399);
      await pause(session.shootsRuns ? 1000 : 3000);
      assert.equal(await session.busy(), true, 'the run stopped above row 400');
      if (session.shootsRuns) {
        assert.notDeepEqual((await session.clientShot()).rgb, before399, 'no pass drawn at row 399');
      }
      assert.ok((await session.evaluate(() => window.ticks)) >= 5, 'the page stalled during the run');

      await session.pointerToScreenRow(400);
      await session.waitForIdle(30000);
      const ended = offButton(await session.clientShot());
      await pause(1000);
      assert.equal(await session.busy(), false, 'input made during the run started another');
      const shot = await session.judge('ended', (last) => {
        assert.deepEqual(offButton(last), ended, 'drawn on after the run ended');
        checkFrameOrder(last, variant.area(outer));
      });
      const stamps = wholeStamps(shot, sample);
      const range = variant.range(outer);
      assert.ok(stamps.length > 0, 'no whole stamp of the photograph');
      for (const { x, y } of stamps) {
        assert.ok(x >= 1 && x <= range.x + 1 && y >= 1 && y <= range.y + 1, `a stamp at ${x}, ${y}`);
      }
      await session.close();
    });
  });
}

pageTest('vorlenta5 narrower and lower than the photograph stamps it from left of and above the window', async () => {
  const session = await ProgramPage.open(suite.browser, 'vorlenta5');
  const corner = await session.rectOf('.form .edge.corner');
  const from = { x: corner.left + 2, y: corner.top + 2 };
  await session.drag(from, { x: from.x - 480, y: from.y - 292 });
  const client = await session.rectOf('.form .client');
  const outer = outerOf(client);
  assert.deepEqual(outer, { width: 208, height: 180 });
  await session.click('.form .control');
  await session.waitForRun();
  await pause(1000);
  await session.pointerToScreenRow(400);
  await session.waitForIdle(30000);
  const shot = await session.judge('narrow', () => {});
  const range = kVariants.vorlenta5.range(outer); // both below zero
  const stamps = wholeStamps(shot, sample);
  assert.ok(stamps.length > 0, 'no whole stamp of the photograph');
  for (const { x, y } of stamps) {
    assert.ok(x <= 1 && x >= range.x + 1 && y <= 1 && y >= range.y + 1, `a stamp at ${x}, ${y}`);
  }
  await session.close();
});

test('frames are judged by colours the photograph does not hold', () => {
  for (let y = 0; y < sample.height; y++) {
    for (let x = 0; x < sample.width; x++) assert.ok(!kFrames.includes(sample.at(x, y)));
  }
});
