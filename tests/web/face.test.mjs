// The form's face in the page, whatever fonts the machine has: the corner text on the canvas is
// "qo" in the 13-pixel strike of fonts-wine's sserife.fon, pixel for pixel.

import { after, before, describe, test } from 'node:test';

import { checkCellAt, strikeCell } from './face.mjs';
import { kBackground, kVariants } from './montage.mjs';
import { closeBrowser, kTestTimeout, launchBrowser, ProgramPage } from './session.mjs';

const kInk = 0x000000;
// vorlenta4 lays its montage out for 1024 × 768: its corner text shows in a window this large.
const kClient = { vorlenta5: { width: 680, height: 442 }, vorlenta4: { width: 1050, height: 760 } };

let browser;
before(async () => { browser = await launchBrowser(); });
after(() => closeBrowser(browser));

for (const program of ['vorlenta5', 'vorlenta4']) {
  describe(program, () => {
    test('the corner text is "qo" in the 13-pixel strike, pixel for pixel', { timeout: kTestTimeout }, async () => {
      const session = await ProgramPage.open(browser, program);
      const client = kClient[program];
      await session.resizeClient(client);
      // With the pointer below row 400 the run ends after its fill and corner text.
      await session.pointerToScreenRow(450);
      await session.page.keyboard.press('Space');
      await session.waitUntil(async () => (await session.clientShot()).at(200, 100) === kBackground, 'no fill');
      await session.waitForIdle();
      const at = kVariants[program].text({ width: client.width + 8, height: client.height + 30 });
      await session.judge('corner-text', (shot) => {
        checkCellAt(shot, strikeCell('qo'), at.x, at.y, { ink: kInk, paper: kBackground });
      });
      await session.close();
    });
  });
}
