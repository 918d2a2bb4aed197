// The game's side of the page, run before the game starts (emscripten's --pre-js): the data folder
// kept in the browser's IndexedDB, the page's visibility as the game's pause, and sound unlocked by
// the first touch.
//
// The data folder ("/idb/vantle": save file, logs, analytics, notifications, receipts) lives in
// memory while the game runs and is written to IndexedDB by a flush. Any write to a file under
// "/idb" asks for one; it starts once the game's turn is over (so after the save transaction that
// wrote), and at most one is pending: writes during a flush ask for one more after it. A failed
// flush is logged and tried again. A tab closed while a flush runs loses at most the writes of that
// flush, since IndexedDB keeps each flush's files in one transaction or not at all.
var Module = typeof Module !== 'undefined' ? Module : {};

Module.vantleStorage = (function () {
  var root = '/idb';
  var state = {
    mounted: false,
    flushing: false,
    again: false,
    scheduled: false,
    flushes: 0,
    failures: 0,
    lastFlushMs: 0,
    longestFlushMs: 0,
    retryMs: 1000,
  };

  function log(text) {
    console.log('vantle storage: ' + text);
  }

  function flush() {
    state.scheduled = false;
    if (!state.mounted) return;
    if (state.flushing) {
      state.again = true;
      return;
    }
    state.flushing = true;
    state.again = false;
    var start = performance.now();
    FS.syncfs(false, function (error) {
      state.flushing = false;
      var took = performance.now() - start;
      if (error) {
        state.failures++;
        console.error('vantle storage: saving the data folder to IndexedDB failed (' + error +
                      '); trying again in ' + state.retryMs + ' ms');
        setTimeout(request, state.retryMs);
        state.retryMs = Math.min(state.retryMs * 2, 30000);
        return;
      }
      state.retryMs = 1000;
      state.flushes++;
      state.lastFlushMs = took;
      state.longestFlushMs = Math.max(state.longestFlushMs, took);
      if (state.again) request();
    });
  }

  // Asks for a flush after the current turn.
  function request() {
    if (state.scheduled) return;
    state.scheduled = true;
    setTimeout(flush, 0);
  }

  // Every write, truncation, rename or removal under the data folder's mount asks for a flush.
  function watch() {
    function under(path) {
      return typeof path === 'string' && (path === root || path.indexOf(root + '/') === 0);
    }
    function wrap(name, pathOf) {
      var original = FS[name];
      FS[name] = function () {
        var result = original.apply(this, arguments);
        if (under(pathOf(arguments))) request();
        return result;
      };
    }
    wrap('write', function (a) { return a[0] && a[0].path; });
    wrap('truncate', function (a) { return typeof a[0] === 'string' ? a[0] : a[0] && a[0].path; });
    wrap('ftruncate', function (a) { var s = FS.getStream(a[0]); return s && s.path; });
    wrap('rename', function (a) { return a[1]; });
    wrap('unlink', function (a) { return a[0]; });
    wrap('rmdir', function (a) { return a[0]; });
    wrap('mkdir', function (a) { return a[0]; });
  }

  // A save imported from a file waits beside the save until the next start, where it takes the
  // save's place (the old one kept as "save.db.before-import") and the game checks it as any save.
  function takeImport() {
    var folder = root + '/vantle';
    var staged = folder + '/save.db.import';
    try {
      FS.stat(staged);
    } catch (e) {
      return;
    }
    var save = folder + '/save.db';
    try { FS.unlink(save + '.before-import'); } catch (e) {}
    try { FS.rename(save, save + '.before-import'); } catch (e) {}
    ['-journal', '-wal', '-shm'].forEach(function (side) {
      try { FS.unlink(save + side); } catch (e) {}
    });
    FS.rename(staged, save);
    log('the imported save takes the place of the old one (kept as save.db.before-import)');
  }

  function mount() {
    FS.mkdir(root);
    FS.mount(IDBFS, {}, root);
    ENV.XDG_DATA_HOME = root;
    ENV.VANTLE_CONTENT = '/content';
    addRunDependency('vantle-data-folder');
    FS.syncfs(true, function (error) {
      if (error) {
        console.error('vantle storage: the saved data folder cannot be read from IndexedDB (' + error +
                      '); the game starts from a new one');
      }
      try { FS.mkdir(root + '/vantle'); } catch (e) {}
      try { takeImport(); } catch (e) {
        console.error('vantle storage: the imported save could not be put in place: ' + e);
      }
      state.mounted = true;
      watch();
      request();
      removeRunDependency('vantle-data-folder');
    });
    // Site data that the browser may clear under pressure is what players lose: ask to keep it.
    if (typeof navigator !== 'undefined' && navigator.storage && navigator.storage.persist) {
      navigator.storage.persist().then(function (granted) {
        log(granted ? 'storage is persistent' : 'the browser did not make storage persistent');
      }, function () {});
    }
  }

  function pageHidden(hidden) {
    if (!Module._vantle_page_visibility || !state.mounted) return;
    Module._vantle_page_visibility(hidden ? 1 : 0);
    // The pause saved the money and wrote the notification plan: out to IndexedDB now, as the page
    // may not get another turn.
    if (hidden) flush();
  }

  function unlockSound() {
    var sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') sdl.audioContext.resume();
  }

  if (typeof window !== 'undefined') {
    Module.preRun = Module.preRun || [];
    Module.preRun.push(mount);
    document.addEventListener('visibilitychange', function () {
      pageHidden(document.visibilityState === 'hidden');
    });
    window.addEventListener('pagehide', function () { pageHidden(true); });
    window.addEventListener('pageshow', function (e) { if (e.persisted) pageHidden(false); });
    ['touchstart', 'touchend', 'mousedown', 'keydown'].forEach(function (type) {
      window.addEventListener(type, unlockSound, true);
    });
  } else {
    // Under node (quick checks of a headless run) the data folder is memory only.
    Module.preRun = Module.preRun || [];
    Module.preRun.push(function () {
      ENV.VANTLE_CONTENT = '/content';
    });
  }

  return {
    state: state,
    flush: flush,
    request: request,
    root: root,
  };
})();
