// The pointer as the program reads it to know when to stop: its screen position, from the page's
// pointer events, as a browser tells a page of the pointer only while it is over the page; and
// where the program's stop row lies on the page, marked on the desktop for the user to aim at.

import { kToWorker } from './messages.js';
import { kTexts } from './texts.js';

// How often the marker looks for the browser's window having moved or changed its height, which
// no event tells a page.
const kFollowWindowMs = 250;

export class PointerWatch {
  // send: posts the position to the program; marker: the element that marks the stop row.
  constructor(send, marker) {
    this.send = send;
    this.marker = marker;
    this.label = marker.querySelector('.label');
    this.row = null;
    this.last = null;
    // Screen rows lie below the page's by the browser window's place and its bars above the page.
    // Until a pointer event tells the bars' height, they are taken to be all there is between
    // the window's outer and inner heights.
    this.bars = outerHeight - innerHeight;
    this.shown = null;

    const follow = (event) => this.follow(event);
    for (const type of ['pointermove', 'pointerdown', 'pointerup', 'pointerover']) {
      addEventListener(type, follow, { capture: true, passive: true });
    }
    addEventListener(
      'pointerout',
      (event) => {
        if (event.relatedTarget === null) this.leave(event);
      },
      { capture: true, passive: true }
    );
  }

  // The program's stop row: marked from now on, and named on the marker for what drives the page
  // (the README's screenshots, scripts/lib/), which the program's own row tells where to point.
  watch(row) {
    this.row = row;
    this.marker.dataset.row = String(row);
    this.place();
    addEventListener('resize', () => this.place());
    setInterval(() => this.place(), kFollowWindowMs);
  }

  follow(event) {
    this.bars = event.screenY - event.clientY - window.screenY;
    this.place();
    this.report(event.screenX, event.screenY);
  }

  report(x, y) {
    if (this.last && this.last.screenX === x && this.last.screenY === y) return;
    this.last = { screenX: x, screenY: y };
    this.send({ type: kToWorker.pointer, ...this.last });
  }

  // The stop rule for a page too short to reach the stop row: a pointer that leaves the page
  // through its bottom edge is on its way down to that row, where the page cannot follow it, so it
  // counts as having reached it. Through any other edge, or from a page that reaches the row, the
  // program keeps the last position seen, as no pointer event comes while the pointer is away.
  // Only a pointer that hovers can leave: a finger lifted from the screen is not on its way.
  leave(event) {
    if (this.row === null || event.pointerType !== 'mouse') return;
    const pageEndsAbove = event.screenY - event.clientY + innerHeight <= this.row;
    if (pageEndsAbove && exitEdge(event) === 'bottom') this.report(event.screenX, this.row);
  }

  // The marker lies on the stop row as it shows in the browser's window, whatever the page's
  // scroll (it is fixed to the window); where the page ends above that row, on its bottom edge,
  // saying so; where the page starts below it, nowhere, as any place on the page stops a run.
  place() {
    if (this.row === null) return;
    const top = this.row - (window.screenY + this.bars);
    const bottom = document.documentElement.clientHeight;
    const state = top < 0 ? 'none' : top < bottom ? 'on-page' : 'below-page';
    const shown = `${state} ${top} ${bottom}`;
    if (shown === this.shown) return;
    this.shown = shown;
    this.marker.dataset.state = state;
    this.marker.style.top = (state === 'on-page' ? top : bottom - 1) + 'px';
    this.label.textContent =
      state === 'on-page' ? kTexts.stopRowMarker(this.row) : state === 'below-page' ? kTexts.stopRowBelowPage(this.row) : '';
  }
}

// The edge of the page a pointer left through: the one nearest where the browser last saw it,
// which is outside the page when the browser tells where it went, or just inside when it does not.
function exitEdge({ clientX, clientY }) {
  const distances = {
    top: clientY,
    bottom: innerHeight - clientY,
    left: clientX,
    right: innerWidth - clientX,
  };
  return Object.keys(distances).reduce((a, b) => (distances[b] < distances[a] ? b : a));
}
