// The listing of the window Transformationen as a panel beside the picture
// (F1 or its button; Escape closes it): the calls of every frame with their
// arguments (the state calls muted, hidden with "Zustand zeigen" off, the
// numbers kept), the changed lines marked, the chosen line, and the listing
// copied as text. The lines, their marks and the text copied come from the
// program's recording (render/record) through PageListing.cpp; the editing
// of lines, the details, the place and the clock are the listing-*.js files.
'use strict';

var Listing = (function () {
  var open = false;
  var selected = -1;
  // Each line as PageListing.cpp gives it: [text, state call, check box
  // (0 none, 1 made, 2 left out), changed, arguments editable].
  var lines = [];
  var onShown = [];    // called after the lines of a frame are shown
  var onClose = [];

  function $(id) { return document.getElementById(id); }

  var int = 'number';
  Page.calls({record: [null, [int]], listing: [int, []], listing_lines: [int, []], listing_copy: [int, [int]],
              listing_reset: [null, []]});

  function utf8(pointer) { return Module.UTF8ToString(pointer); }

  // A line's item: the gutter with the check box of a call that can be
  // left out, and the text.
  function makeItem(i) {
    var li = document.createElement('li');
    var gutter = document.createElement('span');
    gutter.className = 'gutter';
    var text = document.createElement('span');
    text.className = 'text';
    li.appendChild(gutter);
    li.appendChild(text);
    li.addEventListener('click', function (e) {
      // Ctrl+click on the chosen line chooses none, as in the desktop's list.
      select(e.ctrlKey && i === selected ? -1 : i);
    });
    return li;
  }

  function showBox(li, box) {
    var gutter = li.firstChild;
    var input = gutter.firstChild;
    if (!box) {
      if (input) input.remove();
      return;
    }
    if (!input) {
      input = document.createElement('input');
      input.type = 'checkbox';
      input.tabIndex = -1;
      input.setAttribute('aria-label', Language.text('listing.page.run'));
      gutter.appendChild(input);
    }
    if (input.checked !== (box === 1)) input.checked = box === 1;
  }

  function showCalls() {
    lines = JSON.parse(utf8(Page.core.listing_lines()));
    var list = $('calls');
    while (list.children.length > lines.length) list.lastChild.remove();
    for (var i = 0; i < lines.length; ++i) {
      var li = list.children[i] || list.appendChild(makeItem(i));
      var l = lines[i];
      var text = li.children[1];
      if (text.textContent !== l[0]) text.textContent = l[0];
      showBox(li, l[2]);
      li.classList.toggle('selected', i === selected);
      li.classList.toggle('state', l[1] === 1);
      li.classList.toggle('changed', l[3] === 1);
      li.classList.toggle('editable', l[4] === 1);
    }
    if (selected >= lines.length) selected = lines.length - 1;
    for (var k = 0; k < onShown.length; ++k) onShown[k]();
  }

  function select(i) {
    selected = i;
    var items = $('calls').children;
    for (var k = 0; k < items.length; ++k) items[k].classList.toggle('selected', k === i);
    if (i >= 0 && items[i]) items[i].scrollIntoView({block: 'nearest'});
    for (var s = 0; s < onShown.length; ++s) onShown[s]();
  }

  function toggle() {
    if (open) return close();
    open = true;
    $('listing').hidden = false;
    Page.core.record(1);
    Page.paint();   // the picture as it is now, and its calls, at once
  }

  // Closed, it leaves no stopped clock and no change behind.
  function close() {
    if (!open) return;
    open = false;
    $('listing').hidden = true;
    Page.core.record(0);
    Page.core.listing_reset();
    for (var k = 0; k < onClose.length; ++k) onClose[k]();
    Page.paint();
  }

  // What "Kopieren" copies: the text of the snapshot tool's --explain for
  // this frame, with the chosen line's details.
  function copiedText() { return utf8(Page.core.listing_copy(selected)); }

  function showStateLines() {
    var shown = $('show-state').checked;
    $('calls').classList.toggle('hide-state', !shown);
    // A chosen state line hidden: no line is chosen any more.
    if (!shown && selected >= 0 && lines[selected] && lines[selected][1] === 1) select(-1);
  }

  document.addEventListener('DOMContentLoaded', function () {
    $('show-state').addEventListener('change', showStateLines);
    $('copy-listing').addEventListener('click', function () {
      Page.copyText(copiedText(), function (ok) {
        Page.flash(Language.text(ok ? 'listing.page.copied' : 'listing.page.notCopied'));
      });
    });
    $('calls').addEventListener('keydown', function (e) {
      if ((e.key === 'ArrowDown' || e.key === 'ArrowUp') && !e.altKey && !e.ctrlKey) {
        e.preventDefault();
        var n = lines.length, step = e.key === 'ArrowDown' ? 1 : -1;
        var hideState = !$('show-state').checked;
        var to = selected < 0 ? (step > 0 ? 0 : n - 1) : selected + step;
        while (hideState && to >= 0 && to < n && lines[to][1] === 1) to += step;
        if (to >= 0 && to < n) select(to);
      }
    });
    // Escape closes it, unless a menu is open (Escape closes the menu) or a
    // line is being edited (Escape ends the editing).
    document.addEventListener('keydown', function (e) {
      if (e.key === 'Escape' && open && !document.querySelector('.dropdown') && !e.defaultPrevented) close();
    });
    Page.onFrame.push(function () { if (open) showCalls(); });
  });

  return {
    toggle: toggle, close: close, isOpen: function () { return open; },
    // For the listing's other parts.
    lines: function () { return lines; },
    selected: function () { return selected; },
    select: select,
    item: function (i) { return $('calls').children[i] || null; },
    copiedText: copiedText,
    onShown: onShown,
    onClose: onClose
  };
})();
