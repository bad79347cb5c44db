// The page side of the browser backend (linked with --js-library): canvas, sound, message box, the
// end of the game. The persisted folders are mounted and synced by page.js (NumorikaFiles).
mergeInto(LibraryManager.library, {
  numorika_web_setup_canvas: function (width, height, caption) {
    var canvas = document.getElementById('canvas');
    canvas.width = width;
    canvas.height = height;
    // Shown at its own size in CSS pixels; a high-density screen enlarges it without smoothing.
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    document.title = UTF8ToString(caption);
    Module.numorikaContext = canvas.getContext('2d', { alpha: false });
    canvas.focus();
  },

  numorika_web_present: function (rgba, width, top, rows) {
    var bytes = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * rows * 4);
    Module.numorikaContext.putImageData(new ImageData(bytes, width, rows), 0, top);
    NumorikaPage.presented(rows);
  },

  numorika_web_play_wav: function (image, size, noStop) {
    NumorikaSound.play(HEAPU8.subarray(image, image + size), image + ':' + size, noStop !== 0);
  },

  numorika_web_message_box: function (caption, text) {
    NumorikaPage.messageBox(UTF8ToString(caption), UTF8ToString(text), function () {
      // A box the game ended itself after (exit) leads to the end page, as the desktop's process ends.
      if (EXITSTATUS) NumorikaPage.ended();
      else Module._numorika_web_dialog_closed();
    });
  },

  numorika_web_desktop_size: function (width, height) {
    HEAP32[width >> 2] = window.screen ? window.screen.width : window.innerWidth;
    HEAP32[height >> 2] = window.screen ? window.screen.height : window.innerHeight;
  },

  numorika_web_ended: function (exitCode) {
    NumorikaPage.ended(exitCode);
  },
});
