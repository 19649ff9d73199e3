// The photograph: a missing or invalid one reported in the program's error box, after which the
// form goes on, and a BMP file dropped on the page stamped instead of the sample. Over the network
// it is read afresh on every pass yet downloaded only when it changed, and each answer a browser
// tells apart has its own reason.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { describe } from 'node:test';

import { readBmp24 } from './bmp.mjs';
import { waitUntil } from './browser.mjs';
import { kBackground, wholeStamps } from './montage.mjs';
import { kPhotoFileName, launchEngineUnderTest, pageTest, ProgramPage, site, sourceDir, suiteBrowser } from './session.mjs';
import { etagOf } from '../../tools/web-server/serve.mjs';

const suite = suiteBrowser(launchEngineUnderTest);

const kCases = [
  {
    program: 'vorlenta5',
    photograph: 'missing',
    text: (s) => `Impossible d'ouvrir le fichier "${s.url(kPhotoFileName)}". Le fichier spécifié est introuvable.`,
  },
  { program: 'vorlenta4', photograph: 'missing', text: () => `Impossible d'ouvrir le fichier ${kPhotoFileName}.` },
  { program: 'vorlenta5', photograph: Buffer.from('not a bitmap'), text: () => 'Image de bitmap non valide.' },
  { program: 'vorlenta4', photograph: Buffer.from('BM'), text: () => 'Image bitmap incorrecte.' },
];

const kBox = 'dialog.error-box[open]';

async function expectErrorBox(session, text) {
  await session.waitFor((box) => document.querySelector(box) !== null, 'no error box', kBox);
  assert.equal(await session.textOf(`${kBox} .caption`), session.program);
  assert.equal(await session.textOf(`${kBox} .message`), text);
  assert.equal(await session.count(`${kBox} svg circle`), 1, 'no error icon');
  assert.equal(await session.focusedText(), 'OK');
}

const boxGone = (session) => session.waitFor(() => !document.querySelector('dialog.error-box'), 'the error box stayed');

describe('a photograph that cannot be stamped', () => {
  for (const { program, photograph, text } of kCases) {
    const kind = photograph === 'missing' ? 'missing' : 'invalid';
    pageTest(`${program}, ${kind}: the error box, then the form goes on`, async () => {
      const session = await ProgramPage.open(suite.browser, program, { photograph });
      await session.pointerToScreenRow(300);
      await session.click('.form .control');
      await expectErrorBox(session, text(session));
      await session.judgeWithin(`${kind}-behind-box`, (shot) => assert.equal(shot.at(300, 300), kBackground));
      await session.press('Enter');
      await boxGone(session);
      assert.equal(await session.focusedText(), 'Start');
      await session.waitForIdle();
      await session.press('Space');
      await expectErrorBox(session, text(session));
      await session.click(`${kBox} button`);
      await boxGone(session);
      await session.close();
    });
  }
});

pageTest('a BMP file dropped on the page is stamped from then on', async () => {
  const file = path.join(sourceDir, 'tests/data/bmpsuite/g/rgb24.bmp');
  const dropped = readBmp24(file);
  const session = await ProgramPage.open(suite.browser, 'vorlenta5');
  await session.dropFile('rgb24.bmp', fs.readFileSync(file), 'image/bmp');
  await session.waitFor(
    () => document.getElementById('photograph').textContent.includes('rgb24.bmp'),
    'the dropped file was not taken'
  );
  await session.click('.form .control');
  await session.waitForRun();
  await new Promise((resolve) => setTimeout(resolve, 1500));
  await session.pointerToScreenRow(400);
  await session.waitForIdle(30000);
  await session.judgeWithin('dropped', (shot) => {
    assert.ok(wholeStamps(shot, dropped).length > 0, 'no whole stamp of the dropped picture');
  });
  await session.close();
});

// As a browser refuses a file that changed on the disk after it was dropped or chosen: the page
// says so in its own words, and the photograph stays the one the program had.
pageTest('a dropped file the browser cannot read is reported, and the photograph stays', async () => {
  const session = await ProgramPage.open(suite.browser, 'vorlenta5');
  const sample = await session.textOf('#photograph');
  const refusal = 'The requested file could not be read';
  await session.evaluate((message) => {
    File.prototype.arrayBuffer = () => Promise.reject(new DOMException(message + '.', 'NotReadableError'));
  }, refusal);
  await session.dropFile('rgb24.bmp', Buffer.from('BM'), 'image/bmp');
  const said = await session.text('photographNotRead', 'rgb24.bmp', refusal);
  await session.waitFor(
    (text) => document.getElementById('status').textContent === text,
    `the status line did not say: ${said}`,
    said
  );
  assert.equal(await session.textOf('#photograph'), sample);
  await session.close();
});

const isPhotograph = (request) => new URL(request.url, 'http://host').pathname === `/${kPhotoFileName}`;

// What the page's server answered to each request for the photograph, as it finished.
function photographAnswers(server) {
  const answers = [];
  server.on('request', (request, response) => {
    if (!isPhotograph(request)) return;
    response.on('finish', () => answers.push({ status: response.statusCode, asked: request.headers['if-none-match'] }));
  });
  return answers;
}

// Without the service worker, whose own download of the photograph, as it keeps the page, may come
// first and leave the browser's cache to revalidate the first pass's request.
pageTest('a run downloads the photograph once, then only revalidates it, until it is replaced', async () => {
  const session = await ProgramPage.open(suite.browser, 'vorlenta5', { serviceWorker: false });
  const answers = photographAnswers(session.server);
  const passes = (n) => waitUntil(() => answers.length >= n, `${n} passes`);
  await session.pointerToScreenRow(300);
  await session.click('.form .control');
  await passes(4);

  // Put in place whole, as a new file, so that no pass reads it half-written.
  const replacement = path.join(sourceDir, 'tests/data/bmpsuite/g/rgb24.bmp');
  const hidden = path.join(session.folder, '.replacement');
  fs.copyFileSync(replacement, hidden);
  fs.renameSync(hidden, path.join(session.folder, kPhotoFileName));
  const replacedAt = answers.length;
  await passes(replacedAt + 4);
  await session.pointerToScreenRow(400);
  await session.waitForIdle(30000);

  // Pass by pass: 200 for the first, then 304 while the sample is in place, 200 for the first pass
  // that asks after the replacement (one answered meanwhile may still be the sample's 304), then 304.
  const statuses = answers.map(({ status }) => status);
  const again = statuses.indexOf(200, 1);
  assert.ok(again === replacedAt || again === replacedAt + 1, `downloads at passes: ${statuses}`);
  assert.deepEqual(
    statuses,
    statuses.map((_, at) => (at === 0 || at === again ? 200 : 304))
  );
  // Each pass asks with the validator of the last download before it.
  const tags = [undefined, etagOf(fs.readFileSync(path.join(site, kPhotoFileName))), etagOf(fs.readFileSync(replacement))];
  assert.deepEqual(
    answers.map(({ asked }) => asked),
    answers.map((_, at) => tags[at === 0 ? 0 : at <= again ? 1 : 2])
  );
  const picture = readBmp24(replacement);
  await session.judgeWithin('replaced', (shot) => {
    assert.ok(wholeStamps(shot, picture).length > 0, 'no whole stamp of the replacing picture');
  });
  await session.close();
});

// A browser has no reasons of its own but English status lines: vorlenta5 words those it tells
// apart as a French Windows words the same case. The errors come as a plain server sends them,
// with no word on caching (410 and 405 may then be kept by a browser's cache), and the photograph
// put in place afterwards is stamped by the next run: no engine hands an error over again. Without
// the service worker, which would answer the request that got no answer with the photograph it kept.
pageTest(
  'vorlenta5 gives a French reason for each answer a browser tells apart, then stamps the photograph put in place',
  async () => {
    const kReasons = [
      [404, 'Le fichier spécifié est introuvable.'],
      [403, 'Accès refusé.'],
      [401, 'Accès refusé.'],
      [410, 'Le fichier spécifié est introuvable.'],
      [405, "Cette demande n'est pas prise en charge."],
      [500, "Une erreur inattendue s'est produite sur le réseau."],
      ['no answer', "Le chemin réseau n'a pas été trouvé."],
    ];
    const session = await ProgramPage.open(suite.browser, 'vorlenta5', { serviceWorker: false });
    const { server } = session;
    const [serve] = server.listeners('request');
    let answer = null;
    server.removeAllListeners('request');
    server.on('request', (request, response) => {
      if (!isPhotograph(request) || answer === null) serve(request, response);
      else if (answer === 'no answer') request.socket.destroy();
      else response.writeHead(answer).end();
    });
    await session.pointerToScreenRow(300);
    for (const [status, reason] of kReasons) {
      answer = status;
      await session.click('.form .control');
      await expectErrorBox(session, `Impossible d'ouvrir le fichier "${session.url(kPhotoFileName)}". ${reason}`);
      await session.press('Enter');
      await boxGone(session);
      await session.waitForIdle();
    }
    answer = null;
    const answers = photographAnswers(server);
    await session.click('.form .control');
    // The second pass's request comes after the first pass stamped.
    await waitUntil(() => answers.length >= 2, 'two passes with the photograph in place');
    await session.pointerToScreenRow(400);
    await session.waitForIdle(30000);
    const sample = readBmp24(path.join(site, kPhotoFileName));
    await session.judgeWithin('put-in-place', (shot) => {
      assert.ok(wholeStamps(shot, sample).length > 0, 'no whole stamp of the photograph put in place');
    });
    await session.close();
  }
);
