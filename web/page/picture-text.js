// The picture's text alternative: after each frame the canvas is named by
// what the frame shows, in the program's words (PagePicture.cpp): the texts
// it drew, the example's title among them, and the values it was drawn
// with. Changed only when the words change.
'use strict';

(function () {
  Page.calls({picture_description: ['number', []]});
  Page.onFrame.push(function () {
    var canvas = document.getElementById('picture');
    var text = Page.latin1(Page.core.picture_description());
    if (canvas.getAttribute('aria-label') !== text) canvas.setAttribute('aria-label', text);
  });
})();
