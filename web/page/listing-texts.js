// The words of the listing panel in the program's language: the catalogue's
// texts (app/state/texts/ListingTexts.cpp) from the core, put into the
// panel's heading, captions, buttons, tooltips and labels when it opens. The
// page's HTML holds the German ones, which stay as they are.
'use strict';

var ListingTexts = (function () {
  function $(id) { return document.getElementById(id); }

  var int = 'number', str = 'string';
  Page.calls({text: [int, [str]]});

  function text(key) { return Module.UTF8ToString(Page.core.text(key)); }

  function setText(element, key) {
    var t = text(key);
    if (element.textContent !== t) element.textContent = t;
  }

  function setAttribute(element, name, key) {
    var t = text(key);
    if (element.getAttribute(name) !== t) element.setAttribute(name, t);
  }

  // The label's words after its check box.
  function setLabel(input, key) {
    var words = input.parentNode.lastChild;
    var t = ' ' + text(key);
    if (words.nodeValue !== t) words.nodeValue = t;
  }

  function apply() {
    var listing = $('listing');
    setAttribute(listing, 'aria-label', 'listing.title');
    setText(listing.querySelector('h2'), 'listing.title');
    setText(listing.querySelector(':scope > p.caption'), 'listing.page.calls');
    setAttribute($('listing-handle'), 'title', 'listing.page.width');
    setAttribute($('matrices'), 'aria-label', 'listing.page.matrices');
    setText($('modelview').previousElementSibling, 'listing.matrix.modelview');
    setText($('projection').previousElementSibling, 'listing.matrix.projection');
    setText($('step'), 'listing.step');
    setText($('reset-changes'), 'listing.reset');
    setAttribute($('reset-changes'), 'title', 'listing.reset.tip');
    setLabel($('show-state'), 'listing.showState');
    setAttribute($('zoom-out'), 'title', 'listing.page.smaller.tip');
    setAttribute($('zoom-out'), 'aria-label', 'listing.page.smaller');
    setAttribute($('zoom-in'), 'title', 'listing.page.larger.tip');
    setAttribute($('zoom-in'), 'aria-label', 'listing.page.larger');
    setText($('copy-listing'), 'listing.copy');
  }

  return {text: text, apply: apply};
})();
