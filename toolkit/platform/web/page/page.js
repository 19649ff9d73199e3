// The page: the desktop a program runs on. It starts the program in a Web Worker and is the
// program's window system: it shows the window the program asks for, forwards the user's input and
// the pointer's position, hands over a photograph dropped on it, and shows the error box.

import { showErrorBox } from './error_box.js';
import { FormWindow } from './form_window.js';

const name = document.documentElement.dataset.program;
const desktop = document.getElementById('desktop');
const status = document.getElementById('status');
const face = document.getElementById('face');
const worker = new Worker(name + '.js');
const send = (message, transfer) => worker.postMessage(message, transfer || []);

let program = null;
let form = null;
let faceLoaded = null;

// The window shows once the form's face (page.css) is loaded, so that its texts never show first
// in another face and its captions are laid out in this one. A face that does not load leaves the
// browser's sans-serif, and the page says so.
async function loadFace(font) {
  let loaded = [];
  try {
    loaded = await document.fonts.load(font);
  } catch {
    // A file that did not arrive rejects the load; one that is no font leaves the list empty.
  }
  if (loaded.length === 0) {
    face.textContent = `The form's face (sserife.ttf) did not load: the window's texts are in the ` +
      `browser's sans-serif.`;
  }
}

worker.addEventListener('message', async (event) => {
  const message = event.data;
  switch (message.type) {
    case 'program':
      program = message;
      break;
    case 'form':
      form = new FormWindow(message, program, send);
      faceLoaded = loadFace(message.font);
      break;
    case 'caption':
      form.setCaption(message.caption);
      break;
    case 'button':
      form.addButton(message);
      break;
    case 'show': {
      await faceLoaded;
      const canvas = form.show(desktop);
      send({ type: 'shown', canvas, sizes: form.sizes() }, [canvas]);
      break;
    }
    case 'focus':
      form.focus(message.id);
      break;
    case 'busy':
      form.setBusy(message.busy);
      break;
    case 'error-box':
      await showErrorBox(message.caption, message.text, form.element);
      form.refocus();
      send({ type: 'error-box-closed' });
      break;
    case 'closed':
      form.remove();
      worker.terminate();
      status.textContent = `${program.name} has ended. Reload the page to start it again.`;
      break;
    default:
      throw new Error('the program sent ' + message.type);
  }
});

worker.addEventListener('error', (event) => {
  status.textContent = `${name} could not start: ${event.message || 'its script failed to load'}.`;
});

// The pointer's screen position, as the program reads it to know when to stop; a browser tells it
// only while the pointer is over the page.
let last = null;
const follow = (event) => {
  if (last && last.screenX === event.screenX && last.screenY === event.screenY) return;
  last = { screenX: event.screenX, screenY: event.screenY };
  send({ type: 'pointer', ...last });
};
for (const type of ['pointermove', 'pointerdown', 'pointerup', 'pointerover']) {
  addEventListener(type, follow, { capture: true, passive: true });
}

// A file dropped anywhere on the page becomes the photograph from the next pass on.
addEventListener('dragover', (event) => {
  event.preventDefault();
  event.dataTransfer.dropEffect = 'copy';
});
addEventListener('drop', async (event) => {
  event.preventDefault();
  const file = event.dataTransfer.files[0];
  if (!file) return;
  const bytes = await file.arrayBuffer();
  send({ type: 'photograph', bytes }, [bytes]);
  document.getElementById('photograph').textContent =
    `Photograph: ${file.name}, dropped on the page (reload the page for the sample again).`;
});
