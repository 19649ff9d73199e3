// The program's side of the page, in the Web Worker the program runs in: the one place where the
// C++ toolkit reaches the browser (bridge.h declares these functions to C++). The page itself
// (page/) plays the window system: it draws the window and its controls, forwards the user's
// input, and shows the error box; the worker draws the client area on the canvas the page hands it.
//
// The messages both ways are listed, with their fields, in page/messages.js, which the page's modules
// import; this library imports nothing, so it spells their types as written there
// (tests/web/messages.test.mjs holds the two to each other). Those from the page come in three kinds:
//   state    the pointer, the window's sizes, a dropped photograph: kept at once, read when asked;
//   input    a click of a control, the close box: queued for the message loop, and dropped when
//            made while a handler runs, since the loop is not served then;
//   replies  to a request that the program waits for (the window shown, the error box closed).
// To the page, besides the window's requests: 'failed', the runtime ended (its reason), before or
// after the program began.

mergeInto(LibraryManager.library, {
  // The library's objects are written out as data, so the maps are made when the worker starts.
  $VorlentaPage__postset: `
    VorlentaPage.replies = new Map();
    VorlentaPage.files = new Map();
    self.onmessage = (event) => VorlentaPage.receive(event.data);
    // The runtime's end, at start-up (the .wasm missing or refused) or later: the page says so,
    // since a worker's end inside a promise reaches it by no other way.
    Module['onAbort'] = (what) => VorlentaPage.post({ type: 'failed', reason: String(what) });`,
  $VorlentaPage: {
    pointer: null, // until the page tells of it: not yet seen (toolkit/forms/pointer_sight.h)
    // scale: device pixels to a CSS pixel, the window's pixels (devicePixelRatio, which only the
    // page can read).
    sizes: { outerWidth: 0, outerHeight: 0, clientWidth: 0, clientHeight: 0, scale: 1 },
    canvas: null,
    context: null,
    queue: [],
    wakeLoop: null,
    handling: false,
    handledUntil: -Infinity,
    replies: null, // Map, made at start-up, as are the others
    photograph: null, // the bytes of the last file dropped on the page
    files: null,
    nextFile: 1,
    // The last file the page's folder sent with validators, kept to ask for it conditionally:
    // { url, etag, lastModified, bytes }. One file, as the program reads one, its photograph.
    held: null,

    // A file of the page's folder, read afresh as the desktop reads its file on every pass, yet not
    // downloaded again while unchanged: with the bytes held, the request is conditional, and a 304
    // hands them over once more, for the program to decode again; a file replaced on the server
    // comes in full. The bytes, or the HTTP status that refused them (0: no answer came).
    download: async function (url) {
      const held = VorlentaPage.held && VorlentaPage.held.url === url ? VorlentaPage.held : null;
      VorlentaPage.held = null;
      const headers = {};
      if (held && held.etag) headers['If-None-Match'] = held.etag;
      if (held && held.lastModified) headers['If-Modified-Since'] = held.lastModified;
      let response;
      let bytes;
      try {
        // The browser's cache neither answers nor keeps it: the bytes held here are the only copy.
        // A cache may keep an answer the server did not mark, an error among them, and WebKit's
        // hands it over again though asked to revalidate. The request itself still tells a proxy
        // on the way to ask the server too.
        response = await fetch(url, { cache: 'no-store', headers });
        if (response.status === 304 && held) {
          VorlentaPage.held = held;
          return held.bytes;
        }
        if (response.status !== 200) return response.status;
        bytes = new Uint8Array(await response.arrayBuffer());
      } catch {
        // The server unreachable, the answer cut short, or the request forbidden by the page's
        // policy: a page is told no more than that the request failed.
        return 0;
      }
      const etag = response.headers.get('ETag');
      const lastModified = response.headers.get('Last-Modified');
      if (etag || lastModified) VorlentaPage.held = { url, etag, lastModified, bytes };
      return bytes;
    },

    now: function () {
      return performance.timeOrigin + performance.now();
    },

    post: function (message, transfer) {
      postMessage(message, transfer || []);
    },

    receive: function (message) {
      switch (message.type) {
        case 'pointer':
          VorlentaPage.pointer = { x: message.screenX, y: message.screenY };
          return;
        case 'shown':
          VorlentaPage.canvas = message.canvas;
          VorlentaPage.context = message.canvas.getContext('2d');
          VorlentaPage.resize(message.sizes);
          break; // also a reply
        case 'resize':
          VorlentaPage.resize(message.sizes);
          return;
        case 'photograph':
          VorlentaPage.photograph = new Uint8Array(message.bytes);
          VorlentaPage.held = null; // the dropped one stands in for it until the page is reloaded
          return;
        case 'click':
        case 'close':
          if (VorlentaPage.handling || message.at <= VorlentaPage.handledUntil) return;
          VorlentaPage.queue.push(message);
          if (VorlentaPage.wakeLoop) VorlentaPage.wakeLoop();
          return;
      }
      const waiter = VorlentaPage.replies.get(message.type);
      if (!waiter) throw new Error('the page sent ' + message.type + ' unasked');
      VorlentaPage.replies.delete(message.type);
      waiter(message);
    },

    reply: function (type) {
      return new Promise((resolve) => VorlentaPage.replies.set(type, resolve));
    },

    // A canvas given a new size is cleared, as a resized window is repainted plain. It holds the
    // screen's device pixels, so that the page need not stretch it, which would smooth it.
    resize: function (sizes) {
      VorlentaPage.sizes = sizes;
      if (!VorlentaPage.canvas) return;
      VorlentaPage.canvas.width = VorlentaPage.device(Math.max(sizes.clientWidth, 0));
      VorlentaPage.canvas.height = VorlentaPage.device(Math.max(sizes.clientHeight, 0));
    },

    // Where a window pixel's edge lies on the canvas: on a whole device pixel, so that each of the
    // window's pixels is a block of the canvas's in one colour, never blended with its neighbour's.
    device: function (edge) {
      return Math.round(edge * VorlentaPage.sizes.scale);
    },

    fill: function (x, y, width, height) {
      const device = VorlentaPage.device;
      VorlentaPage.context.fillRect(device(x), device(y), device(x + width) - device(x), device(y + height) - device(y));
    },

    colour: function (c) {
      return 'rgb(' + (c & 255) + ',' + ((c >>> 8) & 255) + ',' + ((c >>> 16) & 255) + ')';
    },

    // The toolkit's pixels leave the fourth byte unused; on a canvas it is the opacity.
    opaque: function (data) {
      for (let i = 3; i < data.length; i += 4) data[i] = 255;
    },

    rgba: function (pointer, width, height) {
      const data = new Uint8ClampedArray(width * height * 4);
      data.set(HEAPU8.subarray(pointer, pointer + data.length));
      VorlentaPage.opaque(data);
      return data;
    },
  },

  vorlenta_program_file_name: function () {
    return allocateUTF8(decodeURIComponent(self.location.pathname.split('/').pop()));
  },

  vorlenta_announce_program__deps: ['$VorlentaPage'],
  vorlenta_announce_program: function (name, themed, icon, width, height, stopRow) {
    VorlentaPage.post({
      type: 'program',
      name: UTF8ToString(name),
      look: themed ? 'themed' : 'classic',
      icon: width > 0 ? { width, height, rgba: VorlentaPage.rgba(icon, width, height) } : null,
      stopRow: stopRow > 0 ? stopRow : null,
    });
  },

  vorlenta_create_form__deps: ['$VorlentaPage'],
  vorlenta_create_form: function (left, top, clientSize, width, height, colour, font) {
    VorlentaPage.post({
      type: 'form',
      left,
      top,
      size: { client: !!clientSize, width, height },
      colour: VorlentaPage.colour(colour),
      font: UTF8ToString(font),
    });
  },

  vorlenta_add_button__deps: ['$VorlentaPage'],
  vorlenta_add_button: function (id, left, top, width, height, caption) {
    VorlentaPage.post({ type: 'button', id, left, top, width, height, caption: UTF8ToString(caption) });
  },

  vorlenta_set_caption__deps: ['$VorlentaPage'],
  vorlenta_set_caption: function (caption) {
    VorlentaPage.post({ type: 'caption', caption: UTF8ToString(caption) });
  },

  vorlenta_show_form__deps: ['$VorlentaPage'],
  vorlenta_show_form: function () {
    return Asyncify.handleAsync(async () => {
      const shown = VorlentaPage.reply('shown');
      VorlentaPage.post({ type: 'show' });
      await shown;
    });
  },

  vorlenta_focus_button__deps: ['$VorlentaPage'],
  vorlenta_focus_button: function (id) {
    VorlentaPage.post({ type: 'focus', id });
  },

  // One of the window's sizes as the page last said, by its name in the page's message.
  vorlenta_form_size__deps: ['$VorlentaPage'],
  vorlenta_form_size: function (name) {
    const size = VorlentaPage.sizes[UTF8ToString(name)];
    if (typeof size !== 'number') throw new Error('the page tells no size ' + UTF8ToString(name));
    return size;
  },

  vorlenta_close_form__deps: ['$VorlentaPage'],
  vorlenta_close_form: function () {
    VorlentaPage.post({ type: 'closed' });
  },

  vorlenta_set_busy__deps: ['$VorlentaPage'],
  vorlenta_set_busy: function (busy) {
    VorlentaPage.handling = !!busy;
    if (!busy) VorlentaPage.handledUntil = VorlentaPage.now();
    VorlentaPage.post({ type: 'busy', busy: !!busy });
  },

  // The next input for the loop: a control's id, or -1 for the close box.
  vorlenta_wait_input__deps: ['$VorlentaPage'],
  vorlenta_wait_input: function () {
    return Asyncify.handleAsync(async () => {
      while (VorlentaPage.queue.length === 0) {
        await new Promise((resolve) => {
          VorlentaPage.wakeLoop = resolve;
        });
        VorlentaPage.wakeLoop = null;
      }
      const input = VorlentaPage.queue.shift();
      return input.type === 'close' ? -1 : input.id;
    });
  },

  vorlenta_show_error_box__deps: ['$VorlentaPage'],
  vorlenta_show_error_box: function (caption, text) {
    return Asyncify.handleAsync(async () => {
      const closed = VorlentaPage.reply('error-box-closed');
      VorlentaPage.post({ type: 'error-box', caption: UTF8ToString(caption), text: UTF8ToString(text) });
      await closed;
    });
  },

  // The canvas shows what was drawn on it only once the worker gives the browser a frame; the
  // page's messages (the pointer among them) arrive in the same wait.
  vorlenta_wait_frame: function () {
    return Asyncify.handleAsync(async () => {
      await new Promise((resolve) => requestAnimationFrame(resolve));
    });
  },

  vorlenta_pointer_seen__deps: ['$VorlentaPage'],
  vorlenta_pointer_seen: function () {
    return VorlentaPage.pointer ? 1 : 0;
  },
  vorlenta_pointer_x__deps: ['$VorlentaPage'],
  vorlenta_pointer_x: function () {
    return VorlentaPage.pointer ? VorlentaPage.pointer.x : 0;
  },
  vorlenta_pointer_y__deps: ['$VorlentaPage'],
  vorlenta_pointer_y: function () {
    return VorlentaPage.pointer ? VorlentaPage.pointer.y : 0;
  },

  vorlenta_fill_rect__deps: ['$VorlentaPage'],
  vorlenta_fill_rect: function (x, y, width, height, colour) {
    VorlentaPage.context.fillStyle = VorlentaPage.colour(colour);
    VorlentaPage.fill(x, y, width, height);
  },

  // A text's ink, row by row, as whole pixels: a glyph drawn by the browser would be its face.
  vorlenta_fill_runs__deps: ['$VorlentaPage'],
  vorlenta_fill_runs: function (x, y, runs, count, colour) {
    VorlentaPage.context.fillStyle = VorlentaPage.colour(colour);
    for (let i = 0, at = runs >> 2; i < count; i++, at += 3) {
      VorlentaPage.fill(x + HEAP32[at], y + HEAP32[at + 1], HEAP32[at + 2], 1);
    }
  },

  // Only the part on the canvas is copied: a dropped photograph may be far larger than the window.
  vorlenta_put_pixels__deps: ['$VorlentaPage'],
  vorlenta_put_pixels: function (x, y, width, height, pixels) {
    const { clientWidth, clientHeight } = VorlentaPage.sizes;
    const left = Math.max(0, x);
    const top = Math.max(0, y);
    const shownWidth = Math.min(clientWidth, x + width) - left;
    const shownHeight = Math.min(clientHeight, y + height) - top;
    if (shownWidth <= 0 || shownHeight <= 0) return;
    const data = new Uint8ClampedArray(shownWidth * shownHeight * 4);
    for (let row = 0; row < shownHeight; row++) {
      const from = pixels + ((top - y + row) * width + (left - x)) * 4;
      data.set(HEAPU8.subarray(from, from + shownWidth * 4), row * shownWidth * 4);
    }
    VorlentaPage.opaque(data);
    const image = new ImageData(data, shownWidth, shownHeight);
    if (VorlentaPage.sizes.scale === 1) {
      VorlentaPage.context.putImageData(image, left, top);
      return;
    }
    // Enlarged to the device's pixels as whole blocks, by the nearest pixel, like the fills.
    const scratch = new OffscreenCanvas(shownWidth, shownHeight);
    scratch.getContext('2d').putImageData(image, 0, 0);
    const context = VorlentaPage.context;
    const device = VorlentaPage.device;
    context.imageSmoothingEnabled = false; // a resized canvas forgets it
    context.drawImage(
      scratch,
      device(left),
      device(top),
      device(left + shownWidth) - device(left),
      device(top + shownHeight) - device(top)
    );
  },

  // Opens a file of the page's folder, or the photograph dropped on the page: a handle above 0, or
  // minus the HTTP status that refused it (0: the request got no answer).
  vorlenta_open_file__deps: ['$VorlentaPage'],
  vorlenta_open_file: function (name) {
    return Asyncify.handleAsync(async () => {
      // The program reads one file, its photograph: the one dropped stands in for it.
      const bytes = VorlentaPage.photograph || (await VorlentaPage.download(UTF8ToString(name)));
      if (typeof bytes === 'number') return -bytes;
      const handle = VorlentaPage.nextFile++;
      VorlentaPage.files.set(handle, { bytes, position: 0 });
      return handle;
    });
  },

  vorlenta_file_size__deps: ['$VorlentaPage'],
  vorlenta_file_size: function (handle) {
    return VorlentaPage.files.get(handle).bytes.length;
  },

  vorlenta_read_file__deps: ['$VorlentaPage'],
  vorlenta_read_file: function (handle, into, count) {
    const file = VorlentaPage.files.get(handle);
    const piece = file.bytes.subarray(file.position, file.position + count);
    HEAPU8.set(piece, into);
    file.position += piece.length;
    return piece.length;
  },

  vorlenta_close_file__deps: ['$VorlentaPage'],
  vorlenta_close_file: function (handle) {
    VorlentaPage.files.delete(handle);
  },

  vorlenta_full_url: function (name) {
    return allocateUTF8(new URL(UTF8ToString(name), self.location.href).href);
  },
});
