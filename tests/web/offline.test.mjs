// The page as an installed application: its manifest parsed and the criteria for installing it met,
// its service worker keeping it, a run offline stamping the sample as online, and a new version
// served taking the old one's place.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { readBmp24 } from './bmp.mjs';
import { wholeStamps } from './montage.mjs';
import { decodePng, Picture } from './png.mjs';
import { kCaption, kPhotoFileName, kTestTimeout, launchBrowser, ProgramPage, site, sourceDir, suiteBrowser } from './session.mjs';

const kProgram = 'vorlenta5';
const sample = readBmp24(path.join(site, kPhotoFileName));
const suite = suiteBrowser(launchBrowser);

// The page once its service worker controls it, each cache the worker holds named.
async function waitUntilKept(session) {
  await session.page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  return session.page.evaluate(() => caches.keys());
}

// The project's icon as its source draws it: an XPM of one character a pixel, every colour #RRGGBB.
function readXpm(file) {
  const lines = [...fs.readFileSync(file, 'latin1').matchAll(/^"(.*)",?$/gm)].map((m) => m[1]);
  const [width, height, colours] = lines[0].split(' ').map(Number);
  const colour = new Map(lines.slice(1, 1 + colours).map((line) => [line[0], line.match(/c #([0-9A-Fa-f]{6})/)[1]]));
  const rgb = Buffer.from(
    lines
      .slice(1 + colours, 1 + colours + height)
      .join('')
      .split('')
      .map((c) => colour.get(c))
      .join(''),
    'hex'
  );
  assert.equal(rgb.length, width * height * 3, 'the icon source did not read whole');
  return new Picture(width, height, rgb);
}

// Each icon the manifest names is the project's icon at the size it says, every source pixel
// enlarged to a whole block, so that it stays as sharp as on the desktop.
function assertIconsAreTheProjects(manifest) {
  const icon = readXpm(path.join(sourceDir, 'shell/resources/vorlenta.xpm'));
  assert.deepEqual(
    manifest.icons.map(({ sizes }) => sizes),
    ['192x192', '512x512'],
    'not the sizes browsers ask for'
  );
  for (const { src, sizes, type } of manifest.icons) {
    assert.equal(type, 'image/png');
    const [width, height] = sizes.split('x').map(Number);
    const picture = decodePng(fs.readFileSync(path.join(site, src)));
    assert.deepEqual([picture.width, picture.height], [width, height], `${src}'s size`);
    const wrong = [];
    for (let y = 0; y < height; y++) {
      for (let x = 0; x < width; x++) {
        const expected = icon.at(Math.floor((x * icon.width) / width), Math.floor((y * icon.height) / height));
        if (picture.at(x, y) !== expected) wrong.push(`${x},${y}`);
      }
    }
    assert.deepEqual(wrong.slice(0, 5), [], `${src}: ${wrong.length} pixels are not the icon's`);
  }
}

async function reload(session) {
  await session.page.reload();
  await session.page.waitForFunction(() => document.activeElement?.classList.contains('control'));
}

async function runAndJudge(session, label) {
  await session.pointerToScreenRow(300);
  await session.page.click('.form .control');
  await session.waitForRun();
  await new Promise((resolve) => setTimeout(resolve, 1500));
  await session.pointerToScreenRow(400);
  await session.waitForIdle(30000);
  await session.judgeWithin(label, (shot) => {
    assert.ok(wholeStamps(shot, sample).length > 0, 'no whole stamp of the sample');
  });
}

test('installable, and a run offline stamps the kept sample', { timeout: kTestTimeout }, async () => {
  const session = await ProgramPage.open(suite.browser, kProgram, { device: { viewport: { width: 1300, height: 1000 } } });
  const { page } = session;
  await waitUntilKept(session);
  const devTools = await session.page.context().newCDPSession(page);
  const manifest = await devTools.send('Page.getAppManifest');
  assert.deepEqual(manifest.errors, [], 'the manifest did not parse cleanly');
  const parsed = JSON.parse(manifest.data);
  assert.equal(parsed.name, kProgram);
  assert.equal(parsed.description, kCaption);
  assertIconsAreTheProjects(parsed);
  // A test's browser context is off the record, where nothing installs: that one reason is the
  // context's, not the page's.
  const { installabilityErrors } = await devTools.send('Page.getInstallabilityErrors');
  const reasons = installabilityErrors.map((e) => e.errorId).filter((id) => id !== 'in-incognito');
  assert.deepEqual(reasons, [], 'the page cannot be installed');

  await session.page.context().setOffline(true);
  await reload(session);
  assert.equal(await page.locator('#status').textContent(), '');
  await session.measureScreenOffset();
  await runAndJudge(session, 'offline');
  await session.close();
});

test('a new version served replaces the kept one after a reload', { timeout: kTestTimeout }, async () => {
  const session = await ProgramPage.open(suite.browser, kProgram, { device: { viewport: { width: 1300, height: 1000 } } });
  const { page } = session;
  const [first] = await waitUntilKept(session);

  // What a new build serves: a page text changed, and so the worker's digest of the files.
  const texts = path.join(session.folder, 'texts.js');
  fs.writeFileSync(texts, fs.readFileSync(texts, 'utf8').replace(': appuyez sur Start', ' : la nouvelle version'));
  const worker = path.join(session.folder, 'service_worker.js');
  fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(/const kVersion = '[0-9a-f]+'/, "const kVersion = 'new'"));

  await reload(session);
  assert.match(await page.locator('#intro').textContent(), /la nouvelle version/);
  await session.waitUntil(async () => {
    const names = await page.evaluate(() => caches.keys());
    return names.length === 1 && names[0] !== first;
  }, 'the new version was not kept in place of the old');

  await session.page.context().setOffline(true);
  await reload(session);
  assert.match(await page.locator('#intro').textContent(), /la nouvelle version/);
  await session.page.context().setOffline(false);
  await session.close();
});
