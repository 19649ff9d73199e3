// Every message between the page and the program's worker, one list for both sides. The page's
// modules take the types from here; bridge.js, an emscripten library that runs in the worker and
// imports nothing, spells the same types, and tests/web/messages.test.mjs holds it to this list.
// A message is an object whose `type` is one of these; its other fields are named beside it.

// From the program to the page, which plays its window system.
export const kToPage = Object.freeze({
  program: 'program', // name, look ('themed' or 'classic'), icon (or null), stopRow (or null)
  form: 'form', // left, top, size: { client, width, height }, colour, font: the one form
  button: 'button', // id, left, top, width, height, caption
  caption: 'caption', // caption
  show: 'show', // the window shown: the page replies kToWorker.shown
  focus: 'focus', // id: the control that takes the focus
  busy: 'busy', // busy: a handler runs, or has ended
  errorBox: 'error-box', // caption, text: the page replies kToWorker.errorBoxClosed once it closed
  closed: 'closed', // the program has ended
  failed: 'failed', // reason: the runtime ended, before or after the program began
});

// From the page to the program: state kept at once, input queued for the message loop, replies.
export const kToWorker = Object.freeze({
  pointer: 'pointer', // screenX, screenY: state
  resize: 'resize', // sizes (FormWindow.sizes: outerWidth, outerHeight, clientWidth, clientHeight, scale): state
  photograph: 'photograph', // bytes (transferred): state, the file dropped or chosen
  click: 'click', // id, at (the input's time): input
  close: 'close', // at: input, the close box
  shown: 'shown', // canvas (transferred), sizes: reply
  errorBoxClosed: 'error-box-closed', // reply
});
