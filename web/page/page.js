// The page's window layer: its start, the helpers its parts share (the core's
// calls, Latin-1 texts, notes, the end) and the address of a state. The menu
// bar (menus.js), the controls over the picture (controls.js) and the picture
// with its clock (picture.js) are parts of their own. Like the Qt window of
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

  function showError(error) {
    note('Fehler: ' + (error && error.message ? error.message : error));
  }

  // ------------------------------------------------------------ the address of a state

  var motionNames = ['keine', 'x', 'y', 'z', 'alle'];

  function exampleItem(number) {
    for (var i = 0; i < 10; ++i) if (latin1(core.example_number(i)) === number) return i;
    return -1;
  }

  function isInteger(text) { return /^[+-]?\d{1,10}$/.test(text) && Math.abs(Number(text)) <= 2147483647; }

  // Applies the parameters of the page's address, in the order of a user
  // who sets up the controls and then chooses the example from its menu;
  // what it does not understand it leaves and names in a note.
  function applyAddress(search) {
    var params = new URLSearchParams(search);
    var bad = [];
    var seen = {};
    var get = function (name) { seen[name] = true; return params.get(name); };
    var v;
    if ((v = get('tempo')) !== null) {
      if (isInteger(v)) fields.SpinEdit1.setValue(Number(v)); else bad.push('tempo=' + v);
    }
    if ((v = get('achse')) !== null) {
      var m = motionNames.indexOf(v);
      if (m >= 0) selectRadio('RadioGroup1', m); else bad.push('achse=' + v);
    }
    if ((v = get('projektion')) !== null) {
      if (v === 'perspektive' || v === 'parallel') selectRadio('RadioGroup2', v === 'parallel' ? 1 : 0);
      else bad.push('projektion=' + v);
    }
    if ((v = get('achsen')) !== null) {
      if (v === '0' || v === '1') setCheck('CheckBox1', v === '1'); else bad.push('achsen=' + v);
    }
    if ((v = get('bewegung')) !== null) {
      if (v === 'ein' || v === 'aus') setCheck('CheckBox2', v === 'ein'); else bad.push('bewegung=' + v);
    }
    var item = -1;
    if ((v = get('beispiel')) !== null) {
      item = exampleItem(v);
      if (item < 0) bad.push('beispiel=' + v);
    }
    var values = null;
    if ((v = get('werte')) !== null) {
      var parts = v.split(',');
      if (parts.length === 3 && parts.every(isInteger)) values = parts.map(Number); else bad.push('werte=' + v);
    }
    if (item >= 0) {
      var menu = core.example_menu(item);
      ['Wert1', 'Wert2', 'Wert3'].forEach(function (f, k) { fields[f].setValue(core.fall_bis_value(menu, k)); });
      core.fall1(item);
    }
    if (values) ['Wert1', 'Wert2', 'Wert3'].forEach(function (f, k) { fields[f].setValue(values[k]); });
    params.forEach(function (value, name) { if (!seen[name]) bad.push(name + (value ? '=' + value : '')); });
    if (bad.length) note('Nicht verstanden und übergangen: ' + bad.join(', ') + '.');
  }

  function selectRadio(id, index) {
    var input = $(id).querySelectorAll('input')[index];
    if (!input.checked) {
      input.checked = true;
      input.dispatchEvent(new Event('change'));
    }
  }

  function setCheck(id, on) {
    var box = $(id);
    if (box.checked !== on) {
      box.checked = on;
      box.dispatchEvent(new Event('change'));
    }
  }

  function checkedIndex(id) {
    var inputs = $(id).querySelectorAll('input');
    for (var i = 0; i < inputs.length; ++i) if (inputs[i].checked) return i;
    return 0;
  }

  // The address of the state shown now.
  function address() {
    var p = new URLSearchParams();
    var id = core.current_example();
    for (var i = 0; i < 10; ++i) if (core.example_id(i) === id) p.set('beispiel', latin1(core.example_number(i)));
    p.set('werte', [fields.Wert1.value(), fields.Wert2.value(), fields.Wert3.value()].join(','));
    p.set('achse', motionNames[checkedIndex('RadioGroup1')]);
    p.set('projektion', checkedIndex('RadioGroup2') === 1 ? 'parallel' : 'perspektive');
    p.set('achsen', $('CheckBox1').checked ? '1' : '0');
    p.set('bewegung', $('CheckBox2').checked ? 'ein' : 'aus');
    p.set('tempo', String(fields.SpinEdit1.value()));
    return location.origin + location.pathname + '?' + p.toString().replace(/%2C/g, ',');
  }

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

  function copyAddress() {
    var text = address();
    copyText(text, function (ok) { flash((ok ? 'Adresse kopiert: ' : 'Adresse: ') + text); });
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
    var hasGL = Picture.init();
    Menus.build();
    Controls.build();
    $('note-close').addEventListener('click', function () { notes = []; $('note').hidden = true; });
    $('restart').addEventListener('click', function () { location.reload(); });
    if (!hasGL) {
      note('Dieser Browser bietet kein WebGL 2: das Bild kann nicht gezeigt werden.');
      return;
    }
    Picture.start().then(function () {
      applyAddress(location.search);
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
        Controls.tabKey(e);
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
    address: address,
    copyAddress: copyAddress,
    copyText: copyText,
    flash: flash,
    latin1: latin1,
    note: note,
    showError: showError,
    end: endProgram,
    isEnded: function () { return ended; },
    // For the browser tests: the picture of a frame drawn now, RGBA rows
    // from the bottom up, as base64.
    pixels: function () { return Picture.pixels(); }
  };
})();
