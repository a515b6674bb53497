// The listing of the window Transformationen as a panel beside the picture
// (F1 or its button): the calls of every frame with their arguments (the
// state calls muted, hidden with "Zustand zeigen" off, the numbers kept), the
// matrices and the viewport in force at the chosen line, pause and single
// step of the clock, and the listing copied as text. The lines and numbers
// come from the program's recording (render/record).
'use strict';

var Listing = (function () {
  var open = false;
  var selected = -1;
  var lines = [];

  function $(id) { return document.getElementById(id); }

  var int = 'number';
  Page.calls({record: [null, [int]], listing: [int, []], listing_count: [int, []], listing_line: [int, [int]],
              listing_state: [int, [int]]});

  function table(id) {
    var t = $(id);
    if (t.rows.length) return t;
    for (var r = 0; r < 4; ++r) {
      var row = t.insertRow();
      for (var c = 0; c < 4; ++c) row.insertCell();
    }
    return t;
  }

  function showMatrices() {
    var core = Page.core;
    var count = core.listing_count();
    var row = selected >= 0 && selected < count ? selected : count - 1;
    var mv = table('modelview'), pr = table('projection');
    if (row < 0) {
      $('matrix-caption').textContent = 'Noch kein Bild aufgezeichnet';
      $('viewport').textContent = '';
      return;
    }
    var parts = Module.UTF8ToString(core.listing_line(row)).split('\n');
    $('matrix-caption').textContent = selected >= 0 && selected < count
      ? 'In Kraft bei Zeile ' + (row + 1) + ':\n' + parts[0] : 'In Kraft am Ende des Bildes (eine Zeile wählen)';
    for (var k = 0; k < 16; ++k) {
      var r = Math.floor(k / 4), c = k % 4;
      var a = parts[1 + k], b = parts[17 + k];
      if (mv.rows[r].cells[c].textContent !== a) mv.rows[r].cells[c].textContent = a;
      if (pr.rows[r].cells[c].textContent !== b) pr.rows[r].cells[c].textContent = b;
    }
    $('viewport').textContent = parts.slice(33).join('\n');
  }

  function showCalls() {
    var text = Module.UTF8ToString(Page.core.listing());
    lines = text ? text.replace(/\n$/, '').split('\n') : [];
    var list = $('calls');
    while (list.children.length > lines.length) list.lastChild.remove();
    for (var i = 0; i < lines.length; ++i) {
      var li = list.children[i];
      if (!li) {
        li = document.createElement('li');
        (function (i) { li.addEventListener('click', function () { select(i); }); })(i);
        list.appendChild(li);
      }
      if (li.textContent !== lines[i]) li.textContent = lines[i];
      li.classList.toggle('selected', i === selected);
      li.classList.toggle('state', Page.core.listing_state(i) === 1);
    }
    if (selected >= lines.length) selected = lines.length - 1;
    showMatrices();
  }

  function select(i) {
    selected = i;
    var items = $('calls').children;
    for (var k = 0; k < items.length; ++k) items[k].classList.toggle('selected', k === i);
    showMatrices();
  }

  function setPaused(paused) {
    Page.core.set_paused(paused ? 1 : 0);
    $('pause').textContent = paused ? 'Weiter' : 'Anhalten';
    $('step').disabled = !paused;
  }

  function toggle() {
    if (open) return close();
    open = true;
    $('listing').hidden = false;
    Page.core.record(1);
    Page.paint();   // the picture as it is now, and its calls, at once
  }

  function close() {
    if (!open) return;
    open = false;
    $('listing').hidden = true;
    Page.core.record(0);
    setPaused(false);   // closed, it leaves no stopped clock behind
  }

  document.addEventListener('DOMContentLoaded', function () {
    $('pause').addEventListener('click', function () { setPaused(!Page.core.paused()); });
    $('show-state').addEventListener('change', function () {
      $('calls').classList.toggle('hide-state', !$('show-state').checked);
    });
    $('step').addEventListener('click', function () {
      Page.core.single_step();   // one tick of the clock and its frame
      Page.paint();
    });
    $('copy-listing').addEventListener('click', function () {
      var text = lines.join('\n') + (lines.length ? '\n' : '');
      Page.copyText(text, function (ok) { Page.flash(ok ? 'Liste kopiert.' : 'Die Liste konnte nicht kopiert werden.'); });
    });
    $('calls').addEventListener('keydown', function (e) {
      if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
        e.preventDefault();
        var n = lines.length;
        if (n) select(Math.max(0, Math.min(n - 1, selected + (e.key === 'ArrowDown' ? 1 : -1))));
      }
    });
    Page.onFrame.push(function () { if (open) showCalls(); });
  });

  return {toggle: toggle, close: close, isOpen: function () { return open; }, setPaused: setPaused};
})();
