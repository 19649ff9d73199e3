// The page: the desktop a program runs on. It starts the program in a Web Worker and is the
// program's window system: it shows the window the program asks for, forwards the user's input and
// the pointer's position, hands over a photograph dropped on it or chosen, and shows the error box.

import { showErrorBox } from './error_box.js';
import { FormWindow } from './form_window.js';
import { kToPage, kToWorker } from './messages.js';
import { PointerWatch } from './pointer.js';
import { whyNotStarted } from './start_failure.js';
import { kTexts } from './texts.js';

const name = document.documentElement.dataset.program;
const desktop = document.getElementById('desktop');
const status = document.getElementById('status');
const face = document.getElementById('face');
const run = document.getElementById('run');
const photograph = document.getElementById('photograph');
const worker = startWorker();
const send = (message, transfer) => worker.postMessage(message, transfer || []);
const pointer = new PointerWatch(send, document.getElementById('stop-row'));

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
  if (loaded.length === 0) face.textContent = kTexts.faceMissing;
}

// The page's lines above the window: what the program does, how to stop it, how to give it a
// photograph of one's own.
function writeHeader({ name: programName, stopRow }) {
  document.getElementById('intro').textContent = kTexts.intro(programName);
  if (stopRow !== null) {
    document.getElementById('stop-pointer').textContent = kTexts.stopWithPointer(stopRow);
    document.getElementById('stop-finger').textContent = kTexts.stopWithFinger(stopRow);
  }
  document.getElementById('photograph-help').textContent = kTexts.photographHelp;
  document.getElementById('choose').textContent = kTexts.choosePhotograph;
  photograph.textContent = kTexts.samplePhotograph(document.documentElement.dataset.photograph);
}

// A message the page fails to serve leaves the program waiting, or its window unlike what it asked
// for: the status line says so, as the page goes on no further with it.
worker?.addEventListener('message', (event) => {
  serve(event.data).catch((error) => {
    status.textContent = kTexts.pageFailed(name, reasonOf(error));
  });
});

async function serve(message) {
  switch (message.type) {
    case kToPage.program:
      program = message;
      writeHeader(program);
      if (program.stopRow !== null) pointer.watch(program.stopRow);
      break;
    case kToPage.form:
      form = new FormWindow(message, program, send, (error) => {
        status.textContent = kTexts.iconNotShown(reasonOf(error));
      });
      faceLoaded = loadFace(message.font);
      keepLinesClear(message.top);
      break;
    case kToPage.caption:
      form.setCaption(message.caption);
      break;
    case kToPage.button:
      form.addButton(message);
      break;
    case kToPage.show: {
      await faceLoaded;
      const canvas = form.show(desktop);
      send({ type: kToWorker.shown, canvas, sizes: form.sizes() }, [canvas]);
      break;
    }
    case kToPage.focus:
      form.focus(message.id);
      break;
    case kToPage.busy:
      form.setBusy(message.busy);
      // A finger moved over the page while a run goes is the pointer on its way to the stop row,
      // not a gesture that pans or zooms the page (page.css).
      document.documentElement.classList.toggle('running', message.busy);
      run.textContent = message.busy ? kTexts.runStarted(program.stopRow) : kTexts.runEnded;
      break;
    case kToPage.errorBox:
      await showErrorBox(message.caption, message.text, form.element);
      form.refocus();
      send({ type: kToWorker.errorBoxClosed });
      break;
    case kToPage.failed:
      if (program === null) notStarted(message.reason);
      else status.textContent = kTexts.programStopped(program.name, message.reason);
      break;
    case kToPage.closed:
      form.remove();
      worker.terminate();
      status.textContent = kTexts.programEnded(program.name);
      break;
    default:
      throw new Error('the program sent ' + message.type);
  }
}

// The page's lines lie over the desktop's top, above the window; where they reach down to the
// window's place, on a narrow screen, the desktop starts below them instead.
function keepLinesClear(windowTop) {
  const lines = document.querySelector('header');
  new ResizeObserver(() => {
    document.documentElement.classList.toggle('below-lines', lines.offsetHeight > windowTop);
  }).observe(lines);
}

// A browser without workers, or one that will not start this one (a page from a disk, for some),
// refuses at once.
function startWorker() {
  try {
    return new Worker(name + '.js');
  } catch (error) {
    notStarted(reasonOf(error));
    return null;
  }
}

// A script that did not load or failed before the program began says little or nothing itself.
worker?.addEventListener('error', (event) => {
  if (program === null) notStarted(event.message || kTexts.scriptFailed);
  else status.textContent = kTexts.programStopped(program.name, event.message || kTexts.scriptFailed);
});

// The status line says why the program did not start. A page opened from a disk has said so
// already (opened_from_disk.js), and a server to ask is what it lacks.
function notStarted(reason) {
  if (location.protocol === 'file:') return;
  whyNotStarted(name, reason).then(
    (why) => {
      status.textContent = kTexts.programFailed(name, why);
    },
    () => {
      status.textContent = kTexts.programFailed(name, reason);
    }
  );
}

// The page, the programs and the sample kept for use without a network. A browser that offers no
// service worker (on a page served over plain http from another machine) runs the page online only.
if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('service_worker.js').catch((error) => {
    // Why the program did not start, where it did not, says more.
    if (status.textContent === '') status.textContent = kTexts.notKept(reasonOf(error));
  });
}

// A file dropped anywhere on the page, or chosen in its picker, becomes the photograph from the
// next pass on.
async function givePhotograph(file, said) {
  const bytes = await file.arrayBuffer();
  send({ type: kToWorker.photograph, bytes }, [bytes]);
  photograph.textContent = said(file.name);
}

addEventListener('dragover', (event) => {
  event.preventDefault();
  event.dataTransfer.dropEffect = 'copy';
});
addEventListener('drop', (event) => {
  event.preventDefault();
  const file = event.dataTransfer.files[0];
  if (file) givePhotograph(file, kTexts.droppedPhotograph).catch((error) => notRead(file, error));
});
const picker = document.getElementById('photograph-file');
picker.addEventListener('change', () => {
  const file = picker.files[0];
  if (file) givePhotograph(file, kTexts.chosenPhotograph).catch((error) => notRead(file, error));
});

// A file that cannot be read is the page's to report: the program never saw it, and goes on with
// the photograph it had.
function notRead(file, error) {
  status.textContent = kTexts.photographNotRead(file.name, reasonOf(error));
}

// What an error or a rejection's value says, as a clause of one of the page's texts: without its
// closing period, as the text supplies its own.
function reasonOf(error) {
  return String(error?.message || error).replace(/[.\s]+$/, '');
}
