#!/usr/bin/python3
"""The page's accessibility, in headless chromium: axe-core (from npm, as
tests/web/package-lock.json pins it; ./run test installs it) finds no
violation of WCAG 2.1 A and AA at the start, with a menu open, with the
listing open and at a phone's size; and the picture's text alternative
says what the frame drew, as the listing lists it, and its values.

    audit_test.py SITE_DIR SNAPSHOT_TOOL
"""
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from browser import PageTestCase, main  # noqa: E402

AXE = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'node_modules', 'axe-core', 'axe.min.js')
TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa']


class AuditTest(PageTestCase):
    @classmethod
    def setUpClass(cls):
        if not os.path.exists(AXE):
            raise RuntimeError('%s is missing: "npm ci --prefix tests/web" installs it (./run test does)' % AXE)
        with open(AXE, encoding='utf-8') as f:
            cls.axe = f.read()
        super().setUpClass()

    def audit(self):
        """The violations axe finds in the page as it is now: rule, and the
        elements with what is wrong with them."""
        if not self.js("typeof axe !== 'undefined'"):
            self.js(self.axe + '\n;true')
        result = self.b.evaluate("axe.run(document, {runOnly: {type: 'tag', values: %s}, resultTypes: ['violations']})"
                                 ".then(r => JSON.stringify({violations: r.violations.map(v => ({id: v.id,"
                                 " nodes: v.nodes.map(n => [n.target.join(' '), n.failureSummary])})),"
                                 " passes: r.passes.length}))" % json.dumps(TAGS), await_promise=True)
        result = json.loads(result)
        self.assertGreater(result['passes'], 10, 'axe ran its rules')
        return result['violations']

    def check(self, where):
        violations = self.audit()
        self.assertEqual(violations, [], '%s:\n%s' % (where, json.dumps(violations, indent=1, ensure_ascii=False)))

    def test_no_violations_at_the_start(self):
        self.open()
        self.check('at the start')

    def test_no_violations_with_a_menu_open(self):
        self.open()
        self.b.key('F10', key_code=121)
        self.b.key('ArrowDown', key_code=40)
        self.assertTrue(self.js("!!document.querySelector('.dropdown')"))
        self.check('a menu open')

    def test_no_violations_with_the_listing_open(self):
        self.open('?beispiel=5.23')
        self.b.key('F1', key_code=112)
        self.assertFalse(self.js("document.getElementById('listing').hidden"))
        self.js("Listing.select(3)")
        self.check('the listing open')

    def test_no_violations_ended_and_with_a_note(self):
        self.open()
        self.js("Page.note('Ein Hinweis.')")
        self.check('a note')
        self.js('Page.end()')
        self.check('ended')

    def test_no_violations_in_english(self):
        self.open('?sprache=en')
        self.check('in English')
        self.b.key('F10', key_code=121)
        self.b.key('ArrowDown', key_code=40)
        self.check('in English, a menu open')

    def test_no_violations_at_a_phones_size(self):
        try:
            self.b.send('Emulation.setDeviceMetricsOverride', width=390, height=844, deviceScaleFactor=3, mobile=True)
            self.open()
            self.check('390x844')
            self.b.key('F1', key_code=112)
            self.check('390x844, the listing open')
        finally:
            self.b.viewport(self.width, self.height)

    # ------------------------------------------------------------ the picture in words

    def label(self):
        return self.js("document.getElementById('picture').getAttribute('aria-label')")

    def test_picture_is_named_by_the_texts_it_drew_and_its_values(self):
        self.open('?beispiel=5.23&werte=2,1,0')
        self.assertEqual(self.js("document.getElementById('picture').getAttribute('role')"), 'img')
        # The texts as the listing lists the frame's PrintText calls.
        self.b.key('F1', key_code=112)
        lines = self.js("Array.from(document.querySelectorAll('#calls li')).map(l => l.textContent)")
        texts = [re.sub(' +', ' ', m.group(1)).strip() for m in
                 (re.search(r'PrintText\("(.*)", -?\d', l) for l in lines) if m]
        self.assertIn('Beispiel 5.23: Sonnensystem', texts)
        self.assertEqual(self.label(), '. '.join(texts) + '. Value1=2, Value2=1, Value3=0')
        # Another example and other values: the name follows with the next frame.
        self.b.key('F1', key_code=112)
        self.js("Menus.chooseExample(0); Page.fields.Wert3.setValue(5); Page.paint()")
        self.assertTrue(self.label().startswith('Projekt WUERFELGEOMETRIK. Beispiel 5.4: Skalieren eines W\u00fcrfels. '),
                        self.label())
        self.assertTrue(self.label().endswith('Value1=1, Value2=1, Value3=5'), self.label())


if __name__ == '__main__':
    main()
