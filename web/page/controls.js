// The controls over the picture: the panels placed for the page's size, the
// spin fields, the radio groups, the check boxes and the keyboard's stops
// among them. Places, captions, ranges, start values, the keys a field takes,
// its leaving rule and the stops are the program's core (PageControls.cpp),
// as the Qt window binds to them; this file only builds the HTML for them.
'use strict';

var Controls = (function () {
  var core;
  var stops = [];          // the Tab stops' elements, in their cycle
  var fieldOrder = [];     // the spin fields in the core's order
  var decimalSeparator = (1.5).toLocaleString(navigator.language).charAt(1);

  function $(id) { return document.getElementById(id); }

  var int = 'number', str = 'string';
  Page.calls({
    panel_count: [int, []], panel_name: [int, [int]], panel_place: [int, [int, int, int, int]],
    control_count: [int, []], control_name: [int, [int]], control_place: [int, [int, int]],
    control_caption: [int, [int]], check_box_start: [int, [int]],
    radio_title: [int, [int]], radio_count: [int, [int]], radio_item: [int, [int, int]],
    radio_row: [int, [int, int, int, int]],
    stop_count: [int, []], stop_name: [int, [int]],
    field_count: [int, []], field_name: [int, [int]], field_min: [int, [int]], field_max: [int, [int]],
    field_start: [int, [int]], field_accepts_key: [int, [str, int, int, int, str]],
    field_rewrites_on_leaving: [int, [int, int, int]],
    read_spin: [int, [str, int]], step_spin: [int, [int, int, int, int]], clamp_spin: [int, [int, int, int]],
    radio_group1: [null, [int]], radio_group2: [null, [int]], check_box1: [int, []], check_box2: [null, []]
  });

  // Where the keyboard went when it left a field, in the core's terms
  // (FocusGoes): another control (0), another window or nothing (1), the
  // menu bar (3).
  function focusGoes(target) {
    if (!target) return 1;
    if (isStop(target)) return 0;
    if ($('menubar').contains(target)) return 3;
    return 1;
  }

  // ------------------------------------------------------------ spin fields

  function acceptsKey(e) {
    return core.field_accepts_key(e.key, e.ctrlKey ? 1 : 0, e.altKey ? 1 : 0, e.metaKey ? 1 : 0, decimalSeparator) !== 0;
  }

  // The core's field k: a text field with an up and a down button.
  function SpinField(k) {
    var id = Page.latin1(core.field_name(k));
    var min = core.field_min(k), max = core.field_max(k);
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
    up.setAttribute('aria-label', Language.text('page.spin.up'));
    down.setAttribute('aria-label', Language.text('page.spin.down'));
    buttons.appendChild(up);
    buttons.appendChild(down);
    box.appendChild(input);
    box.appendChild(buttons);
    var field = {
      id: id, input: input, min: min, max: max,
      // The integer in the text; the minimum when it is none. Never limited.
      value: function () { return core.read_spin(input.value, min); },
      // Limited to the range (if any), the text rewritten.
      setValue: function (v) { input.value = String(core.clamp_spin(v, min, max)); },
      step: function (delta) { input.value = String(core.step_spin(field.value(), delta, min, max)); }
    };
    [up, down].forEach(function (b, n) {
      b.addEventListener('mousedown', function (e) { e.preventDefault(); });
      b.addEventListener('click', function () { if (!Page.isEnded()) field.step(n === 0 ? 1 : -1); });
    });
    input.addEventListener('keydown', function (e) {
      if (e.key === 'ArrowUp' || e.key === 'ArrowDown') {
        e.preventDefault();
        field.step(e.key === 'ArrowUp' ? 1 : -1);
        return;
      }
      if (!acceptsKey(e)) {
        e.preventDefault();
        Page.beep();
      }
    });
    input.addEventListener('focusout', function (e) {
      var v = field.value();
      if (core.field_rewrites_on_leaving(k, v, focusGoes(e.relatedTarget))) field.setValue(v);
    });
    field.setValue(core.field_start(k));
    return field;
  }

  // ------------------------------------------------------------ the keyboard's stops

  function isStop(element) { return stopIndex(element) >= 0; }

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

  // ------------------------------------------------------------ radio groups and places

  function place(element, left, top, width, height) {
    element.style.left = left + 'px';
    element.style.top = top + 'px';
    if (width) element.style.width = width + 'px';
    if (height) element.style.height = height + 'px';
  }

  // The core's group k (0 the motion, 1 the projection) in the element id.
  function radioGroup(k, id, onClick) {
    var group = $(id);
    $(id + '-caption').textContent = Page.latin1(core.radio_title(k));
    var rows = core.radio_count(k), height = group.offsetHeight;
    for (var i = 0; i < rows; ++i) {
      var label = document.createElement('label');
      label.style.top = core.radio_row(height, rows, i, 0) + 'px';
      label.style.height = core.radio_row(height, rows, i, 1) + 'px';
      var input = document.createElement('input');
      input.type = 'radio';
      input.name = id;
      input.value = String(i);
      input.checked = i === 0;
      (function (i, input) {
        input.addEventListener('change', function () { if (input.checked) onClick(i); });
      })(i, input);
      label.appendChild(input);
      label.appendChild(document.createTextNode(Page.latin1(core.radio_item(k, i))));
      group.appendChild(label);
    }
  }

  // The panels' places for the page's outer size: at the start, and again
  // whenever the page's size changes while the window's layout fits (layout.js).
  function layout() {
    var W = window.innerWidth, H = window.innerHeight;
    for (var p = 0, n = core.panel_count(); p < n; ++p)
      place($(Page.latin1(core.panel_name(p))), core.panel_place(W, H, p, 0), core.panel_place(W, H, p, 1),
            core.panel_place(W, H, p, 2), core.panel_place(W, H, p, 3));
  }

  // Each control at its place in its panel, with its caption; a check box
  // is placed by the label around it.
  function placeControls() {
    for (var c = 0, n = core.control_count(); c < n; ++c) {
      var name = Page.latin1(core.control_name(c));
      var element = $(name + '-box') || $(name);
      place(element, core.control_place(c, 0), core.control_place(c, 1), core.control_place(c, 2),
            core.control_place(c, 3));
      var caption = Page.latin1(core.control_caption(c));
      if (caption) element.appendChild(document.createTextNode(caption));
    }
  }

  function build() {
    core = Page.core;
    layout();
    placeControls();
    radioGroup(0, 'RadioGroup1', function (i) { core.radio_group1(i); });
    radioGroup(1, 'RadioGroup2', function (i) { core.radio_group2(i); });
    for (var k = 0, n = core.field_count(); k < n; ++k) {
      var field = SpinField(k);
      Page.fields[field.id] = field;
      fieldOrder.push(field);
    }
    $('CheckBox1').checked = core.check_box_start(0) !== 0;
    $('CheckBox2').checked = core.check_box_start(1) !== 0;
    $('CheckBox1').addEventListener('change', function () {
      // The box shows what the handler says.
      $('CheckBox1').checked = core.check_box1() !== 0;
    });
    $('CheckBox2').addEventListener('change', function () { core.check_box2(); });
    for (var s = 0, m = core.stop_count(); s < m; ++s) {
      var stop = Page.latin1(core.stop_name(s));
      stops.push(Page.fields[stop] ? Page.fields[stop].input : $(stop));
    }
  }

  // The fields' readings in the core's order: the speed, then the values.
  function readings() { return fieldOrder.map(function (f) { return f.value(); }); }

  return {
    build: build, readings: readings,
    // The keyboard's stops of the controls (FocusCycle), for the page's Tab (keyboard.js).
    stopElement: stopElement, stopIndex: stopIndex,
    // The panels placed for the page's size (layout.js).
    layout: layout
  };
})();
