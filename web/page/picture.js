// The picture: the canvas sized to the client area at the device pixel
// ratio, the frame drawn by the core with the fields' readings, the clock's
// ticks, and the glyph tables of the fonts for the ratio, fetched when the
// page moves to a screen of another one.
'use strict';

var Picture = (function () {
  var core;
  var canvas, gl;
  var ratio = 1;           // the device pixel ratio the fonts are made for
  var timer = null;
  var loadedHeights = {};

  function $(id) { return document.getElementById(id); }

  var int = 'number';
  Page.calls({
    glyph_table: [int, [int, int]], font_height: [int, [int, int]], start: [null, [int]],
    paint: [null, [int, int, int, int, int, int, int, int]], timer: [int, []]
  });

  // The canvas and its WebGL 2 context; false when the browser has none.
  function init() {
    core = Page.core;
    canvas = $('picture');
    gl = canvas.getContext('webgl2', {antialias: false, depth: true, stencil: false, alpha: false,
                                      premultipliedAlpha: false, preserveDrawingBuffer: false});
    if (!gl) return false;
    Module.gl = gl;
    ratio = wantedRatio();
    return true;
  }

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
    if (Page.isEnded() || !gl || Context.lost()) return;
    sizeCanvas();
    var r = Controls.readings();   // the speed, then the three values
    core.paint(canvas.width, canvas.height, window.innerWidth, ratio, r[0], r[1], r[2], r[3]);
    for (var i = 0; i < Page.onFrame.length; ++i) Page.onFrame[i]();
  }

  function tick() {
    if (Page.isEnded() || Context.lost()) return;   // the clock stands while the picture is gone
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
  // tick and change of the page's size or ratio (layout.js), as not every
  // browser tells of the change.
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
      Page.showError(error);
    });
  }

  // The fonts for the ratio, then the core's start: resolves when the first
  // frame can be drawn.
  function start() {
    return loadFonts(ratio).then(function () { core.start(ratio); });
  }

  // The clock at 10 ticks a second.
  function run() { timer = setInterval(tick, 100); }

  // The page's size, zoom or ratio changed (layout.js): the canvas and its
  // backing store at the new size and ratio, drawn now.
  function resized() {
    followRatio();
    paint();
  }

  function stop() {
    clearInterval(timer);
    timer = null;
  }

  // The picture of a frame drawn now, RGBA rows from the bottom up, as base64.
  function pixels() {
    paint();
    var data = new Uint8Array(canvas.width * canvas.height * 4);
    gl.readPixels(0, 0, canvas.width, canvas.height, gl.RGBA, gl.UNSIGNED_BYTE, data);
    var s = '';
    for (var i = 0; i < data.length; i += 0x8000) s += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    return btoa(s);
  }

  return {init: init, start: start, run: run, stop: stop, paint: paint, resized: resized, pixels: pixels};
})();
