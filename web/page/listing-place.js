// Where the listing stands and how large its text is: at the right of the
// page, from below the menu bar down to above the value panel, never over a
// control (the panels at the left bottom are read from the page at run
// time); as wide as the teacher drags its handle (kept in localStorage for
// the next visit), at first wide enough for 60 characters of a call beside
// the details, the details below the calls where the page is too narrow for
// both. Its text zooms in the desktop window's steps (render/record/ListingZoom)
// with "A−" / "A+" and Ctrl with the wheel over it; the browser's own zoom
// stays the browser's.
'use strict';

var ListingPlace = (function () {
  function $(id) { return document.getElementById(id); }

  var int = 'number';
  Page.calls({listing_zoom_step: [int, [int]], listing_font_pixels: [int, [int]]});

  var GAP = 6;              // between the listing and a control
  var MIN_WIDTH = 280;
  var CALL_CHARACTERS = 60; // the call column holds as many at the normal size
  var WIDTH_KEY = 'wuerfelgeometrik.listing.width';
  var ZOOM_KEY = 'wuerfelgeometrik.listing.zoom';
  var zoom = 0;

  function stored(key) {
    try { return window.localStorage.getItem(key); } catch (e) { return null; }
  }

  function store(key, value) {
    try { window.localStorage.setItem(key, String(value)); } catch (e) { /* not kept: nothing else to do */ }
  }

  // The part of the page it may take: below the menu bar, above the value
  // panel, right of every control beside it.
  function freeArea() {
    var top = $('menubar').getBoundingClientRect().bottom;
    var value = $('Panel2').getBoundingClientRect();   // none when folded away (layout.js)
    var bottom = value.height ? value.top - GAP : window.innerHeight;
    var left = 0;
    ['Panel1', 'RadioGroup1', 'RadioGroup2'].forEach(function (id) {
      var r = $(id).getBoundingClientRect();
      if (r.width && r.bottom > top && r.top < bottom) left = Math.max(left, r.right + GAP);
    });
    return {top: top, bottom: Math.max(bottom, top), left: left, right: document.documentElement.clientWidth};
  }

  // The width of a character of the calls' font at the normal size.
  function characterWidth() {
    var probe = document.createElement('span');
    probe.className = 'probe';
    probe.style.fontSize = Page.core.listing_font_pixels(0) + 'px';
    probe.textContent = '0'.repeat(100);
    $('calls').appendChild(probe);
    var w = probe.getBoundingClientRect().width / 100;
    probe.remove();
    return w;
  }

  // The width of the call column for 60 characters, its gutter and margins,
  // and that of the details beside it.
  function callsWidth() { return Math.ceil(CALL_CHARACTERS * characterWidth()) + 48; }
  function detailsWidth() { return Math.ceil($('modelview').getBoundingClientRect().width) + 24; }

  function place() {
    var listing = $('listing');
    if (listing.hidden) return;
    var area = freeArea();
    var room = area.right - area.left;
    var wanted = Number(stored(WIDTH_KEY)) || callsWidth() + detailsWidth();
    var width = Math.max(Math.min(wanted, room), Math.min(MIN_WIDTH, room));
    listing.style.top = area.top + 'px';
    listing.style.height = (area.bottom - area.top) + 'px';
    listing.style.width = width + 'px';
    listing.style.left = (area.right - width) + 'px';
    // The details beside the calls, as wide as a matrix (longer lines
    // wrap), or below them where the two do not fit side by side.
    var details = detailsWidth();
    var stacked = width < callsWidth() + details;
    listing.classList.toggle('stacked', stacked);
    listing.style.gridTemplateColumns = stacked ? '' : 'minmax(0, 1fr) ' + details + 'px';
  }

  function setZoom(step) {
    zoom = Page.core.listing_zoom_step(step);
    $('listing').style.setProperty('--listing-font', Page.core.listing_font_pixels(zoom) + 'px');
    $('zoom-out').disabled = Page.core.listing_zoom_step(zoom - 1) === zoom;
    $('zoom-in').disabled = Page.core.listing_zoom_step(zoom + 1) === zoom;
    store(ZOOM_KEY, zoom);
    // The chosen line stays in view at the new size.
    var item = Listing.item(Listing.selected());
    if (item) item.scrollIntoView({block: 'nearest'});
    place();
  }

  // Dragging the handle at its left edge makes it wider or narrower; the
  // pointer followed over the whole page until it is let go.
  function resizeWith(handle) {
    var start = null;
    handle.addEventListener('pointerdown', function (e) {
      if (e.button !== 0) return;
      e.preventDefault();
      start = {x: e.clientX, width: $('listing').getBoundingClientRect().width};
    });
    window.addEventListener('pointermove', function (e) {
      if (!start) return;
      var area = freeArea();
      var width = Math.round(Math.max(MIN_WIDTH, Math.min(area.right - area.left, start.width + start.x - e.clientX)));
      store(WIDTH_KEY, width);
      place();
    });
    ['pointerup', 'pointercancel'].forEach(function (type) {
      window.addEventListener(type, function () { start = null; });
    });
  }

  var started = false;
  function start() {
    if (started) return;
    started = true;
    setZoom(Number(stored(ZOOM_KEY)) || 0);
  }

  document.addEventListener('DOMContentLoaded', function () {
    resizeWith($('listing-handle'));
    $('zoom-out').addEventListener('click', function () { setZoom(zoom - 1); });
    $('zoom-in').addEventListener('click', function () { setZoom(zoom + 1); });
    $('listing').addEventListener('wheel', function (e) {
      if (!e.ctrlKey) return;
      e.preventDefault();   // the page's zoom stays as it is
      if (e.deltaY) setZoom(zoom + (e.deltaY < 0 ? 1 : -1));
    }, {passive: false});
    window.addEventListener('resize', place);
    // Placed when it opens, and with each frame as the page's size changes.
    var last = '';
    Page.onFrame.push(function () {
      if (!Listing.isOpen()) return;
      start();
      var size = window.innerWidth + 'x' + window.innerHeight;
      if (size !== last || $('listing').style.top === '') place();
      last = size;
    });
  });

  return {place: place, zoom: function () { return zoom; }, setZoom: setZoom};
})();
