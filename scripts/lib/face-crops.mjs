// Puts close-ups of the corner text side by side, each pixel an 8 × 8 block, with a white gap
// between them: the same text as each edition drew it, for the eye to compare. Prints them side by
// side too, a character a pixel: "#" black, "." the run's fill, "?" any other colour.
//
//   node scripts/lib/face-crops.mjs OUT.png CROP.png[@X,Y,W,H]...   (scripts/face-crops runs it)
// A crop given with @X,Y,W,H is that part of its picture.

import fs from 'node:fs';

import { decodePng, encodePng, Picture } from '../../tests/web/png.mjs';

const kScale = 8;
const kGap = 2; // in the crops' pixels

function readCrop(argument) {
  const [file, part] = argument.split('@');
  const picture = decodePng(fs.readFileSync(file));
  if (part === undefined) return picture;
  const [x, y, width, height] = part.split(',').map(Number);
  if (
    ![x, y, width, height].every(Number.isInteger) ||
    x < 0 ||
    y < 0 ||
    x + width > picture.width ||
    y + height > picture.height
  ) {
    throw new Error(`face-crops: ${part} is not a part of ${file} (${picture.width} × ${picture.height})`);
  }
  return picture.crop({ x, y, width, height });
}

const [out, ...inputs] = process.argv.slice(2);
if (!out || inputs.length === 0) {
  console.error('usage: node scripts/lib/face-crops.mjs OUT.png CROP.png[@X,Y,W,H]...');
  process.exit(2);
}
const crops = inputs.map(readCrop);
const width = crops.reduce((sum, c) => sum + c.width, 0) + kGap * (crops.length + 1);
const height = Math.max(...crops.map((c) => c.height)) + 2 * kGap;
const sheet = Buffer.alloc(width * kScale * height * kScale * 3, 255);
let left = kGap;
for (const crop of crops) {
  for (let y = 0; y < crop.height * kScale; y++) {
    for (let x = 0; x < crop.width * kScale; x++) {
      const colour = crop.at(Math.floor(x / kScale), Math.floor(y / kScale));
      const i = ((kGap * kScale + y) * width * kScale + left * kScale + x) * 3;
      sheet.set([colour >> 16, (colour >> 8) & 255, colour & 255], i);
    }
  }
  left += crop.width + kGap;
}
fs.writeFileSync(out, encodePng(new Picture(width * kScale, height * kScale, sheet)));

const kFill = 0x28a7ff;
const symbol = (colour) => (colour === 0 ? '#' : colour === kFill ? '.' : '?');
for (let y = 0; y < height - 2 * kGap; y++) {
  const rows = crops.map((crop) =>
    Array.from({ length: crop.width }, (_, x) => (y < crop.height ? symbol(crop.at(x, y)) : ' ')).join('')
  );
  console.log(rows.join('  '));
}
