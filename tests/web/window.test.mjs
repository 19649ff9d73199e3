// The form as the page shows it: caption, place and sizes, Start and its keys, and a resize.

import assert from 'node:assert/strict';
import { describe } from 'node:test';

import { kClient, kOuter, outerOf } from './form.mjs';
import { kBackground, kVariants, offBackground } from './montage.mjs';
import { kCaption, launchEngineUnderTest, pageTest, ProgramPage, suiteBrowser } from './session.mjs';

const kButtonFace = 0xd4d0c8;
const kPrograms = ['vorlenta5', 'vorlenta4'];

const suite = suiteBrowser(launchEngineUnderTest);

// The corner text's ink, and nothing else off the background: a run with the pointer at row 400.
function onlyCornerText(shot, program, outer) {
  const variant = kVariants[program];
  const at = variant.text(outer);
  const off = offBackground(shot, variant.area(outer));
  const stray = off.filter((p) => p.x < at.x || p.x >= at.x + 24 || p.y < at.y || p.y >= at.y + 18);
  assert.deepEqual(stray.slice(0, 5), [], 'pixels off the background away from the corner text');
  return off.length;
}

// A run with the pointer at row 400 is over within a frame or two: it is seen by its fill.
function waitForFill(session) {
  return session.waitUntil(async () => (await session.clientShot()).at(200, 100) === kBackground, 'no fill');
}

for (const program of kPrograms) {
  describe(program, () => {
    pageTest('shows its caption, its stored place and size, and Start focused', async () => {
      const session = await ProgramPage.open(suite.browser, program);
      assert.equal(await session.title(), kCaption);
      assert.equal(await session.textOf('.form .title'), kCaption);
      const form = await session.rectOf('.form');
      const client = await session.rectOf('.form .client');
      const start = await session.rectOf('.form .control');
      assert.deepEqual(form, { left: 192, top: 114, ...kOuter[program] });
      assert.deepEqual({ width: client.width, height: client.height }, kClient[program]);
      assert.deepEqual([start.left - client.left, start.top - client.top, start.width, start.height], [16, 16, 89, 33]);
      assert.equal(await session.focusedText(), 'Start');
      const font = await session.evaluate(() => getComputedStyle(document.querySelector('.form .control')).fontSize);
      assert.equal(font, '11px');
      await session.judge('before-start', (shot) => {
        assert.equal(shot.at(300, 300), kButtonFace, 'the client area before any run');
      });
      await session.close();
    });

    pageTest('closing the window ends the program', async () => {
      const session = await ProgramPage.open(suite.browser, program);
      await session.click('.form .close');
      await session.waitFor(() => !document.querySelector('.form'), 'the window stayed');
      assert.equal(await session.textOf('#status'), await session.text('programEnded', program));
      await session.close();
    });

    for (const key of ['Space', 'Enter', 'Escape']) {
      pageTest(`${key} on Start ${key === 'Escape' ? 'does nothing' : 'runs it'}`, async () => {
        const session = await ProgramPage.open(suite.browser, program);
        await session.pointerToScreenRow(450);
        await session.press(key);
        if (key === 'Escape') {
          await new Promise((resolve) => setTimeout(resolve, 500));
          assert.equal(await session.busy(), false);
          await session.judge('after-escape', (shot) => assert.equal(shot.at(300, 300), kButtonFace));
        } else {
          await waitForFill(session);
          await session.waitForIdle();
          await session.judge('pointer-at-400', (shot) => {
            const ink = onlyCornerText(shot, program, kOuter[program]);
            // vorlenta4's corner text lies beyond this window's client area.
            assert.equal(ink > 0, program === 'vorlenta5', 'corner text ink shown: ' + ink);
          });
        }
        await session.close();
      });
    }

    pageTest(`a resized window: the next run ${program === 'vorlenta5' ? 'follows' : 'keeps to'} the outer size`, async () => {
      const session = await ProgramPage.open(suite.browser, program);
      const client = program === 'vorlenta5' ? { width: 500, height: 300 } : { width: 1050, height: 760 };
      await session.resizeClient(client);
      const shown = await session.rectOf('.form .client');
      assert.deepEqual({ width: shown.width, height: shown.height }, client);
      assert.equal(await session.focusedText(), 'Start');
      await session.pointerToScreenRow(450);
      await session.press('Space');
      await waitForFill(session);
      await session.waitForIdle();
      const outer = outerOf(client);
      await session.judge('resized', (shot) => {
        assert.ok(onlyCornerText(shot, program, outer) > 0, 'no corner text');
      });
      await session.close();
    });
  });
}
