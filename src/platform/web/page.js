// The page around the game: checks the browser, mounts the persisted folders, plays sounds, shows the
// message box and the end of the game, then loads numorika.js (the program and its data).
'use strict';

var NumorikaPage = {
  noticeShown: false,
  frames: 0,           // presents that changed the canvas, and the time of the first (for tests and benches)
  firstFrameAt: 0,
  rowsPresented: 0,

  presented: function (rows) {
    if (NumorikaPage.frames++ === 0) NumorikaPage.firstFrameAt = performance.now();
    NumorikaPage.rowsPresented += rows;
  },

  // One line above the game, once: the game goes on.
  notice: function (text) {
    if (NumorikaPage.noticeShown) return;
    NumorikaPage.noticeShown = true;
    var p = document.getElementById('notice');
    p.textContent = text;
    p.hidden = false;
  },

  // The game cannot run here: a message in its place.
  fatal: function (text) {
    document.getElementById('canvas').hidden = true;
    var div = document.getElementById('fatal');
    div.textContent = text;
    div.hidden = false;
  },

  messageBox: function (caption, text, closed) {
    var dialog = document.getElementById('message');
    document.getElementById('message-caption').textContent = caption;
    document.getElementById('message-text').textContent = text;
    dialog.addEventListener('close', function () { closed(); }, { once: true });
    dialog.showModal();
  },

  // The game has ended (Escape): once its last files are stored, the page says so and offers a restart.
  ended: function () {
    NumorikaFiles.whenSettled(function () {
      document.getElementById('canvas').hidden = true;
      document.getElementById('ended').hidden = false;
      document.getElementById('restart').onclick = function () { location.reload(); };
    });
  },
};

// data/, tmp/ and quest/ live in the browser's IndexedDB. Every file the game writes goes through a
// temporary file renamed over the target (FileWriter); after each write the folders are stored again
// in one IndexedDB transaction, so a closed tab keeps either the old or the new files, never a torn one.
var NumorikaFiles = {
  folders: ['/game/data', '/game/tmp', '/game/quest'],
  queued: false,
  syncing: false,
  again: false,
  waiters: [],

  failed: function () {
    NumorikaPage.notice('このブラウザには進行状況を保存できません。遊ぶことはできますが、ページを閉じると記録は残りません。');
  },

  mount: function () {
    try { FS.mkdir('/game'); } catch (e) { /* made by the data package */ }
    NumorikaFiles.folders.forEach(function (dir) {
      FS.mkdir(dir);
      FS.mount(IDBFS, {}, dir);
    });
    addRunDependency('numorika-files');
    var done = function (err) {
      if (err) NumorikaFiles.failed();
      NumorikaFiles.seedQuest();
      NumorikaFiles.watch();
      FS.chdir('/game');
      removeRunDependency('numorika-files');
    };
    try {
      if (!window.indexedDB) throw new Error('no IndexedDB');
      FS.syncfs(true, done);
    } catch (e) {
      done(e);
    }
  },

  // quest/ starts as the shipped puzzle files; the picture maker then writes into the browser's copy.
  seedQuest: function () {
    FS.readdir('/shipped/quest').forEach(function (name) {
      if (name === '.' || name === '..') return;
      var path = '/game/quest/' + name;
      if (!FS.analyzePath(path).exists) FS.writeFile(path, FS.readFile('/shipped/quest/' + name));
    });
    NumorikaFiles.schedule();
  },

  // A rename, a removal or a closed written file changes what is to be kept.
  watch: function () {
    var rename = FS.rename, unlink = FS.unlink, close = FS.close;
    FS.rename = function () { var r = rename.apply(FS, arguments); NumorikaFiles.schedule(); return r; };
    FS.unlink = function () { var r = unlink.apply(FS, arguments); NumorikaFiles.schedule(); return r; };
    FS.close = function (stream) {
      var written = (stream.flags & 3) !== 0;
      var r = close.apply(FS, arguments);
      if (written) NumorikaFiles.schedule();
      return r;
    };
  },

  // The sync runs once the game's current message is done, so a file's write and rename go together.
  schedule: function () {
    if (NumorikaFiles.queued) return;
    NumorikaFiles.queued = true;
    Promise.resolve().then(NumorikaFiles.sync);
  },

  sync: function () {
    NumorikaFiles.queued = false;
    if (NumorikaFiles.syncing) { NumorikaFiles.again = true; return; }
    NumorikaFiles.syncing = true;
    var finish = function (err) {
      NumorikaFiles.syncing = false;
      if (err) NumorikaFiles.failed();
      if (NumorikaFiles.again) {
        NumorikaFiles.again = false;
        NumorikaFiles.sync();
        return;
      }
      var waiters = NumorikaFiles.waiters;
      NumorikaFiles.waiters = [];
      waiters.forEach(function (f) { f(); });
    };
    try { FS.syncfs(false, finish); } catch (e) { finish(e); }
  },

  whenSettled: function (f) {
    if (NumorikaFiles.queued || NumorikaFiles.syncing) NumorikaFiles.waiters.push(f);
    else f();
  },
};

// Web Audio. Browsers start sound only after the player's first gesture, so the context is made then.
var NumorikaSound = {
  context: null,
  buffers: {},
  current: null,
  playing: false,

  unlock: function () {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    if (!NumorikaSound.context) NumorikaSound.context = new Context();
    if (NumorikaSound.context.state === 'suspended') NumorikaSound.context.resume();
  },

  // A PCM WAV file image as an AudioBuffer; null for anything else.
  decode: function (bytes) {
    var view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    var tag = function (at) { return String.fromCharCode(bytes[at], bytes[at + 1], bytes[at + 2], bytes[at + 3]); };
    if (bytes.length < 12 || tag(0) !== 'RIFF' || tag(8) !== 'WAVE') return null;
    var format = null;
    for (var at = 12; at + 8 <= bytes.length;) {
      var id = tag(at), size = view.getUint32(at + 4, true), body = at + 8;
      if (id === 'fmt ' && size >= 16) {
        format = { code: view.getUint16(body, true), channels: view.getUint16(body + 2, true),
                   rate: view.getUint32(body + 4, true), bits: view.getUint16(body + 14, true) };
      } else if (id === 'data' && format && format.code === 1 && format.channels > 0 &&
                 (format.bits === 8 || format.bits === 16)) {
        var step = format.bits / 8, frames = Math.floor(Math.min(size, bytes.length - body) / (step * format.channels));
        if (frames === 0) return null;
        var buffer = NumorikaSound.context.createBuffer(format.channels, frames, format.rate);
        for (var c = 0; c < format.channels; ++c) {
          var out = buffer.getChannelData(c);
          for (var i = 0; i < frames; ++i) {
            var p = body + (i * format.channels + c) * step;
            out[i] = format.bits === 8 ? (bytes[p] - 128) / 128 : view.getInt16(p, true) / 32768;
          }
        }
        return buffer;
      }
      at = body + size + (size & 1);
    }
    return null;
  },

  // noStop: dropped while a sound still plays; otherwise the playing sound is cut off.
  play: function (bytes, key, noStop) {
    var context = NumorikaSound.context;
    if (!context) return;
    if (!(key in NumorikaSound.buffers)) NumorikaSound.buffers[key] = NumorikaSound.decode(bytes);
    var buffer = NumorikaSound.buffers[key];
    if (!buffer) return;
    if (noStop && NumorikaSound.playing) return;
    if (NumorikaSound.current) {
      NumorikaSound.current.onended = null;
      NumorikaSound.current.stop();
    }
    var source = context.createBufferSource();
    source.buffer = buffer;
    source.connect(context.destination);
    source.onended = function () {
      if (NumorikaSound.current === source) { NumorikaSound.current = null; NumorikaSound.playing = false; }
    };
    NumorikaSound.current = source;
    NumorikaSound.playing = true;
    source.start();
  },
};

(function start() {
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    NumorikaPage.fatal('このブラウザは WebAssembly に対応していないため、ヌモリカを遊べません。新しいブラウザでお試しください。');
    return;
  }
  ['pointerdown', 'keydown'].forEach(function (type) {
    window.addEventListener(type, NumorikaSound.unlock, { capture: true });
  });
  window.Module = {
    canvas: document.getElementById('canvas'),
    preRun: [NumorikaFiles.mount],
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    onAbort: function () {
      NumorikaPage.fatal('ゲームを続けられなくなりました。ページを読み込み直してください。');
    },
  };
  var script = document.createElement('script');
  script.src = 'numorika.js';
  script.onerror = function () { NumorikaPage.fatal('ゲームの読み込みに失敗しました。'); };
  document.body.appendChild(script);
})();
