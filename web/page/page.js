// The page's window layer: the menu bar, the controls over the picture, the
// clock, the address of a state and the device pixel ratio. Like the Qt
// window of the desktop program it only turns the user's work into the
// handlers of the program's core (Page.cpp) and hands the frame its inputs.
'use strict';

var Module = {
  gl: null,
  onRuntimeInitialized: function () { Page.start(); },
  printErr: function (text) { console.warn(text); }
};

var Page = (function () {
  var core = {};           // the exported calls of Page.cpp
  var canvas, gl;
  var ratio = 1;           // the device pixel ratio the fonts are made for
  var timer = null;
  var ended = false;
  var loadedHeights = {};
  var stops = [];          // the Tab stops, in their cycle
  var fields = {};         // the four spin fields
  var menus = [];          // the top-level example menus
  var openMenu = null;
  var notes = [];
  var onFrame = [];        // called after each frame (the listing)
  var decimalSeparator = (1.5).toLocaleString(navigator.language).charAt(1);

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

  var int = 'number', str = 'string';
  calls({
    glyph_table: [int, [int, int]], font_height: [int, [int, int]], start: [null, [int]],
    paint: [null, [int, int, int, int, int, int, int, int]], timer: [int, []], single_step: [null, []],
    set_paused: [null, [int]], paused: [int, []], radio_group1: [null, [int]], radio_group2: [null, [int]],
    check_box1: [int, []], check_box2: [null, []], fall1: [null, [int]], fall_bis_value: [int, [int, int]],
    current_example: [int, []], show_axes: [int, []], motion_enabled: [int, []], perspective: [int, []],
    read_spin: [int, [str, int]], step_spin: [int, [int, int, int, int]], clamp_spin: [int, [int, int, int]],
    menu_title: [int, [int]], example_menu: [int, [int]], example_text: [int, [int]],
    example_number: [int, [int]], example_id: [int, [int]]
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

  // ------------------------------------------------------------ spin fields

  // A text field with an up and a down button; min and max both 0: no range.
  function SpinField(id, min, max, value) {
    var box = $(id);
    var input = document.createElement('input');
    input.type = 'text';
    input.id = id + '-text';
    input.setAttribute('inputmode', 'numeric');
    input.setAttribute('aria-label', id);
    input.autocomplete = 'off';
    var buttons = document.createElement('div');
    buttons.className = 'buttons';
    var up = document.createElement('button'), down = document.createElement('button');
    up.type = down.type = 'button';
    up.textContent = '\u25b2';
    down.textContent = '\u25bc';
    up.tabIndex = down.tabIndex = -1;
    up.setAttribute('aria-label', 'höher');
    down.setAttribute('aria-label', 'niedriger');
    buttons.appendChild(up);
    buttons.appendChild(down);
    box.appendChild(input);
    box.appendChild(buttons);
    var field = {
      id: id, input: input, min: min, max: max,
      hasRange: function () { return min !== max; },
      // The integer in the text; the minimum when it is none. Never limited.
      value: function () { return core.read_spin(input.value, min); },
      // Limited to the range (if any), the text rewritten.
      setValue: function (v) { input.value = String(core.clamp_spin(v, min, max)); },
      step: function (delta) { input.value = String(core.step_spin(field.value(), delta, min, max)); },
      // When another control takes the keyboard.
      checkValue: function () {
        if (!field.hasRange()) return;
        var v = field.value();
        if (v < min || v > max) field.setValue(v);
      }
    };
    [up, down].forEach(function (b, k) {
      b.addEventListener('mousedown', function (e) { e.preventDefault(); });
      b.addEventListener('click', function () { if (!ended) field.step(k === 0 ? 1 : -1); });
    });
    input.addEventListener('keydown', function (e) {
      if (e.key === 'ArrowUp' || e.key === 'ArrowDown') {
        e.preventDefault();
        field.step(e.key === 'ArrowUp' ? 1 : -1);
        return;
      }
      if (!acceptsKey(e)) {
        e.preventDefault();
        beep();
      }
    });
    input.addEventListener('focusout', function (e) {
      // Only another control of the page taking the keyboard corrects the
      // value; the menu, the listing or another program do not.
      if (e.relatedTarget && isStop(e.relatedTarget)) field.checkValue();
    });
    field.setValue(value);
    return field;
  }

  // The digits, the signs, the decimal separator, keys without a character
  // and the editing shortcuts pass; every other key (Enter too, and letters
  // with Ctrl, Alt or Meta) is refused.
  function acceptsKey(e) {
    var k = e.key;
    if (k === 'Enter') return false;
    if (k === 'Tab' || k === 'F1') return true;
    if ((e.ctrlKey || e.metaKey) && !e.altKey && /^[acvxzy]$/i.test(k)) return true;
    if (e.ctrlKey || e.altKey || e.metaKey) return k.length !== 1;
    if (k.length !== 1) return true;
    if (k === decimalSeparator) return true;
    return /^[0-9+\-]$/.test(k);
  }

  function isStop(element) {
    for (var i = 0; i < stops.length; ++i) if (stopElement(i) === element || stops[i].contains(element)) return true;
    return false;
  }

  // The element that takes the keyboard at a stop: a radio group at its chosen item.
  function stopElement(i) {
    var s = stops[i];
    if (s.classList.contains('group')) return s.querySelector('input:checked') || s.querySelector('input');
    return s;
  }

  function stopIndex(element) {
    for (var i = 0; i < stops.length; ++i) if (stops[i] === element || stops[i].contains(element)) return i;
    return -1;
  }

  // ------------------------------------------------------------ controls

  function radioGroup(id, items, onClick) {
    var group = $(id);
    var rows = items.length, height = parseInt(group.dataset.height, 10);
    var rowHeight = Math.floor((height - 21) / rows);
    items.forEach(function (caption, i) {
      var label = document.createElement('label');
      label.style.top = (19 + i * rowHeight) + 'px';
      label.style.height = rowHeight + 'px';
      var input = document.createElement('input');
      input.type = 'radio';
      input.name = id;
      input.value = String(i);
      input.checked = i === 0;
      input.addEventListener('change', function () { if (input.checked) onClick(i); });
      label.appendChild(input);
      label.appendChild(document.createTextNode(caption));
      group.appendChild(label);
    });
    return group;
  }

  function place(element, left, top, width, height) {
    element.style.left = left + 'px';
    element.style.top = top + 'px';
    element.style.width = width + 'px';
    element.style.height = height + 'px';
    element.dataset.height = String(height);
  }

  // The panels' places for the page's outer size, once at the start: from
  // the bottom up on the left the projection, the motion and the panel with
  // speed and switches, on the right the values.
  function layout() {
    var H = window.innerHeight, W = window.innerWidth;
    place($('Panel1'), 25, H - (57 + 70 + 10 + 105 + 10 + 89), 201, 89);
    place($('Panel2'), W - (193 + 25), H - (145 + 70), 193, 145);
    place($('RadioGroup1'), 25, H - (57 + 70 + 10 + 105), 201, 105);
    place($('RadioGroup2'), 25, H - (57 + 70), 201, 57);
  }

  function buildControls() {
    layout();
    radioGroup('RadioGroup1', ['keine Bewegung', 'Bewegung, x-Achse', 'Bewegung, y-Achse', 'Bewegung, z-Achse',
                               'Bewegung, alle Achsen'], function (i) { core.radio_group1(i); });
    radioGroup('RadioGroup2', ['Perspektivprojektion', 'Parallelprojektion'], function (i) { core.radio_group2(i); });
    fields.SpinEdit1 = SpinField('SpinEdit1', 0, 0, 1);
    fields.Wert1 = SpinField('Wert1', -20, 6, 0);
    fields.Wert2 = SpinField('Wert2', 0, 0, 0);
    fields.Wert3 = SpinField('Wert3', 0, 0, 0);
    $('CheckBox1').addEventListener('change', function () {
      // The box shows what the handler says.
      $('CheckBox1').checked = core.check_box1() !== 0;
    });
    $('CheckBox2').addEventListener('change', function () { core.check_box2(); });
    stops = [$('RadioGroup1'), $('RadioGroup2'), fields.SpinEdit1.input, $('CheckBox1'), $('CheckBox2'),
             fields.Wert1.input, fields.Wert2.input, fields.Wert3.input];
  }

  // Tab and Shift+Tab walk the stops in a cycle.
  function tabKey(e) {
    var active = document.activeElement;
    var at = stopIndex(active);
    if (at < 0 && active && active !== document.body && active !== canvas) return;
    e.preventDefault();
    var n = stops.length;
    var to = at < 0 ? (e.shiftKey ? n - 1 : 0) : (at + (e.shiftKey ? n - 1 : 1)) % n;
    stopElement(to).focus();
  }

  // ------------------------------------------------------------ menu bar

  function closeMenu() {
    if (!openMenu) return;
    openMenu.dropdown.remove();
    openMenu.button.classList.remove('open');
    openMenu.button.setAttribute('aria-expanded', 'false');
    openMenu = null;
  }

  function showMenu(m) {
    closeMenu();
    if (ended) return;
    // Opening an example menu writes its start values to the value fields.
    ['Wert1', 'Wert2', 'Wert3'].forEach(function (f, k) { fields[f].setValue(core.fall_bis_value(m.index, k)); });
    var dropdown = document.createElement('div');
    dropdown.className = 'dropdown';
    dropdown.setAttribute('role', 'menu');
    dropdown.style.left = m.button.offsetLeft + 'px';
    m.items.forEach(function (item) {
      var b = document.createElement('button');
      b.type = 'button';
      b.setAttribute('role', 'menuitem');
      b.textContent = item.text;
      b.dataset.example = item.number;
      b.addEventListener('click', function () {
        closeMenu();
        chooseItem(item.index);
      });
      dropdown.appendChild(b);
    });
    $('menubar').appendChild(dropdown);
    m.button.classList.add('open');
    m.button.setAttribute('aria-expanded', 'true');
    openMenu = {button: m.button, dropdown: dropdown, menu: m};
  }

  function chooseItem(item) {
    core.fall1(item);
    paint();
  }

  function buildMenu() {
    var bar = $('menubar');
    for (var m = 0; m < 5; ++m) {
      var menu = {index: m, items: [], button: document.createElement('button')};
      menu.button.type = 'button';
      menu.button.className = 'top';
      menu.button.tabIndex = -1;
      menu.button.textContent = latin1(core.menu_title(m));
      menu.button.setAttribute('aria-haspopup', 'true');
      menu.button.dataset.menu = String(m);
      for (var i = 0; i < 10; ++i)
        if (core.example_menu(i) === m)
          menu.items.push({index: i, text: latin1(core.example_text(i)), number: latin1(core.example_number(i))});
      (function (menu) {
        menu.button.addEventListener('mousedown', function (e) { e.preventDefault(); });
        menu.button.addEventListener('click', function () {
          if (openMenu && openMenu.menu === menu) closeMenu(); else showMenu(menu);
        });
        menu.button.addEventListener('mouseenter', function () {
          if (openMenu && openMenu.menu !== menu) showMenu(menu);
        });
      })(menu);
      bar.appendChild(menu.button);
      menus.push(menu);
    }
    var empty = document.createElement('span');   // the sixth entry: empty, it does nothing
    empty.className = 'top empty';
    bar.appendChild(empty);
    var end = document.createElement('button');
    end.type = 'button';
    end.className = 'top';
    end.id = 'Ende1';
    end.tabIndex = -1;
    end.textContent = 'Ende';
    end.addEventListener('mousedown', function (e) { e.preventDefault(); });
    end.addEventListener('click', function () { closeMenu(); endProgram(); });
    bar.appendChild(end);
    var spacer = document.createElement('span');
    spacer.className = 'spacer';
    bar.appendChild(spacer);
    [['listing-button', 'Transformationen (F1)', function () { if (!ended) Listing.toggle(); }],
     ['copy-address', 'Adresse kopieren', copyAddress]].forEach(function (t) {
      var b = document.createElement('button');
      b.type = 'button';
      b.className = 'tool';
      b.id = t[0];
      b.tabIndex = -1;
      b.textContent = t[1];
      b.addEventListener('mousedown', function (e) { e.preventDefault(); });
      b.addEventListener('click', t[2]);
      bar.appendChild(b);
    });
    document.addEventListener('mousedown', function (e) {
      if (openMenu && !openMenu.dropdown.contains(e.target) && e.target !== openMenu.button) closeMenu();
    });
  }

  // ------------------------------------------------------------ the frame

  function clientSize() {
    var w = window.innerWidth, h = window.innerHeight - $('client').offsetTop;
    return {w: Math.max(w, 0), h: Math.max(h, 0)};
  }

  function sizeCanvas() {
    var c = clientSize();
    canvas.style.width = c.w + 'px';
    canvas.style.height = c.h + 'px';
    var w = Math.round(c.w * ratio), h = Math.round(c.h * ratio);
    if (canvas.width !== w) canvas.width = w;
    if (canvas.height !== h) canvas.height = h;
  }

  function paint() {
    if (ended || !gl) return;
    sizeCanvas();
    core.paint(canvas.width, canvas.height, window.innerWidth, ratio, fields.SpinEdit1.value(), fields.Wert1.value(),
               fields.Wert2.value(), fields.Wert3.value());
    for (var i = 0; i < onFrame.length; ++i) onFrame[i]();
  }

  function tick() {
    if (ended) return;
    followRatio();
    if (core.timer()) paint();
  }

  // ------------------------------------------------------------ pixel ratio

  function wantedRatio() {
    var r = window.devicePixelRatio || 1;
    return Math.min(Math.max(r, 0.5), 4);
  }

  // The glyph tables for the fonts at a ratio, fetched from the page's folder.
  function loadFonts(r) {
    var heights = [core.font_height(0, r), core.font_height(1, r)].filter(function (h) { return !loadedHeights[h]; });
    return Promise.all(heights.map(function (h) {
      return fetch('glyphs/arial-' + h + '.glyphs').then(function (response) {
        if (!response.ok) throw new Error('glyphs/arial-' + h + '.glyphs: ' + response.status);
        return response.arrayBuffer();
      }).then(function (buffer) {
        var bytes = new Uint8Array(buffer);
        var p = Module._malloc(bytes.length);
        Module.HEAPU8.set(bytes, p);
        core.glyph_table(p, bytes.length);
        Module._free(p);
        loadedHeights[h] = true;
      });
    }));
  }

  // When the page moves to a screen of another ratio (or is zoomed), the
  // next frame is drawn for it once its fonts are there. Looked at with every
  // tick and resize, as not every browser tells of the change.
  var ratioLoading = false;
  function followRatio() {
    var r = wantedRatio();
    if (r === ratio || ratioLoading) return;
    ratioLoading = true;
    loadFonts(r).then(function () {
      ratioLoading = false;
      ratio = r;
      paint();
    }, function (error) {
      ratioLoading = false;
      showError(error);
    });
  }

  function watchRatio() {
    var query = window.matchMedia('(resolution: ' + window.devicePixelRatio + 'dppx)');
    query.addEventListener('change', function () {
      followRatio();
      watchRatio();
    }, {once: true});
  }

  // ------------------------------------------------------------ end

  function endProgram() {
    if (ended) return;
    ended = true;
    clearInterval(timer);
    timer = null;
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
    canvas = $('picture');
    gl = canvas.getContext('webgl2', {antialias: false, depth: true, stencil: false, alpha: false,
                                      premultipliedAlpha: false, preserveDrawingBuffer: false});
    buildMenu();
    buildControls();
    $('note-close').addEventListener('click', function () { notes = []; $('note').hidden = true; });
    $('restart').addEventListener('click', function () { location.reload(); });
    if (!gl) {
      note('Dieser Browser bietet kein WebGL 2: das Bild kann nicht gezeigt werden.');
      return;
    }
    Module.gl = gl;
    ratio = wantedRatio();
    loadFonts(ratio).then(function () {
      core.start(ratio);
      applyAddress(location.search);
      if (window.wgStartPaused) core.set_paused(1);
      paint();
      timer = setInterval(tick, 100);
      watchRatio();
      window.addEventListener('resize', function () { followRatio(); paint(); });
      Page.ready = true;
    }, showError);
    document.addEventListener('keydown', function (e) {
      if (e.key === 'F1') {
        e.preventDefault();
        if (!ended) Listing.toggle();
      } else if (e.key === 'Tab') {
        tabKey(e);
      } else if (e.key === 'Escape') {
        closeMenu();
      }
    });
  }

  return {
    start: start,
    calls: calls,
    ready: false,
    core: core,
    paint: paint,
    onFrame: onFrame,
    fields: fields,
    address: address,
    copyText: copyText,
    flash: flash,
    beep: beep,
    isEnded: function () { return ended; },
    // For the browser tests: the picture of a frame drawn now, RGBA rows
    // from the bottom up, as base64.
    pixels: function () {
      paint();
      var data = new Uint8Array(canvas.width * canvas.height * 4);
      gl.readPixels(0, 0, canvas.width, canvas.height, gl.RGBA, gl.UNSIGNED_BYTE, data);
      var s = '';
      for (var i = 0; i < data.length; i += 0x8000) s += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
      return btoa(s);
    }
  };
})();
