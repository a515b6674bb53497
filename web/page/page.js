// The page's window layer: its start and the helpers its parts share (the
// core's calls, Latin-1 texts, notes, the end). The menu bar (menus.js), the
// controls over the picture (controls.js), the picture with its clock
// (picture.js) and the address of a state (address.js) are parts of their own. Like the Qt window of
// the desktop program it only turns the user's work into the handlers of the
// program's core (Page.cpp) and hands the frame its inputs.
'use strict';

var Module = {
  gl: null,
  onRuntimeInitialized: function () { Page.start(); },
  printErr: function (text) { console.warn(text); }
};

var Page = (function () {
  var core = {};           // the exported calls of Page.cpp
  var ended = false;
  var fields = {};         // the spin fields by name (controls.js)
  var notes = [];
  var onFrame = [];        // called after each frame (the listing)

  function $(id) { return document.getElementById(id); }

  function latin1(pointer) {
    var s = '';
    for (var p = pointer; Module.HEAPU8[p] !== 0; ++p) s += String.fromCharCode(Module.HEAPU8[p]);
    return s;
  }

  // The calls of Page.cpp each part of the page uses, declared by the part
  // (Page.calls) and bound once the program has started.
  var declared = {};
  function calls(table) {
    Object.keys(table).forEach(function (name) { declared[name] = table[name]; });
    return core;
  }

  function bind() {
    Object.keys(declared).forEach(function (name) {
      core[name] = Module.cwrap('wg_' + name, declared[name][0], declared[name][1]);
    });
  }

  var int = 'number';
  calls({
    single_step: [null, []], set_paused: [null, [int]], paused: [int, []], fall1: [null, [int]],
    fall_bis_value: [int, [int, int]], current_example: [int, []], show_axes: [int, []], motion_enabled: [int, []],
    perspective: [int, []], example_menu: [int, [int]], example_number: [int, [int]], example_id: [int, [int]]
  });

  // ------------------------------------------------------------ the beep

  var audio = null;
  function beep() {
    try {
      audio = audio || new AudioContext();
      var o = audio.createOscillator(), g = audio.createGain();
      o.frequency.value = 880;
      g.gain.value = 0.08;
      o.connect(g);
      g.connect(audio.destination);
      o.start();
      o.stop(audio.currentTime + 0.06);
    } catch (e) { /* no sound: nothing else to do */ }
  }

  // ------------------------------------------------------------ end

  function endProgram() {
    if (ended) return;
    ended = true;
    Picture.stop();
    Listing.close();
    document.querySelectorAll('#client input, #client button').forEach(function (e) { e.disabled = true; });
    $('ended').hidden = false;
    $('restart').focus();
  }

  // ------------------------------------------------------------ notes

  function note(text) {
    notes.push(text);
    $('note-text').textContent = notes.join(' ');
    $('note').hidden = false;
  }

  // Takes a note back once it no longer holds.
  function unnote(text) {
    notes = notes.filter(function (t) { return t !== text; });
    $('note-text').textContent = notes.join(' ');
    $('note').hidden = notes.length === 0;
  }

  function showError(error) {
    note(Language.text('page.note.error') + (error && error.message ? error.message : error));
  }

  // ------------------------------------------------------------ copying

  // Copies a text; then says whether it could.
  function copyText(text, then) {
    var fallback = function () {
      var t = document.createElement('textarea');
      t.value = text;
      document.body.appendChild(t);
      t.select();
      var ok = false;
      try { ok = document.execCommand('copy'); } catch (e) { ok = false; }
      t.remove();
      then(ok);
    };
    if (navigator.clipboard && window.isSecureContext)
      navigator.clipboard.writeText(text).then(function () { then(true); }, fallback);
    else
      fallback();
  }

  var flashTimer = null;
  function flash(text) {
    $('note-text').textContent = text;
    $('note').hidden = false;
    clearTimeout(flashTimer);
    flashTimer = setTimeout(function () {
      if (notes.length) $('note-text').textContent = notes.join(' '); else $('note').hidden = true;
    }, 4000);
  }

  // ------------------------------------------------------------ start

  function start() {
    bind();
    Address.read(location.search);   // its language first: all that follows speaks it
    Language.fill();
    var hasGL = Picture.init();
    Menus.build();
    Controls.build();
    Layout.build();
    $('note-close').addEventListener('click', function () { notes = []; $('note').hidden = true; });
    $('restart').addEventListener('click', function () { location.reload(); });
    if (!hasGL) {
      note(Language.text('page.note.no.webgl'));
      return;
    }
    Picture.start().then(function () {
      Address.open();
      if (window.wgStartPaused) core.set_paused(1);
      Picture.paint();
      Picture.run();
      Page.ready = true;
    }, showError);
    document.addEventListener('keydown', function (e) {
      if (e.key === 'F1') {
        e.preventDefault();
        if (!ended) Listing.toggle();
      } else if (e.key === 'Tab') {
        Keyboard.tabKey(e);
      } else if (e.key === 'Escape') {
        Menus.close();
      }
    });
  }

  return {
    start: start,
    calls: calls,
    ready: false,
    core: core,
    paint: function () { Picture.paint(); },
    onFrame: onFrame,
    fields: fields,
    copyText: copyText,
    flash: flash,
    latin1: latin1,
    note: note,
    unnote: unnote,
    showError: showError,
    end: endProgram,
    beep: beep,
    isEnded: function () { return ended; },
    // For the browser tests: the picture of a frame drawn now, RGBA rows
    // from the bottom up, as base64.
    pixels: function () { return Picture.pixels(); }
  };
})();
