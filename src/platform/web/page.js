// The page's side of the web platform: DOM elements by number, listeners
// that only queue what the player did, and the few browser calls C++ cannot
// make itself. No game logic lives here: C++ takes each queued event out in
// its own loop and decides what it means.

mergeInto(LibraryManager.library, {
  $TarvekPage: {
    nodes: [null],
    free: [],
    queue: [],
    wake: null,
    audio: null,
    measurer: null,
    pointerFocus: false,

    node: function (id) { return TarvekPage.nodes[id]; },

    // Queues what happened and wakes C++ if it sleeps. Never calls into it:
    // C++ may be suspended in a pause, and a second call would corrupt it.
    push: function (node, kind, a, b, text) {
      TarvekPage.queue.push([node, kind, a | 0, b | 0, text === undefined ? null : String(text)]);
      // C++ resumes after the listener has finished, never inside it.
      if (TarvekPage.wake) {
        var wake = TarvekPage.wake;
        TarvekPage.wake = null;
        Promise.resolve().then(wake);
      }
    },

    // Browsers start sound only after a key or a tap.
    unlockAudio: function () {
      if (TarvekPage.audio) {
        if (TarvekPage.audio.state === 'suspended') TarvekPage.audio.resume();
        return;
      }
      var Context = window.AudioContext || window.webkitAudioContext;
      if (Context) TarvekPage.audio = new Context();
    },

    // The event kinds, as src/platform/web/Page.h numbers them.
    kinds: { click: 1, focus: 2, text: 3, key: 4, value: 5, press: 6, release: 7,
             over: 8, accelerator: 9, resize: 10, close: 11 },
    keys: { Enter: 1, ArrowUp: 2, ArrowDown: 3, Tab: 4, Escape: 5, PageUp: 6, PageDown: 7 },
  },

  tarvek_install__deps: ['$TarvekPage'],
  tarvek_install: function () {
    var P = TarvekPage, K = P.kinds;
    var screen = document.getElementById('screen');
    P.nodes[0] = screen;
    document.addEventListener('keydown', function (e) {
      P.unlockAudio();
      if (e.key === 'Tab') {
        e.preventDefault();
        P.push(0, K.key, P.keys.Tab, e.shiftKey ? 1 : 0);
      } else if (e.altKey && !e.ctrlKey && !e.metaKey && /^Key[A-Z]$/.test(e.code)) {
        e.preventDefault();
        P.push(0, K.accelerator, e.code.charCodeAt(3), 0);
      } else if (e.key === 'Escape') {
        P.push(0, K.key, P.keys.Escape, 0);
      }
    }, true);
    document.addEventListener('pointerdown', function () {
      P.unlockAudio();
      P.pointerFocus = true;
      setTimeout(function () { P.pointerFocus = false; }, 0);
    }, true);
    // A press on a window that takes no input, or beside the windows,
    // leaves the keyboard where it was: with the window in use.
    document.addEventListener('mousedown', function (e) {
      var target = e.target;
      if (!target.closest || !target.closest('.window:not(.blocked), .msgbox')) e.preventDefault();
    }, true);
    document.addEventListener('pointerup', function () { P.push(0, K.release, 0, 0); }, true);
    document.addEventListener('pointercancel', function () { P.push(0, K.release, 0, 0); }, true);
    window.addEventListener('resize', function () { P.push(0, K.resize, 0, 0); });
  },

  tarvek_create__deps: ['$TarvekPage'],
  tarvek_create: function (tag, parent) {
    var P = TarvekPage;
    var element = document.createElement(UTF8ToString(tag));
    var id = P.free.length ? P.free.pop() : P.nodes.length;
    P.nodes[id] = element;
    P.node(parent).appendChild(element);
    return id;
  },

  tarvek_remove__deps: ['$TarvekPage'],
  tarvek_remove: function (id) {
    var P = TarvekPage, element = P.node(id);
    if (!element) return;
    if (element.parentNode) element.parentNode.removeChild(element);
    P.nodes[id] = null;
    P.free.push(id);
  },

  tarvek_set_style__deps: ['$TarvekPage'],
  tarvek_set_style: function (id, name, value) {
    TarvekPage.node(id).style.setProperty(UTF8ToString(name), UTF8ToString(value));
  },

  tarvek_set_class__deps: ['$TarvekPage'],
  tarvek_set_class: function (id, name, on) {
    TarvekPage.node(id).classList.toggle(UTF8ToString(name), !!on);
  },

  // An empty value with `remove` set takes the attribute away.
  tarvek_set_attribute__deps: ['$TarvekPage'],
  tarvek_set_attribute: function (id, name, value, remove) {
    var element = TarvekPage.node(id);
    if (remove) element.removeAttribute(UTF8ToString(name));
    else element.setAttribute(UTF8ToString(name), UTF8ToString(value));
  },

  tarvek_set_property__deps: ['$TarvekPage'],
  tarvek_set_property: function (id, name, value) {
    TarvekPage.node(id)[UTF8ToString(name)] = !!value;
  },

  tarvek_set_text__deps: ['$TarvekPage'],
  tarvek_set_text: function (id, text) {
    TarvekPage.node(id).textContent = UTF8ToString(text);
  },

  // A caption with one underlined letter (a button's Alt+letter).
  tarvek_set_marked_text__deps: ['$TarvekPage'],
  tarvek_set_marked_text: function (id, before, marked, after) {
    var element = TarvekPage.node(id);
    element.textContent = UTF8ToString(before);
    var underline = document.createElement('u');
    underline.textContent = UTF8ToString(marked);
    element.appendChild(underline);
    element.appendChild(document.createTextNode(UTF8ToString(after)));
  },

  tarvek_set_value__deps: ['$TarvekPage'],
  tarvek_set_value: function (id, text) {
    TarvekPage.node(id).value = UTF8ToString(text);
  },

  tarvek_value__deps: ['$TarvekPage'],
  tarvek_value: function (id) {
    var text = String(TarvekPage.node(id).value);
    var size = lengthBytesUTF8(text) + 1;
    var buffer = _malloc(size);
    stringToUTF8(text, buffer, size);
    return buffer;
  },

  // Puts typed text where the caret is, over the selection.
  tarvek_insert_text__deps: ['$TarvekPage'],
  tarvek_insert_text: function (id, text) {
    var input = TarvekPage.node(id);
    input.setRangeText(UTF8ToString(text), input.selectionStart, input.selectionEnd, 'end');
  },

  tarvek_select_all__deps: ['$TarvekPage'],
  tarvek_select_all: function (id) {
    var input = TarvekPage.node(id);
    input.setSelectionRange(0, input.value.length);
  },

  tarvek_focus__deps: ['$TarvekPage'],
  tarvek_focus: function (id) {
    var element = TarvekPage.node(id);
    if (element && document.activeElement !== element) element.focus({preventScroll: true});
  },

  tarvek_blur__deps: ['$TarvekPage'],
  tarvek_blur: function (id) {
    var element = TarvekPage.node(id);
    if (element && document.activeElement === element) element.blur();
  },

  // What each kind of element tells C++. `what`: 1 button, 2 edit,
  // 3 slider, 4 arrow (a = +1 up, -1 down), 5 window close box, 6 any
  // other element that takes the focus.
  tarvek_listen__deps: ['$TarvekPage'],
  tarvek_listen: function (id, what, a) {
    var P = TarvekPage, K = P.kinds, element = P.node(id);
    var focus = function () { P.push(id, K.focus, P.pointerFocus ? 1 : 0, 0); };
    if (what === 1 || what === 5) {
      element.addEventListener('click', function (e) {
        e.preventDefault();
        P.push(id, what === 5 ? K.close : K.click, 0, 0);
      });
      if (what === 1) element.addEventListener('focus', focus);
    } else if (what === 2) {
      element.addEventListener('focus', focus);
      element.addEventListener('click', function () { P.push(id, K.click, 0, 0); });
      // Typed text goes to C++ first, which may swallow it; deleting is
      // left to the browser and reported after.
      element.addEventListener('beforeinput', function (e) {
        if (typeof e.data === 'string' && e.data.length && e.inputType.indexOf('insert') === 0) {
          e.preventDefault();
          P.push(id, K.text, 0, 0, e.data);
        } else if (e.inputType === 'insertFromPaste' || e.inputType === 'insertFromDrop') {
          var data = e.dataTransfer ? e.dataTransfer.getData('text/plain') : '';
          e.preventDefault();
          if (data) P.push(id, K.text, 0, 0, data.replace(/[\r\n]+/g, ' '));
        }
      });
      element.addEventListener('input', function () { P.push(id, K.value, 0, 0, element.value); });
      element.addEventListener('keydown', function (e) {
        var key = P.keys[e.key];
        if (key === P.keys.Enter || key === P.keys.ArrowUp || key === P.keys.ArrowDown) {
          e.preventDefault();
          P.push(id, K.key, key, 0);
        }
      });
    } else if (what === 3) {
      element.addEventListener('focus', focus);
      element.addEventListener('input', function () { P.push(id, K.value, 0, 0, element.value); });
      // A page is the slider's own size, not the browser's tenth.
      element.addEventListener('keydown', function (e) {
        var key = P.keys[e.key];
        if (key === P.keys.PageUp || key === P.keys.PageDown) {
          e.preventDefault();
          P.push(id, K.key, key, 0);
        }
      });
    } else if (what === 6) {
      element.addEventListener('focus', focus);
    } else if (what === 4) {
      element.addEventListener('pointerdown', function (e) {
        e.preventDefault();
        if (element.releasePointerCapture) element.releasePointerCapture(e.pointerId);
        P.push(id, K.press, a, 0);
      });
      element.addEventListener('pointerenter', function () { P.push(id, K.over, a, 1); });
      element.addEventListener('pointerleave', function () { P.push(id, K.over, a, 0); });
      element.addEventListener('contextmenu', function (e) { e.preventDefault(); });
      // An arrow never takes the focus from its box.
      element.addEventListener('mousedown', function (e) { e.preventDefault(); });
    }
  },

  // The next queued event into fields[0..3] (node, kind, a, b); 0 when
  // none. Its text, if any, is then taken with tarvek_event_text.
  tarvek_next_event__deps: ['$TarvekPage'],
  tarvek_next_event: function (fields) {
    var P = TarvekPage;
    if (!P.queue.length) return 0;
    var event = P.queue.shift();
    P.current = event[4];
    for (var i = 0; i < 4; ++i) HEAP32[(fields >> 2) + i] = event[i];
    return 1;
  },

  tarvek_event_text__deps: ['$TarvekPage'],
  tarvek_event_text: function () {
    var text = TarvekPage.current || '';
    var size = lengthBytesUTF8(text) + 1;
    var buffer = _malloc(size);
    stringToUTF8(text, buffer, size);
    return buffer;
  },

  tarvek_now: function () { return performance.now(); },

  // CSS pixels of the page, and the device's pixels to each.
  tarvek_viewport: function (out) {
    HEAP32[out >> 2] = document.documentElement.clientWidth || window.innerWidth;
    HEAP32[(out >> 2) + 1] = document.documentElement.clientHeight || window.innerHeight;
    HEAPF64[(out >> 3) + 1] = window.devicePixelRatio || 1;
  },

  // Width, ascent and descent of the text in the CSS font, in pixels.
  tarvek_measure__deps: ['$TarvekPage'],
  tarvek_measure: function (font, text, out) {
    var P = TarvekPage;
    if (!P.measurer) P.measurer = document.createElement('canvas').getContext('2d');
    var context = P.measurer;
    context.font = UTF8ToString(font);
    var metrics = context.measureText(UTF8ToString(text));
    HEAPF64[out >> 3] = metrics.width;
    HEAPF64[(out >> 3) + 1] = metrics.fontBoundingBoxAscent || 0;
    HEAPF64[(out >> 3) + 2] = metrics.fontBoundingBoxDescent || 0;
  },

  // Draws text on a box of the background colour, both "r,g,b", and copies
  // the box's RGBA pixels to `pixels` (width * height * 4 bytes). One
  // scratch canvas serves every text: a fresh canvas and its context for
  // each number of the sweep cost more than the text itself, and it is read
  // back every time, so the browser keeps it in memory rather than on a GPU.
  tarvek_render_text__deps: ['$TarvekPage'],
  tarvek_render_text: function (font, text, colour, background, width, height, baseline, pixels) {
    var P = TarvekPage;
    if (!P.textContext) {
      P.textContext = document.createElement('canvas').getContext('2d', { willReadFrequently: true });
    }
    var context = P.textContext, canvas = context.canvas;
    // Setting the size, even to the same, clears the canvas and its state.
    canvas.width = width;
    canvas.height = height;
    context.fillStyle = 'rgb(' + UTF8ToString(background) + ')';
    context.fillRect(0, 0, width, height);
    context.font = UTF8ToString(font);
    context.fillStyle = 'rgb(' + UTF8ToString(colour) + ')';
    context.textBaseline = 'alphabetic';
    context.fillText(UTF8ToString(text), 0, baseline);
    HEAPU8.set(context.getImageData(0, 0, width, height).data, pixels);
  },

  // Puts width x height RGBA pixels onto a canvas at (x, y). The picture
  // handed over is the changed part alone: a put costs with the size of
  // the picture it is given. A canvas in step with the page's frames is
  // copied for every frame the page draws, changed or not; one out of step
  // (desynchronized) is copied only when it changed, so each frame of a
  // sweep costs the one tile it drew on.
  tarvek_put_pixels__deps: ['$TarvekPage'],
  tarvek_put_pixels: function (id, pixels, width, height, x, y) {
    var canvas = TarvekPage.node(id);
    if (!canvas.tarvekContext) canvas.tarvekContext = canvas.getContext('2d', { desynchronized: true });
    var data = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
    canvas.tarvekContext.putImageData(new ImageData(data, width, height), x, y);
  },

  tarvek_beep__deps: ['$TarvekPage'],
  tarvek_beep: function () {
    var audio = TarvekPage.audio;
    if (!audio || audio.state !== 'running') return;
    var tone = audio.createOscillator(), volume = audio.createGain();
    tone.type = 'square';
    tone.frequency.value = 880;
    volume.gain.setValueAtTime(0.08, audio.currentTime);
    volume.gain.exponentialRampToValueAtTime(0.0001, audio.currentTime + 0.15);
    tone.connect(volume);
    volume.connect(audio.destination);
    tone.start();
    tone.stop(audio.currentTime + 0.15);
  },

  // A sentence for screen readers: a fresh element in the live region, so
  // that the same sentence twice is read twice.
  tarvek_announce: function (text) {
    var region = document.getElementById('announcer');
    var line = document.createElement('div');
    line.textContent = UTF8ToString(text);
    region.appendChild(line);
    while (region.childNodes.length > 4) region.removeChild(region.firstChild);
  },

  // The page's address after '?', and the browser's languages, comma-separated.
  tarvek_page_query: function () {
    var text = location.search.replace(/^\?/, '');
    var size = lengthBytesUTF8(text) + 1;
    var buffer = _malloc(size);
    stringToUTF8(text, buffer, size);
    return buffer;
  },

  tarvek_browser_languages: function () {
    var list = navigator.languages && navigator.languages.length ? navigator.languages
                                                                  : [navigator.language || ''];
    var text = Array.prototype.join.call(list, ',');
    var size = lengthBytesUTF8(text) + 1;
    var buffer = _malloc(size);
    stringToUTF8(text, buffer, size);
    return buffer;
  },

  // Tells tests and the start-up benchmark that the first window is up.
  tarvek_ready: function () {
    if (window.tarvekReady) return;
    window.tarvekReady = true;
    window.tarvekReadyTime = performance.now();
    document.dispatchEvent(new Event('tarvekready'));
  },
});

mergeInto(LibraryManager.library, {
  // Sleeps until an event is queued or `timeout` ms have passed (forever
  // for a negative one), without polling: a timer and the queue's wake
  // resolve the same promise.
  tarvek_wait__deps: ['$TarvekPage'],
  tarvek_wait: function (timeout) {
    return Asyncify.handleSleep(function (wakeUp) {
      var P = TarvekPage;
      if (P.queue.length) {
        wakeUp();
        return;
      }
      var timer = null, finished = false;
      var done = function () {
        if (finished) return;
        finished = true;
        if (timer !== null) clearTimeout(timer);
        P.wake = null;
        wakeUp();
      };
      if (timeout >= 0) timer = setTimeout(done, timeout);
      P.wake = done;
    });
  },
});

mergeInto(LibraryManager.library, {
  // Whether two names are one to a reader: the browser knows every
  // script's capitals and spaces.
  tarvek_same_name: function (a, b) {
    var fold = function (text) { return UTF8ToString(text).trim().toLocaleLowerCase(); };
    return fold(a) === fold(b) ? 1 : 0;
  },
});
