// The page's address carries the state shown: the example, the controls,
// the values as the picture uses them and the changes tried on its calls
// ("?beispiel=5.4&werte=5,1,1&...&aendern=20:3,1.1,1.1"). Opened, its words
// go to the program's core, which makes of them the steps of a user
// (app/state/LinkWords.h); this only applies them through the page's
// controls. After every frame the address follows what it drew, replaced
// in place: a reload shows the same, and Back leaves no trail of steps.
'use strict';

var Address = (function () {
  var int = 'number';
  var core = Page.calls({link_begin: [null, []], link_pair: [null, [int, int, int, int]], link_plan: [int, []],
                         link_step_control: [int, [int]], link_step_value: [int, [int]],
                         link_make_changes: [int, []], link_note: [int, []], address: [int, []]});
  var written = null;   // the query last put into the address

  function $(id) { return document.getElementById(id); }

  // Hands a text to the core, UTF-8, whatever its length.
  function withText(text, use) {
    var bytes = new TextEncoder().encode(text);
    var p = Module._malloc(bytes.length + 1);
    Module.HEAPU8.set(bytes, p);
    Module.HEAPU8[p + bytes.length] = 0;
    try { use(p, bytes.length); } finally { Module._free(p); }
  }

  function selectRadio(id, index) {
    var input = $(id).querySelectorAll('input')[index];
    if (input && !input.checked) {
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

  // One step of the plan: a control set as a user sets it.
  function apply(control, value) {
    if (control === 'Fall1') {
      core.fall1(value);                                      // the menu item
    } else if (Page.fields[control]) {
      Page.fields[control].input.value = String(value);       // typed into the field
    } else if ($(control).classList.contains('group')) {
      selectRadio(control, value);
    } else {
      setCheck(control, value === 1);
    }
  }

  var steps = 0;         // of the address read

  // Reads an address's query: the language it names is spoken from here on,
  // before anything is placed; the state it names waits for open().
  function read(search) {
    core.link_begin();
    new URLSearchParams(search).forEach(function (value, name) {
      withText(name, function (n, nl) { withText(value, function (v, vl) { core.link_pair(n, nl, v, vl); }); });
    });
    steps = core.link_plan();
  }

  // Opens the state of the address read.
  function open() {
    for (var i = 0; i < steps; ++i) apply(Module.UTF8ToString(core.link_step_control(i)), core.link_step_value(i));
    Page.paint();               // the frame whose lines the changes name
    core.link_make_changes();
    var note = Module.UTF8ToString(core.link_note());
    if (note) Page.note(note);
  }

  // The address of the state the last frame drew.
  function address() { return location.origin + location.pathname + '?' + Module.UTF8ToString(core.address()); }

  // After a change (the page's frames call it; so may anything that changes
  // the state): the address follows, replaced in place when it differs.
  function follow() {
    if (Page.isEnded()) return;
    var query = Module.UTF8ToString(core.address());
    if (query === written) return;
    written = query;
    history.replaceState(history.state, '', location.pathname + '?' + query + location.hash);
  }

  function copy() {
    var text = address();
    Page.copyText(text, function (ok) { Page.flash(Language.text(ok ? 'page.address.copied' : 'page.address.shown') + text); });
  }

  Page.onFrame.push(follow);
  Page.address = address;
  return {read: read, open: open, follow: follow, address: address, copy: copy};
})();
