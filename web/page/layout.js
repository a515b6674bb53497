// The page follows its screen: whenever its size, zoom, orientation or
// pixel ratio changes, the menu bar's real height moves the client area,
// the picture is drawn at the new size, and the controls are placed again.
// Where the window's layout fits (app/state/PanelsFit.h: inside the client
// area, clear of the picture's texts, large enough for a finger on a touch
// screen) the panels stand where the window puts them for that size;
// elsewhere they fold into a panel of the page's own that a button
// ("Steuerung") opens over the picture and closes again. Folded away, the
// controls are hidden and inert: neither Tab nor a screen reader reaches them.
'use strict';

var Layout = (function () {
  var core;
  var coarse = window.matchMedia('(pointer: coarse)');
  var folded = false;
  var applied = '';         // what the last placing was made for

  function $(id) { return document.getElementById(id); }

  var int = 'number';
  Page.calls({
    panels_fit: [int, [int, int, int, int]], fold_button_place: [int, [int, int, int, int, int]],
    text_count: [int, []], text_box: [int, [int, int]], fold_panel: [int, [int]], panel_name: [int, [int]]
  });

  // The panels' ids in the order the folded controls stand in (the core's).
  function foldOrder() {
    var ids = [];
    for (var i = 0, p; (p = core.fold_panel(i)) >= 0; ++i) ids.push(Page.latin1(core.panel_name(p)));
    return ids;
  }

  // ------------------------------------------------------------ the menu bar

  // Whether the bar's entries stand in more than one row.
  function barWraps() {
    var entries = $('menubar').querySelectorAll(':scope > button:not([hidden])');
    if (!entries.length) return false;
    var first = entries[0], last = entries[entries.length - 1];
    return last.offsetTop >= first.offsetTop + first.offsetHeight / 2;   // a tool button stands 2 px lower
  }

  // Where the bar's entries do not fit in one row, the tool buttons fold
  // into the entry "Extras"; where even so they do not, the bar wraps.
  function foldTools() {
    TOOLS.forEach(function (id) { $(id).hidden = false; });
    $('tools-button').hidden = true;
    if ($('tools-button').classList.contains('open')) Menus.close();
    var fold = barWraps();
    TOOLS.forEach(function (id) { $(id).hidden = fold; });
    $('tools-button').hidden = !fold;
  }

  var TOOLS = ['listing-button', 'copy-address', 'language-switch'];

  // The client area starts below the bar as high as it really is (it wraps
  // to more rows on a narrow page); what hangs below the bar follows it.
  function followBar() {
    foldTools();
    var height = $('menubar').offsetHeight;
    document.documentElement.style.setProperty('--bar-height', height + 'px');
    if ($('client').offsetTop !== height) $('client').style.top = height + 'px';
  }

  // ------------------------------------------------------------ the fold

  function clientSize() { return {w: $('client').clientWidth, h: $('client').clientHeight}; }

  function setFolded(fold) {
    if (fold === folded) return;
    folded = fold;
    document.body.classList.toggle('folded', fold);
    var box = $('fold');
    foldOrder().forEach(function (id) {
      if (fold) box.appendChild($(id)); else $('client').insertBefore($(id), $('fold-button'));
    });
    $('fold-button').hidden = !fold;
    setOpen(false);
  }

  function setOpen(open) {
    var box = $('fold');
    box.hidden = !open;
    box.inert = !open;
    $('fold-button').setAttribute('aria-expanded', open ? 'true' : 'false');
    if (open) placeFold();
  }

  function isOpen() { return folded && !$('fold').hidden; }

  // The button at the corner the core chooses, clear of the picture's texts;
  // the open fold above it (or below it at the top), as wide as the client.
  function placeFold() {
    var c = clientSize(), button = $('fold-button');
    var w = button.offsetWidth, h = button.offsetHeight;
    var left = core.fold_button_place(c.w, c.h, w, h, 0), top = core.fold_button_place(c.w, c.h, w, h, 1);
    button.style.left = left + 'px';
    button.style.top = top + 'px';
    var box = $('fold'), gap = 6, margin = 8;
    box.style.left = margin + 'px';
    box.style.width = Math.max(c.w - 2 * margin, 0) + 'px';
    if (top > c.h / 2) {
      box.style.top = '';
      box.style.bottom = (c.h - top + gap) + 'px';
      box.style.maxHeight = Math.max(top - gap - margin, 0) + 'px';
    } else {
      box.style.bottom = '';
      box.style.top = (top + h + gap) + 'px';
      box.style.maxHeight = Math.max(c.h - top - h - gap - margin, 0) + 'px';
    }
  }

  function buildFold() {
    var button = document.createElement('button');
    button.type = 'button';
    button.id = 'fold-button';
    button.textContent = Language.text('page.fold');
    button.setAttribute('aria-controls', 'fold');
    button.setAttribute('aria-expanded', 'false');
    button.hidden = true;
    button.addEventListener('click', function () { setOpen(!isOpen()); });
    var box = document.createElement('div');
    box.id = 'fold';
    box.setAttribute('role', 'region');
    box.setAttribute('aria-label', Language.text('page.fold'));
    box.hidden = true;
    box.inert = true;
    $('client').appendChild(button);
    $('client').appendChild(box);
  }

  // ------------------------------------------------------------ placing

  // The boxes of the texts the last frame drew, [left, top, width, height]
  // in the client area.
  function texts() {
    var boxes = [];
    for (var i = 0, n = core.text_count(); i < n; ++i)
      boxes.push([0, 1, 2, 3].map(function (p) { return core.text_box(i, p); }));
    return boxes;
  }


  // The controls placed for the page as it is now and the last frame's
  // texts: the window's layout where it fits, the fold elsewhere.
  function place(force) {
    var W = window.innerWidth, H = window.innerHeight, top = $('client').offsetTop;
    var touch = coarse.matches ? 1 : 0;
    var key = [W, H, top, touch, JSON.stringify(texts()), clientSize().w, clientSize().h].join(' ');
    if (key === applied && !force) return;
    applied = key;
    var fits = core.panels_fit(W, H, top, touch) !== 0;
    setFolded(!fits);
    if (fits) Controls.layout(); else placeFold();
    if (typeof ListingPlace !== 'undefined') ListingPlace.place();
  }

  // The one path of a change of the page's size, zoom, orientation or
  // ratio: the bar, the picture at the new size (its frame calls place).
  function changed() {
    followBar();
    if (Page.ready) Picture.resized(); else place(true);
  }

  // The ratio changes with the browser's zoom and with a move to another
  // screen; the query names the ratio it was made for.
  function watchRatio() {
    window.matchMedia('(resolution: ' + window.devicePixelRatio + 'dppx)').addEventListener('change', function () {
      changed();
      watchRatio();
    }, {once: true});
  }

  function build() {
    core = Page.core;
    buildFold();
    followBar();
    window.addEventListener('resize', changed);
    if (window.visualViewport) window.visualViewport.addEventListener('resize', changed);
    window.addEventListener('orientationchange', changed);
    coarse.addEventListener('change', changed);
    watchRatio();
    Page.onFrame.push(function () { place(false); });
  }

  return {build: build, changed: changed, texts: texts, isFolded: function () { return folded; }, isOpen: isOpen, setOpen: setOpen};
})();
