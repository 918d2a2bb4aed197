// The page around the game: the WebGL2 check, the loading bar, the command line from the address,
// the canvas at the device's pixel ratio in portrait, the run's end shown for people and tests, and
// the save's export and import.
(function () {
  'use strict';
  var loading = document.getElementById('loading');
  var bar = document.querySelector('#bar div');
  var message = document.getElementById('message');
  var canvas = document.getElementById('canvas');
  var summary = document.getElementById('vantle-summary');
  var saveTools = document.getElementById('save-tools');
  var dataFolder = '/idb/vantle';

  function say(text) {
    message.textContent = text;
  }

  // The address's "args" (index.html?args=--bot%20--levels%203) split as a shell would split
  // plain words, with '…' or "…" around a word that holds spaces.
  function addressArguments() {
    var text = new URLSearchParams(window.location.search).get('args') || '';
    var words = [];
    var re = /"([^"]*)"|'([^']*)'|(\S+)/g;
    var m;
    while ((m = re.exec(text)) !== null) words.push(m[1] !== undefined ? m[1] : m[2] !== undefined ? m[2] : m[3]);
    return words;
  }

  function has(words, flag) {
    return words.some(function (w) { return w === flag || w.indexOf(flag + '=') === 0; });
  }

  // A portrait column as tall as the viewport: the whole viewport on a phone, a phone's shape on a
  // wide screen.
  function gameSize() {
    var w = window.innerWidth, h = window.innerHeight;
    if (w > h * 0.75) w = Math.round(h * 9 / 19.5);
    return { width: Math.max(w, 1), height: Math.max(h, 1) };
  }

  // The save's buttons sit in a strip of their own at the bottom of the game's column, which the game
  // keeps its interface off (as off a phone's home bar), so that they cover neither the ad banner
  // nor a button. A screen with room beside the column has them there instead.
  var saveToolsStrip = 28;  // CSS pixels

  function saveToolsBeside(size) {
    return window.innerWidth - size.width >= 2 * 200;
  }

  // The insets the game keeps its interface off, in device pixels: the phone's own (notch, home
  // bar) and below them the save buttons' strip.
  function safeArea(strip) {
    var probe = getComputedStyle(document.getElementById('safe-area'));
    var ratio = window.devicePixelRatio || 1;
    return {
      top: Math.round((parseFloat(probe.paddingTop) || 0) * ratio),
      bottom: Math.round(((parseFloat(probe.paddingBottom) || 0) + strip) * ratio),
    };
  }

  function fitCanvas() {
    var size = gameSize();
    canvas.style.width = size.width + 'px';
    canvas.style.height = size.height + 'px';
  }

  function download(name, bytes) {
    var url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    var a = document.createElement('a');
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 1000);
  }

  function exportSave() {
    try {
      download('vantle-save.db', FS.readFile(dataFolder + '/save.db'));
    } catch (e) {
      alert('There is no save to export yet.');
    }
  }

  // An imported file is checked as a save found on start is (header, integrity, its table); a
  // file that fails changes nothing. One that passes takes the save's place at the next start.
  function importSave(file) {
    file.arrayBuffer().then(function (buffer) {
      var check = dataFolder + '/save.db.check';
      FS.writeFile(check, new Uint8Array(buffer));
      var why = Module.ccall('vantle_inspect_save', 'string', ['string'], [check]);
      if (why) {
        FS.unlink(check);
        alert('That file cannot be used as a save: ' + why + '. Your save is unchanged.');
        return;
      }
      FS.rename(check, dataFolder + '/save.db.import');
      var storage = Module.vantleStorage;
      storage.flush();
      (function reloadWhenSaved() {
        if (storage.state.flushing || storage.state.scheduled) return setTimeout(reloadWhenSaved, 50);
        window.location.reload();
      })();
    }, function (e) {
      alert('The file cannot be read: ' + e);
    });
  }

  // WebAssembly with its own exceptions (try / catch_all), which the game is built with: Chrome 95,
  // Firefox 100, Safari 15.2 and later.
  function hasWasmExceptions() {
    var module = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0, 10, 8, 1, 6, 0,
                                 6, 64, 25, 11, 11]);
    try {
      return typeof WebAssembly === 'object' && WebAssembly.validate(module);
    } catch (e) {
      return false;
    }
  }

  function refuse(text) {
    say(text);
    bar.parentNode.hidden = true;
    return false;
  }

  window.vantlePageReady = function () {
    var args = addressArguments();
    var headless = has(args, '--headless');
    // A headless run draws nothing: only a game in a window needs WebGL2 (the probe makes a context).
    if (!headless && !document.createElement('canvas').getContext('webgl2')) {
      return refuse('Vantle needs WebGL 2, which this browser does not offer (or has turned off). ' +
                    'Try an up-to-date Chrome, Firefox, Safari or Edge.');
    }
    if (!hasWasmExceptions()) {
      return refuse('Vantle needs a newer browser (Chrome 95, Firefox 100, Safari 15.2 or later). ' +
                    'Try an up-to-date Chrome, Firefox, Safari or Edge.');
    }
    var strip = 0;
    if (!headless) {
      var size = gameSize();
      if (!has(args, '--window-size')) args.push('--window-size', size.width + 'x' + size.height);
      strip = saveToolsBeside(size) ? 0 : saveToolsStrip;
      document.body.classList.toggle('save-tools-in-strip', strip > 0);
      var inset = safeArea(strip);
      if (!has(args, '--safe-area') && (inset.top || inset.bottom))
        args.push('--safe-area', inset.top + ',' + inset.bottom);
      fitCanvas();
    }
    window.addEventListener('resize', fitCanvas);
    // Frames the browser has drawn, for tests that wait on them.
    window.vantleAnimationFrames = 0;
    (function count() {
      window.vantleAnimationFrames++;
      requestAnimationFrame(count);
    })();
    var downloads = 0;
    // Pictures asked for by Module.vantleCapture(), taken right after the game's next frame: a WebGL
    // canvas holds its picture only until the browser shows it.
    var captures = [];

    window.Module = {
      canvas: canvas,
      arguments: args,
      vantleSaveToolsStrip: strip,
      vantleFirstFrameMs: null,
      vantleExitCode: null,
      print: function (text) { console.log(text); },
      printErr: function (text) {
        // The game's log goes to standard error; errors in it are the game's own ("[error]").
        if (/\[(error|critical)\]|^vantle: /.test(text)) console.error(text);
        else console.log(text);
      },
      setStatus: function (text) {
        var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
        if (m) {
          downloads = Math.max(downloads, parseFloat(m[1]) / Math.max(parseFloat(m[2]), 1));
          bar.style.width = Math.round(downloads * 100) + '%';
          say('Loading Vantle… ' + Math.round(downloads * 100) + '%');
        }
      },
      onRuntimeInitialized: function () {
        bar.style.width = '100%';
        loading.hidden = true;
        saveTools.hidden = false;
        canvas.focus();
      },
      postMainLoop: function () {
        if (!captures.length) return;
        var waiting = captures;
        captures = [];
        canvas.toBlob(function (blob) {
          var reader = new FileReader();
          reader.onload = function () { waiting.forEach(function (done) { done(reader.result); }); };
          reader.readAsDataURL(blob);
        }, 'image/png');
      },
      // A PNG of the next frame the game draws, as a data: address (for tests and bug reports).
      vantleCapture: function () {
        return new Promise(function (done) { captures.push(done); });
      },
      vantleFirstFrame: function () {
        Module.vantleFirstFrameMs = performance.now();
        console.log('first frame: ' + Math.round(Module.vantleFirstFrameMs) + ' ms after the page began loading');
      },
      vantleEnded: function (code, text) {
        Module.vantleExitCode = code;
        var line = (text || '').trim();
        summary.textContent = line;
        if (line) document.title = line;
        loading.hidden = true;
      },
    };
    document.getElementById('export-save').addEventListener('click', exportSave);
    document.getElementById('import-save').addEventListener('change', function (e) {
      if (e.target.files && e.target.files[0]) importSave(e.target.files[0]);
      e.target.value = '';
    });
    window.addEventListener('error', function (e) {
      say('Vantle stopped: ' + (e.message || e));
      loading.hidden = false;
    });
    return true;
  };
})();
