#!/usr/bin/python3
"""The picture when the browser takes the WebGL context away and gives it
back (WEBGL_lose_context), in headless chromium: the page says so while the
picture is gone, the clock stands, and once the context is back the picture
is the one before, the desktop snapshot tool's picture of the same state
with its change, text included; twice in a row, and without console errors.

    context_test.py SITE_DIR SNAPSHOT_TOOL
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from browser import PageTestCase, main  # noqa: E402
from picture import difference, snapshot  # noqa: E402

NOTE = 'Die Grafik wurde vom Browser zur\u00fcckgesetzt; das Bild kommt gleich wieder.'
# 5.4 with the values 6, 1, 5 about x and its glScalef (line 20) changed.
STATE = ('?beispiel=5.4&werte=6,1,5&achse=x&aendern=20:3,1.1,1.5',
         ['5.4', '--values', '6,1,5', '--motion', 'x', '--change', '20:3,1.1,1.5'])
LIMIT = 0.1  # percent of the pixels that may differ from the snapshot tool's picture
BLACK = (0, 0, 0)  # the colour of the picture's texts


class ContextTest(PageTestCase):
    def note(self):
        return self.js("document.getElementById('note').hidden ? '' : document.getElementById('note-text').textContent")

    def lose(self):
        """Takes the context away; returns the picture drawn just before, in the same task."""
        self.js("window.loseContext = Module.gl.getExtension('WEBGL_lose_context'); 1")
        self.assertTrue(self.js('loseContext !== null'), 'the extension is there')
        image = self.b.pixels('(function () { var p = Page.pixels(); loseContext.loseContext(); return p; })()')
        self.b.wait_for('Context.lost()')
        return image

    def restore(self):
        done = self.js('Context.restorations()')
        self.js('loseContext.restoreContext(); 1')
        self.b.wait_for('Context.restorations() === %d && !Context.lost()' % (done + 1))

    def text_pixels(self, image, places):
        return sum(1 for p in places if image.getpixel(p) == BLACK)

    def test_lost_context_comes_back_with_the_same_state_and_picture(self):
        self.open(STATE[0])
        address = self.js('location.search')
        example = self.js('Page.core.current_example()')
        desktop = snapshot(self.snapshot, STATE[1], 1280, 775)
        before = self.b.pixels()
        count, share, box, _ = difference(desktop, before)
        self.assertLessEqual(share, LIMIT, 'before: %d pixels differ in %s' % (count, box))
        # The places of the texts, from the desktop's picture: the page's has
        # them in the same colour.
        width = desktop.size[0]
        text = [(i % width, i // width) for i, p in enumerate(desktop.getdata()) if p == BLACK]
        self.assertGreater(len(text), 1000, 'the picture has its texts')
        for cycle in (1, 2):
            with self.subTest(cycle=cycle):
                self.lose()
                self.assertEqual(self.note(), NOTE)
                self.assertEqual(self.b.errors(), [], 'console errors while lost')
                self.restore()
                self.assertEqual(self.note(), '', 'the note is gone')
                after = self.b.pixels()
                count, share, box, _ = difference(before, after)
                self.assertEqual(count, 0, 'after %d: %d pixels differ in %s' % (cycle, count, box))
                count, share, box, _ = difference(desktop, after)
                self.assertLessEqual(share, LIMIT, 'after %d: %d pixels differ in %s' % (cycle, count, box))
                self.assertGreaterEqual(self.text_pixels(after, text), 0.99 * len(text), 'the texts are drawn')
                self.assertEqual(self.js('Page.core.current_example()'), example)
                self.assertEqual(self.js('location.search'), address, 'the example and its change in force')

    def test_clock_stands_while_the_picture_is_gone(self):
        # The example turns; while the context is lost no frame is drawn and
        # the clock stands: back, the picture goes on from where it was.
        self.open(STATE[0], paused=False)
        self.b.wait_for('Context.restorations() === 0 && !Context.lost()')
        before = self.b.pixels()
        time.sleep(0.3)
        self.assertGreater(difference(before, self.b.pixels())[0], 100, 'the example turns')
        last = self.lose()
        time.sleep(0.6)   # six ticks of the clock
        self.js('Page.core.set_paused(1)')
        self.restore()
        count, _, box, _ = difference(last, self.b.pixels())
        self.assertEqual(count, 0, '%d pixels differ in %s' % (count, box))

    def test_note_of_the_page_stays_when_the_context_comes_back(self):
        # A note the page showed before (a bad parameter) is not taken with it.
        self.open('?beispiel=5.4&farbe=rot')
        bad = self.note()
        self.assertIn('farbe=rot', bad)
        self.lose()
        self.assertEqual(self.note(), bad + ' ' + NOTE)
        self.restore()
        self.assertEqual(self.note(), bad)


if __name__ == '__main__':
    main()
