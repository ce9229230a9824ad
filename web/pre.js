// Runs inside the page's module before the program starts.

// SDL's audio asks for this helper, which newer toolchains provide: a suspended audio
// context (every browser starts one so) resumes on the first touch, click or key.
function autoResumeAudioContext(ctx, elements) {
  if (!elements) elements = [document, document.getElementById('canvas')];
  ['keydown', 'mousedown', 'touchstart', 'touchend'].forEach(function (event) {
    elements.forEach(function (element) {
      if (element) {
        element.addEventListener(event, function () {
          if (ctx.state === 'suspended') ctx.resume();
        }, { once: true });
      }
    });
  });
}

// The saves on IndexedDB: read in once before the first frame, written back after each
// save (one write at a time; a save during a write is written after it). Saves that could
// not be read are never written over: that visit plays on a fresh store kept in memory.
Module.lompatReadIn = function (then) {
  FS.syncfs(true, function (err) {
    if (err) {
      Module.lompatSavesUnread = true;
      console.warn('the saved game could not be read from the browser (' + err + '): this visit plays without saving');
    }
    then();
  });
};
(function () {
  var writing = false, again = false;
  Module.lompatWriteBack = function () {
    if (Module.lompatSavesUnread) return;
    if (writing) { again = true; return; }
    writing = true;
    FS.syncfs(false, function (err) {
      if (err) console.warn('the game could not be saved in the browser: ' + err);
      writing = false;
      if (again) { again = false; Module.lompatWriteBack(); }
    });
  };
})();

// Hidden (another tab, a locked phone) pauses and saves; shown again resumes. pagehide
// covers a closing tab where a browser sends no visibility change.
// Only once the game has started (lompatPlaying): before that there is nothing to pause.
document.addEventListener('visibilitychange', function () {
  if (Module.lompatPlaying) Module._lompat_page_shown(document.visibilityState === 'visible' ? 1 : 0);
});
window.addEventListener('pagehide', function () {
  if (Module.lompatPlaying) Module._lompat_page_shown(0);
});
window.addEventListener('pageshow', function () {
  if (Module.lompatPlaying && document.visibilityState === 'visible') Module._lompat_page_shown(1);
});

// A request through the page's client, answered as lompat_test_answer() reports it.
Module.lompatRequest = function (url, maxBody) {
  Module.ccall('lompat_test_request', null, ['string', 'number'], [url, maxBody]);
};
Module.lompatAnswer = function () { return JSON.parse(Module.ccall('lompat_test_answer', 'string', [], [])); };
