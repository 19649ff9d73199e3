// What a montage must look like, from the program's description, written here independently of its
// code: the palette, each variant's geometry, and judges of a screenshot of the client area.

export const kBackground = 0x28a7ff;
// Frame n's colour is kFrames[n - 1]; the fifth repeats the background.
export const kFrames = [0xff0000, 0xfc8003, 0xdefe01, 0x00ff00, 0x28a7ff, 0xe61ad7];
export const kButton = { left: 16, top: 16, width: 89, height: 33 };

export const kVariants = {
  vorlenta5: {
    area: (outer) => ({ width: outer.width, height: outer.height }),
    range: (outer) => ({ x: outer.width - 287, y: outer.height - 216 }),
    text: (outer) => ({ x: outer.width - 30, y: outer.height - 90 }),
  },
  vorlenta4: {
    area: () => ({ width: 1024, height: 768 }),
    range: () => ({ x: 800, y: 450 }),
    text: () => ({ x: 994, y: 678 }),
  },
};

export function frameRect(n, area) {
  return { left: 35 * n, top: 35 * n, right: area.width - 35 * n, bottom: area.height - 30 - 35 * n };
}

function inside(r, x, y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

export function underButton(x, y) {
  return x >= kButton.left && x < kButton.left + kButton.width && y >= kButton.top && y < kButton.top + kButton.height;
}

// Every pixel of a frame's colour lies in that frame, and in no frame laid after it once that one
// shows, as frames laid in their order leave them at every moment of a run; returns how many pixels
// of each frame's colour show. The fifth frame's colour is the background's: it is judged by the
// sixth, laid after it.
export function checkFrameOrder(shot, area) {
  const shown = new Array(7).fill(0);
  const pixels = [];
  for (let y = 0; y < shot.height; y++) {
    for (let x = 0; x < shot.width; x++) {
      if (underButton(x, y)) continue;
      const n = kFrames.indexOf(shot.at(x, y)) + 1;
      if (n === 0 || n === 5) continue;
      shown[n]++;
      pixels.push({ n, x, y });
    }
  }
  let last = 0; // the last frame known to be laid
  for (let n = 6; n >= 1 && last === 0; n--) if (n !== 5 && shown[n] > 0) last = n;
  for (const { n, x, y } of pixels) {
    if (!inside(frameRect(n, area), x, y)) throw new Error(`frame ${n}'s colour at ${x}, ${y}, outside it`);
    if (n < last && inside(frameRect(n + 1, area), x, y)) {
      throw new Error(`frame ${n}'s colour at ${x}, ${y}, inside frame ${n + 1}, laid after it`);
    }
  }
  return shown;
}

// The places where `picture` shows whole, its visible part (off the button, inside the client area)
// at least `atLeast` pixels, every one of them equal to the picture's: as stamps are drawn, the last
// one to reach a part of the window. Searches every place a stamp could reach the window from.
export function wholeStamps(shot, picture, atLeast = 100) {
  const found = [];
  for (let top = 1 - picture.height; top < shot.height; top++) {
    for (let left = 1 - picture.width; left < shot.width; left++) {
      const x0 = Math.max(0, left);
      const y0 = Math.max(0, top);
      const x1 = Math.min(shot.width, left + picture.width);
      const y1 = Math.min(shot.height, top + picture.height);
      if ((x1 - x0) * (y1 - y0) < atLeast) continue;
      let whole = true;
      let compared = 0;
      for (let y = y0; y < y1 && whole; y++) {
        for (let x = x0; x < x1; x++) {
          if (underButton(x, y)) continue;
          if (shot.at(x, y) !== picture.at(x - left, y - top)) {
            whole = false;
            break;
          }
          compared++;
        }
      }
      if (whole && compared >= atLeast) found.push({ x: left, y: top });
    }
  }
  return found;
}

// Pixels of the fill's area (the variant's W × H) of neither the background nor the button, where
// nothing but the corner text was drawn.
export function offBackground(shot, area) {
  const off = [];
  for (let y = 0; y < Math.min(shot.height, area.height); y++) {
    for (let x = 0; x < Math.min(shot.width, area.width); x++) {
      if (!underButton(x, y) && shot.at(x, y) !== kBackground) off.push({ x, y });
    }
  }
  return off;
}
