// The form's face in the page, whatever fonts the machine has: the corner text on the canvas is
// "qo" in the 13-pixel strike of fonts-wine's sserife.fon, pixel for pixel, Start's caption too,
// centred as the desktop centres it, and every text of the window and its error box is drawn in
// the page's own face.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { checkCellAt, strikeCell } from './face.mjs';
import { outerOf } from './form.mjs';
import { kBackground, kButton, kVariants } from './montage.mjs';
import { engine, kTestTimeout, launchEngineUnderTest, pageTest, ProgramPage, suiteBrowser } from './session.mjs';

const kInk = 0x000000;
const kClassicButtonFace = 0xd4d0c8;
// The themed button's face, a gradient from #fafafa to #e2e2e2 (page.css), dithered: light greys
// alone, far from the ink and from any smoothed edge of it.
const themedButtonFace = (c) => [16, 8, 0].every((shift) => ((c >> shift) & 255) >= 0xd8);
// vorlenta4 lays its montage out for 1024 × 768: its corner text shows in a window this large.
const kClient = { vorlenta5: { width: 680, height: 442 }, vorlenta4: { width: 1050, height: 760 } };
// The window's texts and the error box's, which the page draws itself.
const kPageTexts = [
  '.form .caption .title',
  '.form .caption .close',
  '.form .control .label',
  'dialog.error-box .caption',
  'dialog.error-box .message',
  'dialog.error-box button',
];

const suite = suiteBrowser(launchEngineUnderTest);

for (const program of ['vorlenta5', 'vorlenta4']) {
  describe(program, () => {
    pageTest('the corner text is "qo" in the 13-pixel strike, pixel for pixel', async () => {
      const session = await ProgramPage.open(suite.browser, program);
      const client = kClient[program];
      await session.resizeClient(client);
      // With the pointer below row 400 the run ends after its fill and corner text.
      await session.pointerToScreenRow(450);
      await session.press('Space');
      await session.waitUntil(async () => (await session.clientShot()).at(200, 100) === kBackground, 'no fill');
      await session.waitForIdle();
      const at = kVariants[program].text(outerOf(client));
      await session.judge('corner-text', (shot) => {
        checkCellAt(shot, strikeCell('qo'), at.x, at.y, { ink: kInk, paper: kBackground });
      });
      await session.close();
    });

    pageTest("Start's caption is the strike's, its cell centred on whole pixels", async () => {
      const session = await ProgramPage.open(suite.browser, program);
      const cell = strikeCell('Start');
      const themed = (await session.count('.form.look-themed')) > 0;
      await session.judge('start-caption', (shot) => {
        // The desktop's toolkit centres the cell in the button, rounding down.
        checkCellAt(
          shot,
          cell,
          kButton.left + Math.floor((kButton.width - cell.width) / 2),
          kButton.top + Math.floor((kButton.height - cell.height) / 2),
          { ink: kInk, paper: themed ? themedButtonFace : kClassicButtonFace }
        );
      });
      await session.close();
    });

    // Which faces drew a text, Chromium's DevTools protocol alone tells.
    test(
      "the window and its error box draw every text in the page's own face",
      { timeout: kTestTimeout, skip: engine !== 'chromium' && 'Chromium alone tells' },
      async () => {
        const session = await ProgramPage.open(suite.browser, program, { photograph: 'missing' });
        await session.page.keyboard.press('Space');
        await session.page.locator('dialog.error-box[open]').waitFor({ timeout: 15000 });
        for (const selector of kPageTexts) {
          const fonts = await session.fontsOf(selector);
          assert.ok(fonts.length > 0, `${selector}: no text drawn`);
          assert.deepEqual(
            fonts.filter((f) => !f.isCustomFont || f.familyName !== 'MS Sans Serif'),
            [],
            `${selector} drawn in other faces`
          );
        }
        await session.page.keyboard.press('Enter');
        await session.close();
      }
    );
  });
}
