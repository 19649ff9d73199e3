// What Chromium makes of a TrueType file as a page's web font: whether it loads it (its FontFace's
// status), the width it measures "qo" at, and how many pixels it inks drawing "qo" on a canvas at
// each strike's size. fonts-wine's ms_sans_serif.ttf holds the form's face's strikes and no
// outlines; the page's sserife.ttf is that face's 13-pixel strike as outlines of its pixels.
//   node bench/web/font_probe.mjs [FONT.ttf...]    (fonts-wine's and build/web/site's)

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { launchBrowser } from '../../tests/web/browser.mjs';
import { servePage } from '../../tools/web-server/serve.mjs';

const fonts =
  process.argv.length > 2 ? process.argv.slice(2) : ['/usr/share/wine/fonts/ms_sans_serif.ttf', 'build/web/site/sserife.ttf'];
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'vorlenta-font-probe-'));
fonts.forEach((font, i) => fs.copyFileSync(font, path.join(folder, `probe${i}.ttf`)));
fs.writeFileSync(path.join(folder, 'index.html'), '<!doctype html><title>font probe</title>');

const server = await servePage(fs.realpathSync(folder));
const browser = await launchBrowser();
try {
  const page = await browser.newPage();
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  for (let i = 0; i < fonts.length; i++) {
    const seen = await page.evaluate(async (file) => {
      const face = new FontFace(file, `url(${file})`);
      try {
        await face.load();
      } catch (error) {
        return { status: `${face.status} (${error.name})` };
      }
      document.fonts.add(face);
      const canvas = new OffscreenCanvas(64, 32);
      const context = canvas.getContext('2d', { willReadFrequently: true });
      const ink = {};
      let width = 0;
      for (const size of [11, 13, 16, 20]) {
        context.clearRect(0, 0, canvas.width, canvas.height);
        context.font = `${size}px "${file}"`;
        if (size === 11) width = context.measureText('qo').width;
        context.fillText('qo', 4, 24);
        const alpha = context.getImageData(0, 0, canvas.width, canvas.height).data;
        ink[size] = alpha.filter((value, k) => k % 4 === 3 && value > 0).length;
      }
      return { status: face.status, width, ink };
    }, `probe${i}.ttf`);
    const inked = seen.ink
      ? Object.entries(seen.ink)
          .map(([size, n]) => `${size}px ${n}`)
          .join(', ')
      : '';
    console.log(
      `${fonts[i]}\n  ${seen.status}` + (seen.ink ? `; "qo" measures ${seen.width} px at 11px; pixels inked: ${inked}` : '')
    );
  }
} finally {
  await browser.close();
  server.close();
  fs.rmSync(folder, { recursive: true, force: true });
}
