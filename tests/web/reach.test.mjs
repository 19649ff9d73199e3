// The stop row always within reach: the page marks where screen row 400 lies on it, following the
// browser's window when it moves; where the page ends above that row, a pointer leaving it through
// its bottom edge ends the run, and through any other edge it does not, nor from a page that
// reaches the row.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { kTestTimeout, launchBrowser, ProgramPage, suiteBrowser } from './session.mjs';

const kProgram = 'vorlenta5';
const kStopRow = 400;

const suite = suiteBrowser(launchBrowser);

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function marker(session) {
  return session.page.locator('#stop-row').evaluate((e) => ({
    state: e.dataset.state,
    top: e.getBoundingClientRect().top,
    label: e.textContent,
    shown: getComputedStyle(e).display !== 'none',
  }));
}

// Puts the browser's window with its top on screen row `top`, so that what the page reaches of
// the screen is the test's, not where the browser happened to open the window; returns a function
// that moves it again, with no pointer event on the page.
async function placeWindow(session, top) {
  const devTools = await session.page.context().newCDPSession(session.page);
  const { windowId } = await devTools.send('Browser.getWindowForTarget');
  const move = (to) => devTools.send('Browser.setWindowBounds', { windowId, bounds: { left: 10, top: to } });
  await move(top);
  await session.measureScreenOffset();
  return move;
}

// Starts a run with a click on Start, the pointer then over it, above the stop row.
async function startRun(session) {
  await session.page.click('.form .control');
  await session.waitForRun();
}

test('the marker lies on screen row 400 and follows the browser window when it moves', { timeout: kTestTimeout }, async () => {
  const session = await ProgramPage.open(suite.browser, kProgram);
  const moveWindow = await placeWindow(session, 0);
  assert.deepEqual(await marker(session), {
    state: 'on-page',
    top: kStopRow - session.screenOffset,
    label: await session.text('stopRowMarker', kStopRow),
    shown: true,
  });
  // Moved down, with no pointer event on the page: the marker moves up by as much.
  await moveWindow(60);
  await session.waitUntil(
    async () => (await marker(session)).top === kStopRow - session.screenOffset - 60,
    'the marker did not follow the window'
  );
  // Where it now shows, the row stops a run, as the program reads the screen.
  await session.measureScreenOffset();
  assert.equal((await marker(session)).top, kStopRow - session.screenOffset);
  await startRun(session);
  await session.pointerToScreenRow(kStopRow - 1);
  await pause(1000);
  assert.equal(await session.busy(), true, 'the run stopped above the row');
  await session.pointerToScreenRow(kStopRow);
  await session.waitForIdle(30000);
  await session.close();
});

describe('a pointer leaving the page', () => {
  // A window 300 pixels high ends above screen row 400; one 1000 high reaches past it.
  const kShort = { width: 1000, height: 300 };
  const kTall = { width: 1000, height: 1000 };
  // Where the pointer goes from inside the page, right of the form, to leave it through an edge.
  const kExits = {
    bottom: ({ height }) => [
      [950, height - 20],
      [950, height + 40],
    ],
    right: ({ width }) => [
      [width - 20, 150],
      [width + 40, 150],
    ],
    top: () => [
      [950, 20],
      [950, -40],
    ],
    left: () => [
      [20, 150],
      [-40, 150],
    ],
  };
  const kCases = [
    { viewport: kShort, exits: ['right', 'top', 'left'], ends: false },
    { viewport: kShort, exits: ['bottom'], ends: true },
    { viewport: kTall, exits: ['bottom'], ends: false },
  ];

  for (const { viewport, exits, ends } of kCases) {
    const page = viewport === kShort ? 'above row 400' : 'reaching row 400';
    test(
      `from a page ${page}, through the ${exits.join(', ')} edge: the run ${ends ? 'ends' : 'goes on'}`,
      { timeout: kTestTimeout },
      async () => {
        const session = await ProgramPage.open(suite.browser, kProgram, { device: { viewport } });
        await placeWindow(session, 0);
        const short = session.screenOffset + viewport.height <= kStopRow;
        assert.equal(short, viewport === kShort, `a page from screen row ${session.screenOffset}`);
        const seen = await marker(session);
        if (short) {
          assert.deepEqual(seen, {
            state: 'below-page',
            top: viewport.height - 1,
            label: await session.text('stopRowBelowPage', kStopRow),
            shown: true,
          });
        }
        await startRun(session);
        for (const edge of exits) {
          const [inside, outside] = kExits[edge](viewport);
          // From a tall page the pointer leaves from just above the row, the last place it was seen.
          if (!short) await session.pointerToScreenRow(kStopRow - 1, inside[0]);
          else await session.page.mouse.move(...inside);
          await session.page.mouse.move(...outside);
          await pause(1000);
          if (!ends) assert.equal(await session.busy(), true, `the run ended as the pointer left through the ${edge}`);
        }
        if (!ends) {
          // Ended as the page lets it be: through the short page's bottom edge, or at the row.
          if (short) for (const at of kExits.bottom(viewport)) await session.page.mouse.move(...at);
          else await session.pointerToScreenRow(kStopRow, 950);
        }
        await session.waitForIdle(30000);
        await session.close();
      }
    );
  }
});
