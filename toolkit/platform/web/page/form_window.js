// The form's window as the page draws it: a caption bar with the program's icon and the caption, a
// border the user can drag to resize, the client area holding the canvas the program draws on,
// and the program's controls, real buttons over that canvas. To a screen reader it is a window
// named by its caption (ARIA's nearest role, a dialog that is not modal), holding a picture, the
// montage, and the program's buttons.

import { kToWorker } from './messages.js';
import { kTexts } from './texts.js';

export const kBorder = 4;
export const kCaptionBar = 22;
const kSmallest = { width: 120, height: 32 };

export class FormWindow {
  // form: what the program's layout says (place, stored size, colour, font); program: its name,
  // look and icon; send: posts a message to the program; iconFailed: told the error when the icon
  // could not be shown.
  constructor(form, program, send, iconFailed) {
    this.send = send;
    this.controls = new Map();
    this.client = form.size.client
      ? { width: form.size.width, height: form.size.height }
      : { width: form.size.width - 2 * kBorder, height: form.size.height - 2 * kBorder - kCaptionBar };

    this.element = element('div', 'form look-' + program.look);
    // Its stored place, where the desktop has room for it (page.css).
    this.element.style.setProperty('--left', form.left + 'px');
    this.element.style.setProperty('--top', form.top + 'px');
    this.element.setAttribute('aria-busy', 'false');
    this.element.setAttribute('role', 'dialog');
    this.element.setAttribute('aria-modal', 'false');

    const caption = element('div', 'caption');
    this.icon = element('canvas', 'icon');
    this.icon.width = 16;
    this.icon.height = 16;
    if (program.icon) drawIcon(this.icon, program.icon).catch(iconFailed);
    this.title = element('span', 'title');
    this.title.id = 'form-caption';
    this.element.setAttribute('aria-labelledby', this.title.id);
    const close = element('button', 'close');
    close.textContent = '×';
    close.title = kTexts.closeBox;
    close.setAttribute('aria-label', kTexts.closeBox);
    close.tabIndex = -1;
    close.addEventListener('click', (event) => this.send({ type: kToWorker.close, at: at(event) }));
    caption.append(this.icon, this.title, close);

    this.area = element('div', 'client');
    this.area.style.background = form.colour;
    this.area.style.font = form.font;
    this.surface = element('canvas', 'surface');
    this.surface.setAttribute('role', 'img');
    this.surface.setAttribute('aria-label', kTexts.montage);
    this.area.append(this.surface);

    this.element.append(caption, this.area);
    for (const edge of ['right', 'bottom', 'corner']) this.element.append(this.edge(edge));
    // A press anywhere but on a control leaves the focus where it is, as on a desktop form.
    this.element.addEventListener('mousedown', (event) => {
      if (!event.target.classList.contains('control')) event.preventDefault();
    });
    this.layOut();
  }

  setCaption(text) {
    this.title.textContent = text;
    document.title = text;
  }

  addButton({ id, left, top, width, height, caption }) {
    const button = element('button', 'control');
    button.type = 'button';
    const label = element('span', 'label');
    label.textContent = caption;
    button.append(label);
    Object.assign(button.style, {
      left: left + 'px',
      top: top + 'px',
      width: width + 'px',
      height: height + 'px',
      font: 'inherit',
    });
    // A click, Space or Return: the browser turns each into one click of the button.
    button.addEventListener('click', (event) => this.send({ type: kToWorker.click, id, at: at(event) }));
    this.controls.set(id, button);
    this.area.append(button);
  }

  focus(id) {
    this.focused = this.controls.get(id);
    this.focused.focus();
  }

  // The control that had the focus takes it again, after a box the program showed.
  refocus() {
    if (this.focused) this.focused.focus();
  }

  setBusy(busy) {
    this.element.setAttribute('aria-busy', String(busy));
  }

  // Puts the window on the desktop and hands over its client area's canvas.
  show(desktop) {
    desktop.append(this.element);
    for (const button of this.controls.values()) placeLabel(button);
    this.fitSurface();
    this.followScale();
    return this.surface.transferControlToOffscreen();
  }

  // The sizes the program draws by, and the screen's pixels to each of the window's, which the
  // program makes its canvas of.
  sizes() {
    return {
      outerWidth: this.client.width + 2 * kBorder,
      outerHeight: this.client.height + 2 * kBorder + kCaptionBar,
      clientWidth: this.client.width,
      clientHeight: this.client.height,
      scale: devicePixelRatio,
    };
  }

  // The canvas keeps the client area's size in CSS pixels whatever its own pixels, as a scaled
  // screen shows an old program at its own size, each of its pixels a block of the screen's. Set
  // as the program is told the sizes, so that a drag of the border does not stretch it meanwhile.
  fitSurface() {
    this.surface.style.width = this.client.width + 'px';
    this.surface.style.height = this.client.height + 'px';
  }

  resized() {
    this.fitSurface();
    this.send({ type: kToWorker.resize, sizes: this.sizes() });
  }

  // The screen's pixels to a CSS pixel change with the browser's zoom and on another screen: the
  // canvas is made anew at the new scale, cleared, as a resized window is repainted plain.
  followScale() {
    matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener(
      'change',
      () => {
        this.resized();
        this.followScale();
      },
      { once: true }
    );
  }

  layOut() {
    this.area.style.width = this.client.width + 'px';
    this.area.style.height = this.client.height + 'px';
  }

  edge(which) {
    const handle = element('div', 'edge ' + which);
    handle.addEventListener('pointerdown', (down) => {
      down.preventDefault();
      handle.setPointerCapture(down.pointerId);
      const start = { ...this.client };
      const follow = (move) => {
        if (which !== 'bottom') this.client.width = Math.max(kSmallest.width, start.width + move.clientX - down.clientX);
        if (which !== 'right') this.client.height = Math.max(kSmallest.height, start.height + move.clientY - down.clientY);
        this.layOut();
      };
      const end = () => {
        handle.removeEventListener('pointermove', follow);
        handle.removeEventListener('pointerup', end);
        handle.removeEventListener('pointercancel', end);
        this.resized();
      };
      handle.addEventListener('pointermove', follow);
      handle.addEventListener('pointerup', end);
      handle.addEventListener('pointercancel', end);
    });
    return handle;
  }

  remove() {
    this.element.remove();
  }
}

function element(tag, className) {
  const made = document.createElement(tag);
  made.className = className;
  return made;
}

// A button's caption, its text cell centred in the button as the desktop's toolkit centres it,
// rounded down to whole pixels: a browser centres it on half pixels too, where it smooths the
// strike's glyphs. Laid out once the face is loaded, as the cell is the face's.
function placeLabel(button) {
  const label = button.querySelector('.label');
  const box = button.getBoundingClientRect();
  const cell = label.getBoundingClientRect();
  label.style.left = Math.floor((box.width - cell.width) / 2) - button.clientLeft + 'px';
  label.style.top = Math.floor((box.height - cell.height) / 2) - button.clientTop + 'px';
}

// When an input was made, on the clock the program's worker reads too.
export function at(event) {
  return performance.timeOrigin + event.timeStamp;
}

// The 32 × 32 icon at the caption bar's 16 × 16, every other pixel: no smoothing of its colours;
// then, whole, the page's own, the browser's tab's.
async function drawIcon(canvas, icon) {
  const full = new OffscreenCanvas(icon.width, icon.height);
  full.getContext('2d').putImageData(new ImageData(icon.rgba, icon.width, icon.height), 0, 0);
  const context = canvas.getContext('2d');
  context.imageSmoothingEnabled = false;
  context.drawImage(full, 0, 0, canvas.width, canvas.height);
  const link = document.createElement('link');
  link.rel = 'icon';
  link.href = URL.createObjectURL(await full.convertToBlob());
  document.head.append(link);
}
