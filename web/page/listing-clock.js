// The clock as the window Transformationen and the main window hold it:
// "Anhalten" / "Weiter" and the Pause key stop and restart it, "Schritt"
// makes one tick; while it stands every choice of example, control or value
// draws its frame at once without a tick (as the desktop's DrawHeldChange),
// so that picture, listing and "Kopieren" belong to one frame. The page's
// title is the main window's caption (" – verändert", " – angehalten").
'use strict';

var ListingClock = (function () {
  function $(id) { return document.getElementById(id); }

  var int = 'number';
  Page.calls({window_caption: [int, []]});

  function showCaption() {
    if (!Page.core.window_caption) return;   // not started yet
    var caption = Module.UTF8ToString(Page.core.window_caption());
    if (document.title !== caption) document.title = caption;
    var paused = Page.core.paused() !== 0;
    $('pause').textContent = Language.text(paused ? 'listing.resume' : 'listing.pause');
    $('step').disabled = !paused;
  }

  function setPaused(paused) {
    Page.core.set_paused(paused ? 1 : 0);
    showCaption();
  }

  // One frame of a change made while the clock stands, once the page's own
  // handlers have taken the change.
  var heldPending = false;
  function drawHeldChange(e) {
    if (!Page.ready || Page.isEnded() || !Page.core.paused() || heldPending) return;
    if (!$('client').contains(e.target) && !$('menubar').contains(e.target)) return;
    heldPending = true;
    setTimeout(function () {
      heldPending = false;
      Page.paint();
    }, 0);
  }

  document.addEventListener('DOMContentLoaded', function () {
    $('pause').addEventListener('click', function () { setPaused(!Page.core.paused()); });
    $('step').addEventListener('click', function () {
      Page.core.single_step();   // one tick of the clock and its frame
      Page.paint();
    });
    document.addEventListener('keydown', function (e) {
      if (e.key === 'Pause' && Page.ready && !Page.isEnded()) {
        e.preventDefault();
        setPaused(!Page.core.paused());
      }
    });
    ['input', 'change', 'click', 'keydown'].forEach(function (type) {
      document.addEventListener(type, drawHeldChange, true);
    });
    Page.onFrame.push(showCaption);
    // Closed, the listing leaves no stopped clock behind.
    Listing.onClose.push(function () { setPaused(false); });
  });

  return {setPaused: setPaused, showCaption: showCaption};
})();
