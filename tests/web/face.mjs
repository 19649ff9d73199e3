// The form's face as the tests know it: texts' cells read straight from the face's file by
// FreeType on the build machine (face_reference/, apart from the table the page draws from), and
// a judge of a screenshot that must show one.

import fs from 'node:fs';
import path from 'node:path';

import { required } from './session.mjs';

const referenceDir = required('VORLENTA_WEB_FACE_REFERENCE');

// The cell of `text` in the 13-pixel strike: its width and height, and whether it sets (x, y).
export function strikeCell(text) {
  const file = path.join(referenceDir, `${text}.pbm`);
  const tokens = fs.readFileSync(file, 'latin1').replace(/#.*$/gm, '').trim().split(/\s+/);
  const [magic, width, height, ...bits] = tokens;
  if (magic !== 'P1' || bits.length !== width * height) throw new Error(`${file}: not a plain PBM`);
  return { text, width: +width, height: +height, ink: (x, y) => bits[y * width + x] === '1' };
}

// Asserts that `shot` shows `cell` with its top-left corner at (x, y): `ink` exactly where the
// strike sets a pixel and paper everywhere else in it and in a ring `margin` pixels wide round it.
// `paper` is a colour, or for a shaded ground (a themed button's gradient, which the browser
// dithers) a test of a colour. When it does not, says where, with both drawn as text: # ink,
// . paper, ? anything else.
export function checkCellAt(shot, cell, x, y, { ink, paper, margin = 2 }) {
  const isPaper = typeof paper === 'function' ? paper : (c) => c === paper;
  const seen = [];
  const wanted = [];
  let first = null;
  for (let row = -margin; row < cell.height + margin; row++) {
    let seenRow = '';
    let wantedRow = '';
    for (let column = -margin; column < cell.width + margin; column++) {
      const inCell = column >= 0 && row >= 0 && column < cell.width && row < cell.height;
      const wantInk = inCell && cell.ink(column, row);
      const at = shot.at(x + column, y + row);
      seenRow += at === ink ? '#' : isPaper(at) ? '.' : '?';
      wantedRow += wantInk ? '#' : '.';
      if ((wantInk ? at !== ink : !isPaper(at)) && !first) first = { column, row, at };
    }
    seen.push(seenRow);
    wanted.push(wantedRow);
  }
  if (!first) return;
  const colour = (c) => '#' + c.toString(16).padStart(6, '0');
  throw new Error(
    `"${cell.text}" at ${x}, ${y}: ${colour(first.at)} at ${first.column}, ${first.row} of its cell\n` +
      `${'seen'.padEnd(seen[0].length + 2)}wanted\n` +
      seen.map((line, i) => `${line}  ${wanted[i]}`).join('\n')
  );
}
