#!/usr/bin/python3
"""The page from the keyboard, in headless chromium: the menu bar as a menu
bar (F10, Alt alone, the arrows, Enter, Escape), Tab round the whole page
(the menu bar, the controls in their cycle, the listing, the note, the
restart) passing over what is not there, the ring that shows the keyboard's
place, a click into the picture that leaves the keyboard where it is, and
the pull-downs inside a narrow page.

    keyboard_test.py SITE_DIR SNAPSHOT_TOOL
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from browser import PageTestCase, main  # noqa: E402

KEYS = {'Tab': 9, 'Enter': 13, 'Alt': 18, 'Escape': 27, ' ': 32, 'End': 35, 'Home': 36, 'ArrowLeft': 37,
        'ArrowUp': 38, 'ArrowRight': 39, 'ArrowDown': 40, 'F10': 121, 'x': 88}
CODES = {' ': 'Space', 'Alt': 'AltLeft', 'x': 'KeyX'}
SHIFT, ALT = 8, 1
# The page's greys and white, which the ring must stand out from.
BACKGROUNDS = [(239, 239, 239), (255, 255, 255), (246, 246, 246), (207, 224, 245)]

ACTIVE = "(function(){var e=document.activeElement;return e.id || (e.name ? e.name + ':' + e.value : e.tagName);})()"


def luminance(rgb):
    def channel(c):
        c /= 255.0
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


class KeyboardTest(PageTestCase):
    def press(self, key, modifiers=0, text=None):
        self.b.key(key, code=CODES.get(key, key), modifiers=modifiers, key_code=KEYS[key],
                   text=text if text is not None else ('\r' if key == 'Enter' else ' ' if key == ' ' else None))

    def active(self):
        return self.js(ACTIVE)

    def tab_to(self, wanted, shift=False, limit=40):
        """Tab until `wanted` has the keyboard; the ids passed on the way."""
        path = []
        for _ in range(limit):
            self.press('Tab', SHIFT if shift else 0)
            path.append(self.active())
            if path[-1] == wanted:
                return path
        self.fail('Tab never reached %s: %s' % (wanted, path))

    def walk(self, steps, shift=False):
        seen = []
        for _ in range(steps):
            self.press('Tab', SHIFT if shift else 0)
            seen.append(self.active())
        return seen

    def mouse_events(self):
        """Counts the mouse's events the page saw from now on."""
        self.js("window.mouseEvents = 0; ['mousedown','mouseup','pointerdown','pointerup'].forEach(function (t) {"
                "document.addEventListener(t, function (e) { if (e.isTrusted) ++window.mouseEvents; }, true); })")

    def real_click(self, x, y):
        for kind in ('mousePressed', 'mouseReleased'):
            self.b.send('Input.dispatchMouseEvent', type=kind, x=x, y=y, button='left', clickCount=1)

    def example_id(self, number):
        return self.js("(function(){for (var i = 0; i < Page.core.example_count(); ++i)"
                       " if (Page.latin1(Page.core.example_number(i)) === %r) return Page.core.example_id(i);"
                       " return -1;})()" % number)

    # ------------------------------------------------------------ a walk with the keyboard alone

    def test_keyboard_alone_chooses_an_example_sets_a_value_and_copies_the_listing(self):
        self.open()
        self.mouse_events()
        self.js("window.copiedText = null; Page.copyText = function (t, then) { window.copiedText = t; then(true); }")
        # F10, then Right to the menu that holds 5.24.
        self.press('F10')
        self.assertEqual(self.active(), 'menu-0')
        for _ in range(8):
            if self.js("document.activeElement.textContent.indexOf('5.24') >= 0"):
                break
            self.press('ArrowRight')
        self.assertEqual(self.active(), 'menu-3')
        self.assertFalse(self.js("!!document.querySelector('.dropdown')"), 'walking the bar opens nothing')
        # Down opens it at its first item; Down again to 5.24, Enter chooses it.
        self.press('ArrowDown')
        self.assertEqual(self.js("document.activeElement.dataset.example"), '5.22')
        self.assertEqual(self.js("document.activeElement.getAttribute('role')"), 'menuitem')
        self.assertEqual(self.js("document.getElementById('menu-3').getAttribute('aria-expanded')"), 'true')
        self.press('ArrowDown')
        self.press('ArrowDown')
        self.assertEqual(self.js("document.activeElement.dataset.example"), '5.24')
        self.press('Enter')
        self.assertEqual(self.js('Page.core.current_example()'), self.example_id('5.24'))
        self.assertEqual(self.example_id('5.24'), 33)
        self.assertFalse(self.js("!!document.querySelector('.dropdown')"))
        # Tab to Wert2, three up, Tab away: the frame is drawn with 3.
        path = self.tab_to('Wert2-text')
        self.assertIn('RadioGroup1:0', path)
        for _ in range(3):
            self.press('ArrowUp')
        self.press('Tab')
        self.assertEqual(self.active(), 'Wert3-text')
        self.assertEqual(self.js('Page.fields.Wert2.input.value'), '3')
        self.js('Page.paint()')
        self.assertEqual(self.js('Page.core.current_example()'), 33)
        self.assertTrue(self.js("document.getElementById('picture').getAttribute('aria-label')"
                                ".endsWith('Value1=0, Value2=3, Value3=0')"))
        # The bar's tool button "Transformationen (F1)": F10, End, Left, Left, Enter.
        self.press('F10')
        self.press('End')
        self.assertEqual(self.active(), 'language-switch')
        self.press('ArrowLeft')
        self.assertEqual(self.active(), 'copy-address')
        self.press('ArrowLeft')
        self.assertEqual(self.active(), 'listing-button')
        self.press('Enter')
        self.assertFalse(self.js("document.getElementById('listing').hidden"))
        # Tab on to Kopieren (past the listing's list and its buttons), then Space.
        path = self.tab_to('copy-listing')
        self.assertIn('calls', path)
        self.assertNotIn('reset-changes', path, 'Zurücksetzen is off while nothing is changed')
        self.press(' ')
        heading = self.js('window.copiedText').split('\n')[0]
        self.assertEqual(heading, 'Transformationen \u2013 Beispiel 5.24')
        self.assertIn('\nValue1: 0, Value2: 3, Value3: 0\n', self.js('window.copiedText'))
        # Escape closes the listing; the keyboard goes back to where it was before it.
        self.press('Escape')
        self.assertTrue(self.js("document.getElementById('listing').hidden"))
        self.assertEqual(self.active(), 'Wert3-text')
        self.assertEqual(self.js('window.mouseEvents'), 0, 'no mouse at all')

    # ------------------------------------------------------------ the menu bar

    def test_alt_alone_and_f10_give_the_bar_the_keyboard_and_take_it_back(self):
        self.open()
        self.js("document.getElementById('Wert1-text').focus()")
        for key in ('F10', 'Alt'):
            self.press(key)
            self.assertEqual(self.active(), 'menu-0', key)
            self.assertEqual(self.js("document.getElementById('menu-0').tabIndex"), 0)
            self.press(key)
            self.assertEqual(self.active(), 'Wert1-text', key + ' again')
        # Alt with another key is no Alt alone.
        self.b.send('Input.dispatchKeyEvent', type='keyDown', key='Alt', code='AltLeft', windowsVirtualKeyCode=18,
                    modifiers=ALT)
        self.press('x', ALT, text='')
        self.b.send('Input.dispatchKeyEvent', type='keyUp', key='Alt', code='AltLeft', windowsVirtualKeyCode=18)
        self.assertEqual(self.active(), 'Wert1-text')

    def test_escape_closes_the_menu_then_gives_the_keyboard_back(self):
        self.open()
        self.js("Page.fields.Wert1.setValue(-5); document.getElementById('Wert1-text').focus()")
        self.press('F10')
        # Down opens the menu of 5.4 and 5.7: opening writes its start values.
        self.press('ArrowDown')
        self.assertEqual(self.js("document.activeElement.dataset.example"), '5.4')
        self.assertEqual(self.js('Page.fields.Wert1.input.value'), '1')
        self.press('ArrowUp')
        self.assertEqual(self.js("document.activeElement.dataset.example"), '5.7', 'Up goes round')
        self.press('Home')
        self.assertEqual(self.js("document.activeElement.dataset.example"), '5.4')
        # Right in an open menu opens the next one.
        self.press('ArrowRight')
        self.assertEqual(self.js("document.activeElement.dataset.example"), '5.10')
        self.assertEqual(self.js("document.querySelectorAll('.dropdown').length"), 1)
        self.press('Escape')
        self.assertEqual(self.active(), 'menu-1')
        self.assertFalse(self.js("!!document.querySelector('.dropdown')"))
        self.assertEqual(self.js('Page.core.current_example()'), 0, 'nothing chosen')
        self.press('Escape')
        self.assertEqual(self.active(), 'Wert1-text')
        # Escape in the bar leaves an open listing open.
        self.b.key('F1', code='F1', key_code=112)
        self.press('F10')
        self.press('Escape')
        self.assertFalse(self.js("document.getElementById('listing').hidden"))
        self.assertEqual(self.active(), 'Wert1-text')

    def test_bar_is_one_stop_at_the_entry_last_walked_to(self):
        self.open()
        self.press('F10')
        self.press('ArrowLeft')   # round the start to the last entry
        self.assertEqual(self.active(), 'language-switch')
        self.press('ArrowLeft')
        self.assertEqual(self.active(), 'copy-address')
        self.press('ArrowLeft')
        self.press('ArrowLeft')
        self.assertEqual(self.active(), 'Ende1')
        self.assertEqual(self.js("Array.from(document.querySelectorAll('#menubar [tabindex=\"0\"]')).map(e => e.id)"),
                         ['Ende1'])
        self.press('Tab')
        self.assertEqual(self.active(), 'RadioGroup1:0')
        self.press('Tab', SHIFT)
        self.assertEqual(self.active(), 'Ende1')
        # Tab in an open menu closes it and goes on.
        self.press('Home')
        self.press('ArrowDown')
        self.press('Tab')
        self.assertEqual(self.active(), 'RadioGroup1:0')
        self.assertFalse(self.js("!!document.querySelector('.dropdown')"))
        # Enter on "Ende" ends the program; then the restart and the bar are the stops.
        self.press('F10')
        self.press('End')
        for _ in range(3):
            self.press('ArrowLeft')
        self.assertEqual(self.active(), 'Ende1')
        self.press('Enter')
        self.assertFalse(self.js("document.getElementById('ended').hidden"))
        self.assertEqual(self.active(), 'restart')
        self.assertEqual(self.walk(4), ['Ende1', 'restart', 'Ende1', 'restart'])

    # ------------------------------------------------------------ Tab round the page

    def test_tab_from_the_last_stop_goes_on_to_the_rest_and_round(self):
        self.open('?beispiel=5.4', paused=False)
        self.b.key('F1', code='F1', key_code=112)
        self.js("Page.note('Ein Hinweis.')")
        self.js("document.getElementById('Wert3-text').focus()")
        ring = ['calls', 'matrices', 'pause', 'show-state', 'zoom-out', 'zoom-in', 'copy-listing', 'note-close', 'menu-0',
                'RadioGroup1:0']
        self.assertEqual(self.walk(len(ring)), ring)
        self.assertEqual(self.walk(len(ring), shift=True), list(reversed(ring))[1:] + ['Wert3-text'])
        # Paused, Schritt can be pressed and is a stop; Zurücksetzen is not while nothing is changed.
        self.js("document.getElementById('pause').focus()")
        self.press(' ')
        self.assertEqual(self.walk(2), ['step', 'show-state'])
        # The note closed from the keyboard: the stop is gone.
        self.js("document.getElementById('note-close').focus()")
        self.press('Enter')
        self.assertTrue(self.js("document.getElementById('note').hidden"))
        self.js("document.getElementById('copy-listing').focus()")
        self.assertEqual(self.walk(1), ['menu-0'])

    def test_tab_passes_over_what_is_not_there(self):
        cover = ("(function(){var r=document.getElementById('CheckBox2').getBoundingClientRect();"
                 "var d=document.createElement('div');d.style.cssText='position:fixed;z-index:99;background:#fff;"
                 "left:'+(r.left-4)+'px;top:'+(r.top-4)+'px;width:'+(r.width+8)+'px;height:'+(r.height+8)+'px';"
                 "document.body.appendChild(d);})()")
        radio2 = "document.querySelector('#RadioGroup2 input')"
        checkbox1 = "document.getElementById('CheckBox1')"
        cases = [
            # what, the change, from, where Tab went before it, where after it
            ('hidden', "document.getElementById('CheckBox2-box').hidden = true", checkbox1, 'CheckBox2', 'Wert1-text'),
            ('disabled', "document.getElementById('CheckBox2').disabled = true", checkbox1, 'CheckBox2', 'Wert1-text'),
            ('invisible', "document.getElementById('CheckBox2-box').style.visibility = 'hidden'", checkbox1,
             'CheckBox2', 'Wert1-text'),
            ('covered', cover, checkbox1, 'CheckBox2', 'Wert1-text'),
            ('not displayed', "document.getElementById('Panel1').style.display = 'none'", radio2, 'SpinEdit1-text',
             'Wert1-text'),
            ('inert', "document.getElementById('Panel2').inert = true", "document.getElementById('CheckBox2')",
             'Wert1-text', 'menu-0'),
        ]
        for what, change, start, before, after in cases:
            with self.subTest(what):
                self.open()
                self.js(start + '.focus()')
                self.assertEqual(self.walk(1), [before])
                self.js(start + '.focus()')
                self.js(change)
                self.assertEqual(self.walk(1), [after])
                self.assertEqual(self.walk(1, shift=True), [self.js("(function(){var e=%s;return e.id || e.name + ':' + e.value;})()" % start)])

    def test_the_keyboards_place_shows(self):
        self.open()
        places = [('Tab', 'menu-0'), ('Tab', 'RadioGroup1:0'), ('Tab', 'RadioGroup2:0'), ('Tab', 'SpinEdit1-text'),
                  ('Tab', 'CheckBox1'), ('F10', 'menu-0'), ('ArrowDown', 'BUTTON'), ('Escape', 'menu-0'),
                  ('End', 'language-switch')]
        for key, where in places:
            self.press(key)
            self.assertEqual(self.active(), where)
            ring = self.js("(function(){var e=document.activeElement, s=getComputedStyle(e);"
                           "return [e.matches(':focus-visible'), s.outlineStyle, parseFloat(s.outlineWidth),"
                           " s.outlineColor];})()")
            self.assertTrue(ring[0], where)
            self.assertNotEqual(ring[1], 'none', where)
            self.assertGreaterEqual(ring[2], 2, where)
            color = tuple(int(c) for c in re.findall(r'\d+', ring[3])[:3])
            for background in BACKGROUNDS:
                self.assertGreaterEqual(contrast(color, background), 3, (where, color, background))

    # ------------------------------------------------------------ the picture takes no keyboard

    def test_click_into_the_picture_leaves_the_field_its_keyboard(self):
        self.open()
        self.b.click('#Wert1-text')
        self.b.key('a', code='KeyA', modifiers=2, key_code=65)
        self.b.type_text('-60')
        # A place of the picture with no control over it.
        point = self.js("(function(){var c=document.getElementById('picture').getBoundingClientRect();"
                        "for (var y = c.top + 40; y < c.bottom; y += 20) for (var x = c.left + 40; x < c.right; x += 20)"
                        " if (document.elementFromPoint(x, y) === document.getElementById('picture')) return [x, y];"
                        " return null;})()")
        self.assertIsNotNone(point)
        self.real_click(*point)
        self.assertEqual(self.active(), 'Wert1-text')
        self.assertEqual(self.js('Page.fields.Wert1.input.value'), '-60')
        # A radio item takes the keyboard: the field's value is corrected to its range.
        self.b.click('#RadioGroup1 label:nth-of-type(2)')
        self.assertEqual(self.active(), 'RadioGroup1:1')
        self.assertEqual(self.js('Page.fields.Wert1.input.value'), '-20')

    # ------------------------------------------------------------ the pull-downs in a narrow page

    def test_pull_downs_stay_inside_the_page(self):
        try:
            self.b.send('Emulation.setDeviceMetricsOverride', width=390, height=844, deviceScaleFactor=1, mobile=True)
            self.open()
            self.press('F10')
            last = self.js("document.querySelectorAll('#menubar [data-menu]').length") - 1
            for _ in range(last):
                self.press('ArrowRight')
            self.assertEqual(self.active(), 'menu-%d' % last)
            self.press('ArrowDown')
            box = self.js("(function(){var r=document.querySelector('.dropdown').getBoundingClientRect();"
                          "return [r.left, r.right, document.documentElement.clientWidth];})()")
            self.assertGreaterEqual(box[0], 0)
            self.assertLessEqual(box[1], box[2])
            self.assertEqual(box[2], 390)
        finally:
            self.b.viewport(self.width, self.height)
        # In a wide page the pull-down stands below its entry.
        self.open()
        self.b.click('#menu-3')
        self.assertEqual(self.js("document.querySelector('.dropdown').offsetLeft"),
                         self.js("document.getElementById('menu-3').offsetLeft"))

    def test_on_a_phone_the_keyboard_reaches_extras_and_the_folded_controls(self):
        try:
            self.b.send('Emulation.setDeviceMetricsOverride', width=390, height=844, deviceScaleFactor=1, mobile=True)
            self.open()
            self.assertTrue(self.js("document.body.classList.contains('folded')"), 'the controls fold on a phone')
            # The walk along the bar passes over the hidden tool buttons and reaches "Extras".
            self.press('F10')
            seen = []
            for _ in range(12):
                self.press('ArrowRight')
                seen.append(self.active())
            self.assertIn('tools-button', seen)
            self.assertNotIn('listing-button', seen)
            while self.active() != 'tools-button':
                self.press('ArrowRight')
            self.press('ArrowDown')
            self.assertEqual(self.js("document.activeElement.dataset.tool"), 'listing-button')
            self.press('Enter')
            self.assertTrue(self.js('Listing.isOpen()'), 'Transformationen (F1) from "Extras" by keyboard')
            self.press('Escape')
            self.assertFalse(self.js('Listing.isOpen()'))
            # Tab goes from the bar to the fold's button, which opens the folded controls.
            self.js("document.activeElement && document.activeElement.blur()")
            self.press('Tab')
            self.assertEqual(self.active(), 'tools-button', 'the bar is one stop, at the entry last walked to')
            self.press('Tab')
            self.assertEqual(self.active(), 'fold-button')
            self.press('Enter')
            self.press('Tab')
            self.assertEqual(self.active(), 'RadioGroup1:0', 'the first of the folded controls')
        finally:
            self.b.viewport(self.width, self.height)


if __name__ == '__main__':
    main()
