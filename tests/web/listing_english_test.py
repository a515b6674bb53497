#!/usr/bin/python3
"""The page's listing in English, in headless chromium: the page opened with
"sprache=en", the listing panel's heading, captions, buttons, tooltips,
aria-labels, lines (the picture's texts among them), details, refusals and
the text Kopieren copies say no German word, and the copied text says what
the German one says, line for line, number for number.

    listing_english_test.py SITE_DIR SNAPSHOT_TOOL GERMAN_WORDS_TOOL
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from browser import PageTestCase, main  # noqa: E402
import german_words as words  # noqa: E402
from german_words import german_words_in  # noqa: E402

KEYS = {'F1': 112, 'Enter': 13, 'Delete': 46, 'Escape': 27, 'ArrowUp': 38}
NUMBER = re.compile(r'-?[0-9]+(?:\.[0-9]+)?(?:e[-+][0-9]+)?')

# Every text of the panel a user reads or a screen reader says: its shown
# text, and the titles and aria-labels of it and its elements.
PANEL_TEXTS = """(function () {
  var listing = document.getElementById('listing');
  var texts = [['panel', listing.innerText]];
  [listing].concat(Array.from(listing.querySelectorAll('*'))).forEach(function (e) {
    ['title', 'aria-label'].forEach(function (a) {
      if (e.hasAttribute(a)) texts.push([(e.id || e.tagName) + ' ' + a, e.getAttribute(a)]);
    });
  });
  return texts;
})()"""


class ListingEnglishTest(PageTestCase):
    def press(self, key):
        self.b.key(key, code=key, key_code=KEYS[key])

    def language(self, code):
        return self.js("Module.ccall('wg_set_language', 'number', ['string'], [%r])" % code)

    def line_point(self, row):
        r = self.js("(function(){var r=document.querySelector('#calls li:nth-child(%d) .text')"
                    ".getBoundingClientRect();return [r.left+r.width/2, r.top+r.height/2];})()" % row)
        return r

    def click_at(self, x, y, clicks=1):
        for n in range(1, clicks + 1):
            for kind in ('mousePressed', 'mouseReleased'):
                self.b.send('Input.dispatchMouseEvent', type=kind, x=x, y=y, button='left', clickCount=n)

    def refusal(self):
        return self.js("document.getElementById('refusal').hidden ? '' : document.getElementById('refusal').textContent")

    def text_of(self, selector):
        return self.js('document.querySelector(%r).textContent' % selector)

    def open_in_english(self):
        """5.4 with the values 6, 1, 5 about x, the clock held, English, the
        listing opened, three ticks: line 19 glRotatef, 21 DrawColorCube."""
        self.open('?beispiel=5.4&werte=6,1,5&achse=x&sprache=en')
        self.assertEqual(self.js("Module.ccall('wg_language', 'string', [], [])"), 'en')
        self.press('F1')
        self.js('for (var i = 0; i < 3; ++i) { Page.core.single_step(); Page.paint(); }')
        self.assertFalse(self.js("document.getElementById('listing').hidden"))

    def assert_english(self, texts):
        shown = 0
        for where, text in texts:
            with self.subTest(where=where, text=text):
                self.assertEqual(german_words_in(text), [])
            shown += bool(text.strip())
        self.assertGreater(shown, 10, 'the panel has its texts')

    def test_the_panel_says_no_german_word(self):
        self.open_in_english()
        self.click_at(*self.line_point(19))   # a matrix call: before × own = after
        self.assertEqual(self.js('Listing.selected()'), 18)
        self.assertEqual(self.text_of('#listing h2'), 'Transformations')
        self.assertEqual(self.text_of('#pause'), 'Resume')   # the clock is held
        self.assertEqual(self.text_of('#step'), 'Step')
        self.assertEqual(self.text_of('#copy-listing'), 'Copy')
        self.assertEqual(self.text_of('#reset-changes'), 'Reset')
        self.assertEqual(self.text_of('#own-caption'), '\u00d7 the call\'s own matrix')
        self.assertTrue(self.text_of('#calls li:nth-child(21) .text').endswith('DrawColorCube(1.00)  \u2014 color cube'))
        self.assertTrue(self.text_of('#state-in-force').startswith('State:\nLighting (GL_LIGHTING): '))
        self.assertEqual(self.js("document.querySelector('#calls li .gutter input').getAttribute('aria-label')"),
                         'Run the call')
        self.assert_english(self.js(PANEL_TEXTS))
        self.b.click('#pause')
        self.assertEqual(self.text_of('#pause'), 'Pause')
        self.b.click('#pause')

    def test_refusals_and_the_line_editor_in_english(self):
        self.open_in_english()
        self.click_at(*self.line_point(20), clicks=2)
        self.assertEqual(self.js("document.activeElement.getAttribute('aria-label')"), 'Arguments of line 20')
        self.b.send('Input.insertText', text='abc')
        self.press('Enter')
        self.assertEqual(self.refusal(), '\u201cabc\u201d is not a number')
        self.press('Escape')
        self.click_at(*self.line_point(21))
        self.press('Delete')
        self.assertEqual(self.refusal(), 'Line 21: DrawColorCube() \u2013 cannot be left out')
        self.assert_english(self.js(PANEL_TEXTS))

    def test_kopieren_says_what_the_german_says(self):
        self.open_in_english()
        self.click_at(*self.line_point(19))
        english = self.js('Listing.copiedText()')
        self.assertEqual(self.language('de'), 1)
        german = self.js('Listing.copiedText()')
        self.language('en')
        self.assertNotEqual(english, german)
        english_lines, german_lines = english.split('\n'), german.split('\n')
        self.assertEqual(len(english_lines), len(german_lines))
        for e, g in zip(english_lines, german_lines):
            with self.subTest(line=e):
                self.assertEqual(german_words_in(e), [])
                self.assertEqual(NUMBER.findall(e), NUMBER.findall(g))
        self.assertIn('\nModelview matrix:\n', english)
        self.assertIn('  \u2014 State\n', english)


if __name__ == '__main__':
    words.take()
    main()
