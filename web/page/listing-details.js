// The details of the listing's chosen line, as the desktop window shows
// them: the line in full, for a matrix call the matrix before it, its own
// matrix and the matrix after it (before × own = after), the modelview and
// the projection matrix in force there, the viewport and the state in
// force; with no line chosen those at the end of the frame. The texts and
// numbers come from render/record (LineDetails) through PageListing.cpp.
'use strict';

(function () {
  function $(id) { return document.getElementById(id); }

  var int = 'number';
  Page.calls({listing_details: [int, [int]]});

  function setText(element, text) {
    if (element.textContent !== text) element.textContent = text;
  }

  function fill(id, cells) {
    var t = $(id);
    if (!t.rows.length) {
      for (var r = 0; r < 4; ++r) {
        var row = t.insertRow();
        for (var c = 0; c < 4; ++c) row.insertCell();
      }
    }
    for (var k = 0; k < 16; ++k) setText(t.rows[k >> 2].cells[k & 3], cells ? cells[k] : '');
  }

  function show() {
    if (!Listing.isOpen()) return;
    var d = JSON.parse(Module.UTF8ToString(Page.core.listing_details(Listing.selected())));
    setText($('matrix-caption'), d.heading);
    var own = d.own;
    $('own-part').hidden = !own;
    if (own) {
      setText($('before-caption'), own.captions[0]);
      setText($('own-caption'), own.captions[1]);
      setText($('after-caption'), own.captions[2]);
      fill('before', own.before);
      fill('own', own.own);
      fill('after', own.after);
    }
    fill('modelview', d.modelview);
    fill('projection', d.projection);
    setText($('viewport'), d.viewport || '');
    setText($('state-in-force'), (d.state || '').replace(/\n$/, ''));
  }

  Listing.onShown.push(show);
})();
