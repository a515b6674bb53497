// "Ausprobieren" in the page's listing, with the desktop window's gestures
// (app/ListingEditor): a double-click or Enter on a matrix call's line, or a
// long press on a touch screen, opens its arguments in the line (Enter
// applies, Escape cancels); the check box or Delete switches the call off
// and on, a push or pop with its partner; Alt+Up / Alt+Down move the call
// past its neighbour; dragging a number sideways changes it;
// "Zurücksetzen" undoes every change. An edit refused says why beside its
// line, in the words of the change model (RefusalText); refused arguments
// keep the line open. The edits are made by PageListingEdit.cpp, on the
// changes the page's frames are drawn with.
'use strict';

(function () {
  function $(id) { return document.getElementById(id); }

  var int = 'number', str = 'string';
  Page.calls({listing_edit: [int, [int, int, int]], listing_type: [int, [int, str]],
              listing_changed: [int, []], listing_arguments: [int, [int]],
              listing_drag_start: [int, [int, int]], listing_drag: [int, [int]],
              listing_key: [int, [int, int, int, int, int]]});

  var OFF = 1, MOVE = 2;
  var LONG_PRESS = 500;   // ms
  var editor = null;      // the open line: {row, input}
  var note = {row: -1, named: -1};

  function utf8(pointer) { return Module.UTF8ToString(pointer); }

  function rowOf(element) {
    var li = element && element.closest ? element.closest('#calls > li') : null;
    return li ? Array.prototype.indexOf.call($('calls').children, li) : -1;
  }

  // ------------------------------------------------------------ the reason

  // Why an edit at row was refused, under the line (over it where the line
  // named is the one below), until the next key or click; for arguments
  // typed, while their line stays open.
  function sayWhy(row, answer) {
    Page.beep();
    note = {row: row, named: answer.row};
    $('refusal').textContent = answer.why;
    $('refusal').hidden = false;
    placeNote();
  }

  function hideNote() {
    note.row = -1;
    $('refusal').hidden = true;
  }

  function placeNote() {
    var li = note.row >= 0 ? Listing.item(note.row) : null;
    var box = $('refusal');
    if (!li) {
      box.hidden = true;
      return;
    }
    var listing = $('listing').getBoundingClientRect(), line = li.getBoundingClientRect();
    var text = li.children[1].getBoundingClientRect();
    box.style.left = (text.left - listing.left) + 'px';
    box.style.top = (note.named === note.row + 1 ? line.top - listing.top - box.offsetHeight
                                                 : line.bottom - listing.top) + 'px';
  }

  // ------------------------------------------------------------ edits

  // An edit's answer: "" when it was made (the frame is then drawn with it),
  // else the reason and the line it names.
  function answer(pointer) {
    var text = utf8(pointer);
    if (!text) {
      Page.paint();
      return null;
    }
    return JSON.parse(text);
  }

  function edit(kind, row, flag) {
    var why = answer(Page.core.listing_edit(kind, row, flag));
    if (why) sayWhy(row, why);
    return !why;
  }

  function switchOff(row) {
    var l = Listing.lines()[row];
    if (l) edit(OFF, row, l[2] === 1 ? 1 : 0);
  }

  function move(row, up) {
    if (edit(MOVE, row, up ? 1 : 0)) Listing.select(up ? row - 1 : row + 1);
  }

  // ------------------------------------------------------------ the line's editor

  function openEditor(row) {
    var l = Listing.lines()[row];
    if (!l || l[4] !== 1) return;
    closeEditor();
    hideNote();
    Listing.select(row);
    var li = Listing.item(row);
    var input = document.createElement('input');
    input.type = 'text';
    input.className = 'editor';
    input.autocomplete = 'off';
    input.spellcheck = false;
    input.setAttribute('aria-label', Language.text('listing.page.arguments') + ' ' + (row + 1));
    input.value = utf8(Page.core.listing_arguments(row));
    li.classList.add('editing');
    li.appendChild(input);
    editor = {row: row, input: input};
    input.addEventListener('keydown', function (e) {
      // The keys are the line's; F1 and Pause still reach the page.
      if (e.key === 'F1' || e.key === 'Pause') return;
      e.stopPropagation();
      if (e.key === 'Enter') {
        e.preventDefault();
        apply();
      } else if (e.key === 'Escape') {
        e.preventDefault();
        closeEditor();
        $('calls').focus();
      }
    });
    // Left for another part of the page: what was typed is applied when it
    // can be, and dropped with a beep when not.
    input.addEventListener('blur', function () {
      if (!editor || editor.input !== input) return;
      var why = answer(Page.core.listing_type(editor.row, input.value));
      if (why) Page.beep();
      closeEditor();
    });
    input.focus();
    input.select();
  }

  function apply() {
    var why = answer(Page.core.listing_type(editor.row, editor.input.value));
    if (why) {
      sayWhy(editor.row, why);
      return;
    }
    closeEditor();
    $('calls').focus();
  }

  function closeEditor() {
    if (!editor) return;
    var e = editor;
    editor = null;
    var li = e.input.parentNode;
    e.input.remove();
    if (li) li.classList.remove('editing');
    if (note.row === e.row) hideNote();
  }

  // ------------------------------------------------------------ dragging a number

  var drag = null;   // {row, x, moving, pointer}

  // The character under x in the line's text: the font has one width for
  // every character.
  function columnAt(li, x) {
    var text = li.children[1];
    var r = text.getBoundingClientRect();
    var length = Array.from(text.textContent).length;
    if (!length || x < r.left) return -1;
    return Math.floor((x - r.left) / (r.width / length));
  }

  function startDrag(e) {
    drag = null;
    if (e.button !== 0 || e.ctrlKey || e.altKey || e.shiftKey || e.metaKey || e.pointerType === 'touch') return;
    var row = rowOf(e.target);
    if (row < 0 || editor && editor.row === row || e.target.tagName === 'INPUT') return;
    var column = columnAt(Listing.item(row), e.clientX);
    if (column >= 0 && Page.core.listing_drag_start(row, column) >= 0)
      drag = {row: row, x: e.clientX, moving: false, pointer: e.pointerId};
  }

  function moveDrag(e) {
    if (!drag || e.pointerId !== drag.pointer || !(e.buttons & 1)) return;
    var dx = Math.round(e.clientX - drag.x);
    if (!drag.moving && Math.abs(dx) < 3) return;
    drag.moving = true;
    e.preventDefault();
    var why = answer(Page.core.listing_drag(dx));
    if (why) sayWhy(drag.row, why);
  }

  // ------------------------------------------------------------ touch: a long press edits

  var press = null;   // {timer, x, y}

  function startPress(e) {
    if (e.pointerType !== 'touch') return;
    var row = rowOf(e.target);
    if (row < 0) return;
    press = {x: e.clientX, y: e.clientY, timer: setTimeout(function () {
      press = null;
      openEditor(row);
    }, LONG_PRESS)};
  }

  function endPress(e) {
    if (!press) return;
    if (e.type === 'pointermove' && Math.hypot(e.clientX - press.x, e.clientY - press.y) < 10) return;
    clearTimeout(press.timer);
    press = null;
  }

  // ------------------------------------------------------------ keys and the line's marks

  // The listing's keys in the core's order (ListingKey).
  var LISTING_KEYS = ['Delete', 'ArrowUp', 'ArrowDown', 'Enter'];

  function key(e) {
    if (editor) return;
    // A reason shown holds until the next key.
    hideNote();
    var row = Listing.selected();
    if (row < 0) return;
    var k = LISTING_KEYS.indexOf(e.key);
    var action = Page.core.listing_key(k < 0 ? 4 : k, e.altKey ? 1 : 0, e.ctrlKey ? 1 : 0, e.shiftKey ? 1 : 0, e.metaKey ? 1 : 0);
    if (action === 0) return;
    e.preventDefault();
    if (action === 1) switchOff(row);
    else if (action === 4) openEditor(row);
    else move(row, action === 2);
  }

  function shown() {
    $('reset-changes').disabled = Page.core.listing_changed() === 0;
    // The open line: closed when its call can no longer be edited (another
    // example, another frame's lines).
    if (editor) {
      var l = Listing.lines()[editor.row];
      if (!l || l[4] !== 1 || editor.input.parentNode !== Listing.item(editor.row)) closeEditor();
    }
    if (note.row >= 0) placeNote();
  }

  document.addEventListener('DOMContentLoaded', function () {
    var calls = $('calls');
    calls.addEventListener('keydown', key);
    calls.addEventListener('dblclick', function (e) {
      if (e.target.tagName !== 'INPUT') openEditor(rowOf(e.target));
    });
    calls.addEventListener('change', function (e) {
      if (e.target.type === 'checkbox') switchOff(rowOf(e.target));
    });
    calls.addEventListener('pointerdown', function (e) {
      // A reason shown holds until the next click (one on the open line is
      // the line's).
      if (!editor || e.target !== editor.input) hideNote();
      startDrag(e);
      startPress(e);
    });
    // The drag follows the pointer over the whole page until it is let go.
    window.addEventListener('pointermove', function (e) {
      moveDrag(e);
      endPress(e);
    });
    ['pointerup', 'pointercancel'].forEach(function (type) {
      window.addEventListener(type, function (e) {
        drag = null;
        endPress(e);
      });
    });
    // A long press opens the line, not the browser's menu.
    calls.addEventListener('contextmenu', function (e) { if (e.pointerType === 'touch') e.preventDefault(); });
    calls.addEventListener('scroll', function () { if (note.row >= 0) placeNote(); });
    $('reset-changes').addEventListener('click', function () {
      hideNote();
      closeEditor();
      Page.core.listing_reset();
      Page.paint();
    });
    Listing.onShown.push(shown);
    Listing.onClose.push(function () {
      closeEditor();
      hideNote();
    });
  });
})();
