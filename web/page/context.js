// The picture when the browser takes the WebGL context away (a reset of the
// graphics driver, too many pages with WebGL, a test's WEBGL_lose_context):
// the page asks for it back, draws no frames meanwhile (the clock stands, so
// the picture goes on where it was) and says so; when it is back, the GL
// layer makes its WebGL objects anew (PageContext.cpp) and the frame is
// drawn again. The program's state, the example and its changes are not
// touched.
'use strict';

var Context = (function () {
  var core = Page.calls({context_restored: [null, []]});
  var isLost = false;
  var restorations = 0;

  function note() { return Language.text('page.note.context.lost'); }

  var canvas = document.getElementById('picture');
  canvas.addEventListener('webglcontextlost', function (e) {
    e.preventDefault();          // without it the browser never gives the context back
    isLost = true;
    Page.note(note());
  });
  canvas.addEventListener('webglcontextrestored', function () {
    // Before the program's start nothing was made yet: the start makes it.
    if (core.context_restored) core.context_restored();
    isLost = false;
    ++restorations;
    Page.unnote(note());
    Page.paint();
  });

  return {
    lost: function () { return isLost; },
    // For the tests: how often the context came back.
    restorations: function () { return restorations; }
  };
})();
