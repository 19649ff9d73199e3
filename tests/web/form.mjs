// The form's sizes, as the programs store them and the page frames them: vorlenta5 stores its
// client area, vorlenta4 its outer size, and the page's border and caption bar (form_window.js)
// make the other.

import { kBorder, kCaptionBar } from '../../toolkit/platform/web/page/form_window.js';

export function outerOf({ width, height }) {
  return { width: width + 2 * kBorder, height: height + 2 * kBorder + kCaptionBar };
}

function clientOf({ width, height }) {
  return { width: width - 2 * kBorder, height: height - 2 * kBorder - kCaptionBar };
}

const kStoredClient = { vorlenta5: { width: 680, height: 442 } };
const kStoredOuter = { vorlenta4: { width: 696, height: 480 } };

export const kClient = { vorlenta5: kStoredClient.vorlenta5, vorlenta4: clientOf(kStoredOuter.vorlenta4) };
export const kOuter = { vorlenta5: outerOf(kStoredClient.vorlenta5), vorlenta4: kStoredOuter.vorlenta4 };
