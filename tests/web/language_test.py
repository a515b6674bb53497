#!/usr/bin/python3
"""The page in English, in headless chromium: with "sprache=en" every text
of the page outside the listing and the picture (its texts, the document's
title, aria-labels and titles, the menus' items, the notes) has no German
word, the catalogue's German words as german_words finds them; the switch
in the menu bar goes to the same state in the other language and back, by
mouse and by keyboard; the address keeps "sprache=en" and a German one
names no language; a bad value is noted and the page stays German; no text
is cut, in either language, at 1920x1080 and at a device ratio of 2.

    language_test.py SITE_DIR SNAPSHOT_TOOL GERMAN_WORDS_TOOL
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from browser import PageTestCase, main  # noqa: E402
import german_words as words  # noqa: E402
from german_words import german_words  # noqa: E402

# The page's texts outside the listing and the picture: the text nodes (also
# of hidden parts such as the end and the fold), and the names and titles
# of the elements. What declares itself German (the switch's name on the
# English page, lang="de") is not English text.
TEXTS = r"""(function () {
  var out = [document.title];
  function outside(e) { return !e.closest('#listing, #picture, noscript, script, [lang="de"]:not(html)'); }
  var walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (var n = walker.nextNode(); n; n = walker.nextNode())
    if (n.textContent.trim() && outside(n.parentElement)) out.push(n.textContent.trim());
  document.querySelectorAll('body *').forEach(function (e) {
    if (!outside(e)) return;
    ['aria-label', 'title', 'placeholder', 'alt'].forEach(function (a) {
      if (e.getAttribute(a)) out.push(e.getAttribute(a));
    });
  });
  return out;
})()"""

# The items of every menu of the bar, each opened in turn.
MENU_ITEMS = r"""(function () {
  var out = [];
  document.querySelectorAll('#menubar > button[aria-haspopup]').forEach(function (b) {
    var hidden = b.hidden;
    b.hidden = false;
    b.click();
    var d = document.querySelector('#menubar .dropdown');
    if (d) {
      out.push(d.getAttribute('aria-label'));
      d.querySelectorAll('button').forEach(function (i) {
        if (i.lang !== 'de') out.push(i.textContent);
      });
    }
    Menus.close();
    b.hidden = hidden;
  });
  return out;
})()"""

# The texts cut short: every shown element with a text of its own whose
# text is wider than its box; the menus' items each menu opened in turn.
CUT = r"""(function () {
  var cut = [];
  function check(root) {
    root.querySelectorAll('*').forEach(function (e) {
      if (e.closest('#listing, #picture, noscript, script') || !e.getClientRects().length) return;
      var own = Array.from(e.childNodes).some(function (c) { return c.nodeType === 3 && c.textContent.trim(); });
      if (own && e.clientWidth > 0 && e.scrollWidth > e.clientWidth)
        cut.push((e.id || e.className || e.tagName) + ': ' + e.textContent.trim() + ' (' + e.scrollWidth + ' > ' +
                 e.clientWidth + ')');
    });
  }
  check(document.body);
  document.querySelectorAll('#menubar > button[aria-haspopup]:not([hidden])').forEach(function (b) {
    b.click();
    var d = document.querySelector('#menubar .dropdown');
    if (d) check(d);
    Menus.close();
  });
  return cut;
})()"""


class LanguageTest(PageTestCase):
    width, height = 1920, 1080

    def lang(self):
        return self.js('document.documentElement.lang')

    def note(self):
        return self.js("document.getElementById('note').hidden ? '' : document.getElementById('note-text').textContent")

    def wait_for_language(self, code):
        """After the switch: the page opened anew in the language."""
        self.b.wait_for("document.documentElement.lang === %s && typeof Page !== 'undefined' && Page.ready === true"
                        % json.dumps(code))

    def test_the_english_page_has_no_german_word(self):
        self.open('?sprache=en&beispiel=5.23&unbekannt=1&aendern=99:1')
        self.assertEqual(self.lang(), 'en')
        self.assertTrue(self.js('document.title').startswith('Project WUERFELGEOMETRIK'), self.js('document.title'))
        texts = self.js(TEXTS) + self.js(MENU_ITEMS) + [self.note()]
        # A change the address names that cannot be made, said as the window says it.
        self.assertTrue(self.note().startswith('Not understood, skipped: unbekannt=1. '), self.note())
        self.assertIn('Not applied: aendern=99:1 \u2013 Line 99 does not exist (the listing has', self.note())
        # The page's own texts and the core's are there to be looked at.
        for text in ('Copy address', 'This page in German', 'Transformations (F1)', 'Restart', 'The program has ended.', 'Controls', 'Tools',
                     'Close note', 'Menu bar', 'up', 'Examples 5.4 + 5.7  ||', 'Example 5.4 (Scaling a cube)'):
            self.assertIn(text, texts)
        self.assertEqual(german_words(texts), {})
        # The program's German words are found where they are.
        self.assertEqual(german_words(['Adresse kopieren', 'Copy address']), {'Adresse kopieren': 'Adresse kopieren'})

    def test_notes_and_the_copied_address_speak_english(self):
        self.open('?sprache=en')
        self.js("Address.copy()")
        self.b.wait_for("document.getElementById('note-text').textContent.indexOf('Address') === 0")
        self.assertIn(self.note(), ('Address copied: ' + self.js('Address.address()'),
                                    'Address: ' + self.js('Address.address()')))
        self.js("Page.showError('x')")
        self.assertTrue(self.note().startswith('Error: x'), self.note())
        self.js("document.getElementById('picture').dispatchEvent(new Event('webglcontextlost'))")
        self.assertIn('The browser reset the graphics', self.note())
        self.assertEqual(german_words([self.note()]), {})

    def test_the_address_keeps_the_language_and_a_german_one_names_none(self):
        cases = [('?sprache=en&beispiel=5.7', 'en', True),
                 ('?beispiel=5.7', 'de', False),
                 ('?sprache=de&beispiel=5.7', 'de', False),
                 ('?beispiel=5.7&sprache=de&sprache=en', 'en', True)]
        for query, code, named in cases:
            self.open(query)
            self.assertEqual(self.lang(), code, query)
            address = self.js('Address.address()')
            self.assertEqual('sprache=en' in address, named, address)
            self.assertNotIn('sprache=de', address)
            self.assertIn('beispiel=5.7', address)
            self.assertEqual(self.js('location.search'), '?' + address.split('?', 1)[1], query)
        # A German address is as ever: the example's words only.
        self.open('?beispiel=5.7')
        self.assertTrue(self.js('Address.address()').endswith(
            '?beispiel=5.7&werte=1,1,1&achse=keine&projektion=perspektive&achsen=0&bewegung=ein&tempo=1'))

    def test_a_bad_value_is_noted_and_the_page_stays_german(self):
        for value, shown in (('fr', 'sprache=fr'), ('EN', 'sprache=EN'), ('', 'sprache')):
            self.open('?sprache=' + value)
            self.assertEqual(self.lang(), 'de', value)
            self.assertEqual(self.note(), 'Nicht verstanden und übergangen: %s.' % shown)
            self.assertEqual(self.js("document.getElementById('copy-address').textContent"), 'Adresse kopieren')
            self.assertTrue(self.js("document.getElementById('menu-0').textContent").startswith('Beispiele'))
            self.assertNotIn('sprache', self.js('Address.address()'))

    def test_the_german_page_is_as_ever(self):
        self.open()
        self.assertEqual(self.lang(), 'de')
        self.assertTrue(self.js('document.title').startswith('Projekt WUERFELGEOMETRIK'), self.js('document.title'))
        self.assertEqual(self.js("[document.getElementById('restart').textContent,"
                                 " document.querySelector('#ended p').textContent,"
                                 " document.getElementById('note-close').getAttribute('aria-label'),"
                                 " document.getElementById('fold-button').textContent,"
                                 " document.getElementById('tools-button').textContent,"
                                 " document.getElementById('menubar').getAttribute('aria-label')]"),
                         ['Neu starten', 'Das Programm ist beendet.', 'Hinweis schließen', 'Steuerung', 'Extras',
                          'Menüleiste'])

    def test_the_switch_goes_to_english_and_back(self):
        self.open('?beispiel=5.23&werte=2,1,0&achse=y')
        german = self.js('Address.address()')
        switch = "document.getElementById('language-switch')"
        self.assertEqual(self.js(switch + '.textContent'), 'English')
        self.assertEqual(self.js(switch + ".querySelector('[lang]').lang"), 'en')
        self.assertEqual(self.js(switch + '.title'), 'Diese Seite auf Englisch')
        self.assertEqual(self.js(switch + ".getAttribute('role')"), 'menuitem')
        self.b.click('#language-switch')
        self.wait_for_language('en')
        self.assertEqual(self.js('Address.address()'), german + '&sprache=en')
        self.assertEqual(self.js("document.getElementById('menu-0').textContent"), 'Examples 5.4 + 5.7  ||')
        self.assertEqual([self.js(switch + '.textContent'), self.js(switch + ".querySelector('[lang]').lang"),
                          self.js(switch + '.title')], ['Deutsch', 'de', 'This page in German'])
        # Back by keyboard: F10 to the bar, End to its last entry, Enter.
        self.b.key('F10', key_code=121)
        self.b.key('End', key_code=35)
        self.assertEqual(self.js('document.activeElement.id'), 'language-switch')
        self.b.key('Enter', key_code=13)
        self.wait_for_language('de')
        self.assertEqual(self.js('Address.address()'), german)

    def test_the_switch_in_the_tools_menu_of_a_narrow_page(self):
        try:
            self.b.viewport(700, 800)
            self.open('?sprache=en')
            self.assertTrue(self.js("document.getElementById('language-switch').hidden"))
            self.b.click('#tools-button')
            item = "document.querySelector('.dropdown [data-tool=\"language-switch\"]')"
            self.assertEqual(self.js('[%s.textContent, %s.lang]' % (item, item)), ['Deutsch', 'de'])
            self.js(item + '.click()')
            self.wait_for_language('de')
        finally:
            self.b.viewport(self.width, self.height)

    def test_no_text_is_cut(self):
        try:
            for ratio in (1, 2):
                self.b.viewport(self.width, self.height, ratio)
                for query in ('', '?sprache=en'):
                    self.open(query)
                    self.assertEqual(self.js(CUT), [], '%s at ratio %d' % (query or 'German', ratio))
        finally:
            self.b.viewport(self.width, self.height)


if __name__ == '__main__':
    words.take()
    main()
