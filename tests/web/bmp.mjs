// The pictures the tests stamp, read as the answer a stamp must show: uncompressed 24-bit BMP files
// only, which the sample photograph and the suite's rgb24.bmp are.

import fs from 'node:fs';

import { Picture } from './png.mjs';

export function readBmp24(file) {
  const bytes = fs.readFileSync(file);
  const start = bytes.readUInt32LE(10);
  const width = bytes.readInt32LE(18);
  const rawHeight = bytes.readInt32LE(22);
  if (bytes.readUInt16LE(28) !== 24 || bytes.readUInt32LE(30) !== 0) {
    throw new Error(`${file}: not an uncompressed 24-bit BMP`);
  }
  const height = Math.abs(rawHeight);
  const stride = Math.ceil((width * 3) / 4) * 4; // rows are padded to 4 bytes
  const rgb = Buffer.alloc(width * height * 3);
  for (let y = 0; y < height; y++) {
    const row = start + (rawHeight > 0 ? height - 1 - y : y) * stride;
    for (let x = 0; x < width; x++) {
      const i = (y * width + x) * 3;
      rgb[i] = bytes[row + x * 3 + 2];
      rgb[i + 1] = bytes[row + x * 3 + 1];
      rgb[i + 2] = bytes[row + x * 3];
    }
  }
  return new Picture(width, height, rgb);
}
