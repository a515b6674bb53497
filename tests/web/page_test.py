#!/usr/bin/python3
"""The page as a user works it, in headless chromium: the menu, a value field
typed into and left, the radio items, the check boxes, the Tab cycle, F1 and
the listing (line for line the snapshot tool's --explain), addresses with
parameters (good and bad) and changes, the address following the state,
the copied address, the end; and that the page logs no console error
meanwhile.

    page_test.py SITE_DIR SNAPSHOT_TOOL
"""
import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from browser import PageTestCase, main  # noqa: E402
from picture import difference  # noqa: E402

PALE_YELLOW = (255, 255, 230)
TAB, F1 = ('Tab', 9), ('F1', 112)


class PageTest(PageTestCase):
    def press(self, key, shift=False, ctrl=False):
        name, code = key
        self.b.key(name, code=name, modifiers=(8 if shift else 0) | (2 if ctrl else 0), key_code=code)

    def field(self, name):
        return self.js("Page.fields.%s.input.value" % name)

    def example_id(self):
        return self.js('Page.core.current_example()')

    # ------------------------------------------------------------ menu

    def test_menu_resets_the_values_and_chooses_the_example(self):
        self.open()
        self.js("Page.fields.Wert1.setValue(5); Page.fields.Wert2.setValue(7)")
        corner = self.b.pixels().getpixel((2, 2))
        self.assertEqual(corner, PALE_YELLOW)
        self.b.click('#menubar button[data-menu="3"]')  # "Beispiele 5.22 - 5.24  ||"
        self.assertEqual(self.js("document.querySelector('#menubar button[data-menu=\"3\"]').textContent"),
                         'Beispiele 5.22 - 5.24  ||')
        # Opening the menu alone writes the start values.
        self.assertEqual((self.field('Wert1'), self.field('Wert2'), self.field('Wert3')), ('0', '0', '0'))
        items = self.js("Array.from(document.querySelectorAll('.dropdown button')).map(b => b.textContent)")
        self.assertEqual(items, ['Beispiel 5.22 (Schwingender und rotierender W\u00fcrfel)',
                                 'Beispiel 5.23 (Sonnensystem)', 'Beispiel 5.24 (Einfacher Roboter)'])
        self.b.click('.dropdown button[data-example="5.23"]')
        self.assertEqual(self.example_id(), 32)
        # The solar system clears to its dark blue.
        self.assertEqual(self.b.pixels().getpixel((2, 2)), (0, 0, 102))

    def test_menu_of_5_4_writes_ones(self):
        self.open()
        self.b.click('#menubar button[data-menu="0"]')
        self.assertEqual((self.field('Wert1'), self.field('Wert2'), self.field('Wert3')), ('1', '1', '1'))
        self.press(('Escape', 27))
        self.assertFalse(self.js("!!document.querySelector('.dropdown')"))
        self.assertEqual(self.example_id(), 0)

    # ------------------------------------------------------------ value fields

    def type_into(self, name, text):
        self.b.click('#%s-text' % name)
        self.b.key('a', code='KeyA', modifiers=2, key_code=65)  # select all
        self.b.type_text(text)

    def scale_call(self):
        self.js('Page.core.record(1); Page.paint(); Page.core.record(0)')
        listing = self.js('Module.UTF8ToString(Page.core.listing())')
        return re.search(r'glScalef\([^)]*\)', listing).group(0)

    def test_value_field_filters_keys_and_is_clamped_when_left(self):
        self.open('?beispiel=5.4')
        self.type_into('Wert1', '9')
        self.b.key('x', code='KeyX', text='x', key_code=88)       # refused
        self.b.key('Enter', code='Enter', text='\r', key_code=13)  # refused
        self.assertEqual(self.field('Wert1'), '9')
        # The frames use 9 while the field keeps the keyboard (5.4 scales by 1 + Value1 / 10) ...
        self.assertEqual(self.scale_call(), 'glScalef(1.90, 1.10, 1.10)')
        # ... and the field shows 6 once Tab takes the keyboard to Wert2.
        self.press(TAB)
        self.assertEqual(self.js('document.activeElement.id'), 'Wert2-text')
        self.assertEqual(self.field('Wert1'), '6')
        self.assertEqual(self.scale_call(), 'glScalef(1.60, 1.10, 1.10)')

    def test_value_field_kept_when_a_button_of_the_page_is_clicked(self):
        self.open()
        self.type_into('Wert1', '-30')
        self.b.click('#copy-address')
        self.assertEqual(self.field('Wert1'), '-30')

    def test_lone_sign_reads_as_the_minimum(self):
        self.open()
        self.type_into('SpinEdit1', '-')
        self.assertEqual(self.js('Page.fields.SpinEdit1.value()'), 0)
        self.type_into('Wert1', '-')
        self.assertEqual(self.js('Page.fields.Wert1.value()'), -20)

    def test_arrow_keys_and_buttons_step(self):
        self.open()
        self.b.click('#Wert3-text')
        self.press(('ArrowUp', 38))
        self.press(('ArrowUp', 38))
        self.assertEqual(self.field('Wert3'), '2')
        self.b.click('#Wert1 .buttons button:first-child')
        self.assertEqual(self.field('Wert1'), '1')
        for _ in range(10):
            self.b.click('#Wert1 .buttons button:first-child')
        self.assertEqual(self.field('Wert1'), '6')  # the range ends at 6

    # ------------------------------------------------------------ radio items and check boxes

    def test_radio_items(self):
        self.open()
        self.assertEqual(self.js('Page.core.perspective()'), 1)
        self.b.click('#RadioGroup2 label:nth-of-type(2)')  # "Parallelprojektion"
        self.assertEqual(self.js('Page.core.perspective()'), 0)
        # The arrow keys choose within the group.
        self.press(('ArrowUp', 38))
        self.assertEqual(self.js('Page.core.perspective()'), 1)

    def red_pixels(self):
        image = self.b.pixels()
        return sum(1 for p in image.getdata() if p == (255, 0, 0))

    def test_axes_check_box_shows_the_axes(self):
        self.open()
        self.assertEqual(self.red_pixels(), 0)
        self.b.click('#CheckBox1-box')
        self.assertTrue(self.js("document.getElementById('CheckBox1').checked"))
        self.assertGreater(self.red_pixels(), 50)
        self.b.click('#CheckBox1-box')
        self.assertFalse(self.js("document.getElementById('CheckBox1').checked"))
        self.assertEqual(self.red_pixels(), 0)

    def test_motion_check_box(self):
        self.open()
        self.assertEqual(self.js('Page.core.motion_enabled()'), 1)
        self.b.click('#CheckBox2-box')
        self.assertEqual(self.js('Page.core.motion_enabled()'), 0)

    def test_tab_walks_the_controls_in_a_cycle(self):
        # The controls in their cycle; between the last and the first the
        # page's menu bar, its one stop (the listing closed, no note).
        self.open()
        self.b.click('#RadioGroup1 label:nth-of-type(3)')  # "Bewegung, y-Achse"
        seen = []
        for _ in range(10):
            self.press(TAB)
            seen.append(self.js("document.activeElement.id || document.activeElement.name + ':' + "
                                "document.activeElement.value"))
        self.assertEqual(seen, ['RadioGroup2:0', 'SpinEdit1-text', 'CheckBox1', 'CheckBox2', 'Wert1-text',
                                'Wert2-text', 'Wert3-text', 'menu-0', 'RadioGroup1:2', 'RadioGroup2:0'])
        self.press(TAB, shift=True)
        self.press(TAB, shift=True)
        self.assertEqual(self.js('document.activeElement.id'), 'menu-0')
        self.press(TAB, shift=True)
        self.assertEqual(self.js('document.activeElement.id'), 'Wert3-text')

    # ------------------------------------------------------------ clock and listing

    def rotation_angle(self):
        listing = self.js('Module.UTF8ToString(Page.core.listing())')
        m = re.search(r'glRotatef\((-?\d+\.\d+), 0\.00, 1\.00, 0\.00\)', listing)
        self.assertIsNotNone(m, listing)
        return float(m.group(1))

    def test_clock_turns_the_example(self):
        self.open('?beispiel=5.4&achse=y', paused=False)
        self.press(F1)
        first = self.rotation_angle()
        time.sleep(0.6)
        self.assertGreater(self.rotation_angle(), first)
        self.press(F1)

    def test_f1_listing_pause_and_step(self):
        self.open('?beispiel=5.22&achse=y', paused=False)
        self.press(F1)
        self.assertFalse(self.js("document.getElementById('listing').hidden"))
        lines = self.js("Array.from(document.querySelectorAll('#calls li')).map(l => l.textContent)")
        # Each line numbered with its place, the calls after the numbers.
        self.assertEqual([int(l.split()[0]) for l in lines], list(range(1, len(lines) + 1)))
        calls = [re.sub(r'^ *\d+  ', '', l) for l in lines]
        self.assertEqual(calls[:3], ['glClearColor(1.00, 1.00, 0.90, 1.00)',
                                     'glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT)', 'glViewport(0, 0, 1280, 775)'])
        self.assertIn('gluLookAt(10.00, 10.00, 30.00, 0.00, 0.00, 0.00, 0.00, 1.00, 0.00)', calls)
        self.assertIn('PrintText("Projekt WUERFELGEOMETRIK", -7.00, 10.00)  \u2014 Text', calls)
        self.assertIn('    DrawColorCube(2.00)  \u2014 Farbw\u00fcrfel', calls)
        # The state calls muted, and hidden with "Zustand zeigen" off; the
        # others keep their numbers.
        state = self.js("Array.from(document.querySelectorAll('#calls li')).map(l => l.classList.contains('state'))")
        self.assertEqual(state[:3], [True, True, False])
        self.assertIn('glDisable(GL_LIGHTING)', [c for c, s in zip(calls, state) if s])
        self.b.click('#show-state')
        shown = self.js("Array.from(document.querySelectorAll('#calls li')).map(l => l.offsetParent !== null)")
        self.assertEqual(shown, [not s for s in state])
        self.b.click('#show-state')
        self.assertTrue(self.js("document.querySelector('#calls li').offsetParent !== null"))
        # A chosen line shows its matrices: the camera's at the gluLookAt line.
        row = calls.index('gluLookAt(10.00, 10.00, 30.00, 0.00, 0.00, 0.00, 0.00, 1.00, 0.00)')
        self.b.click('#calls li:nth-child(%d)' % (row + 1))
        self.assertIn('In Kraft bei Zeile %d' % (row + 1), self.js("document.getElementById('matrix-caption').textContent"))
        cells = self.js("Array.from(document.querySelectorAll('#modelview td')).map(c => c.textContent)")
        # gluLookAt(10, 10, 30, ...): the side axis (3, 0, -1) / sqrt(10) is the first row.
        self.assertEqual(cells[0:3], ['0.949', '0.000', '-0.316'])
        self.assertEqual(cells[12:16], ['0.000', '0.000', '0.000', '1.000'])
        # Anhalten stops the clock; Schritt makes exactly one tick.
        self.b.click('#pause')
        self.assertEqual(self.js("document.getElementById('pause').textContent"), 'Weiter')
        angle = self.rotation_angle()
        time.sleep(0.4)
        self.assertEqual(self.rotation_angle(), angle)
        self.b.click('#step')
        self.assertEqual(self.rotation_angle(), angle + 1)
        # F1 closes it, and the clock runs again.
        self.press(F1)
        self.assertTrue(self.js("document.getElementById('listing').hidden"))
        self.assertEqual(self.js('Page.core.paused()'), 0)

    def test_listing_is_the_desktop_listing(self):
        # The same frame as the snapshot tool's: its lines, line for line; the
        # tool's plain text marks the state lines, which the page mutes.
        for example, query, args in (
                ('5.24', '?beispiel=5.24&achse=y&werte=1,2,0', ['--motion', 'y', '--values', '1,2,0']),
                ('5.23', '?beispiel=5.23&achse=all&werte=2,20,0&tempo=3'.replace('all', 'alle'),
                 ['--motion', 'all', '--values', '2,20,0', '--speed', '3']),
                ('5.20', '?beispiel=5.20&achsen=1', ['--axes'])):
            with tempfile.TemporaryDirectory() as d:
                explain = os.path.join(d, 'calls.txt')
                subprocess.run([self.snapshot, example, '--ticks', '13', '--size', '1280x775', '--out',
                                os.path.join(d, 'p.png'), '--explain', explain] + args, check=True)
                # The listing part of the text: between the heading and the
                # details of the line, each set off by an empty line.
                with open(explain, encoding='utf-8') as f:
                    desktop = f.read().split('\n\n')[1].splitlines()
            self.open(query)
            self.js('for (var i = 0; i < 13; ++i) { Page.core.single_step(); Page.paint(); }')
            self.press(F1)
            lines = self.js("Array.from(document.querySelectorAll('#calls li'))"
                            ".map(l => l.textContent + (l.classList.contains('state') ? '  \u2014 Zustand' : ''))")
            self.press(F1)
            self.assertEqual(lines, desktop, example)

    def test_f1_in_a_value_field_types_nothing(self):
        self.open()
        self.b.click('#Wert2-text')
        self.press(F1)
        self.assertFalse(self.js("document.getElementById('listing').hidden"))
        self.assertEqual(self.field('Wert2'), '0')
        self.press(F1)

    # ------------------------------------------------------------ addresses

    def test_address_opens_a_state(self):
        self.open('?beispiel=5.24&werte=0,1,0&achsen=1&projektion=parallel&achse=z&tempo=-2&bewegung=aus')
        self.assertEqual(self.example_id(), 33)
        self.assertEqual((self.field('Wert1'), self.field('Wert2'), self.field('Wert3')), ('0', '1', '0'))
        self.assertTrue(self.js("document.getElementById('CheckBox1').checked"))
        self.assertFalse(self.js("document.getElementById('CheckBox2').checked"))
        self.assertEqual(self.js('Page.core.perspective()'), 0)
        self.assertTrue(self.js("document.querySelectorAll('#RadioGroup1 input')[3].checked"))
        self.assertEqual(self.field('SpinEdit1'), '-2')
        self.assertTrue(self.js("document.getElementById('note').hidden"))
        # The address of the state shown opens the same state.
        address = self.js('Page.address()')
        self.b.open(address, start_paused=True)
        self.assertEqual(self.js('Page.address()'), address)
        self.assertEqual(self.example_id(), 33)

    def test_bad_parameters_leave_a_note_and_a_picture(self):
        self.open('?beispiel=9.9&werte=1,x,3&farbe=rot&achsen=ja&tempo=5')
        note = self.js("document.getElementById('note').hidden ? '' : document.getElementById('note-text').textContent")
        for part in ('beispiel=9.9', 'werte=1,x,3', 'farbe=rot', 'achsen=ja'):
            self.assertIn(part, note)
        self.assertNotIn('tempo', note)
        self.assertEqual(self.field('SpinEdit1'), '5')
        image = self.b.pixels()
        self.assertEqual(image.getpixel((2, 2)), PALE_YELLOW)
        self.assertGreater(sum(1 for p in image.getdata() if p == (0, 0, 0)), 100)  # the black title

    def test_address_follows_the_state_in_place(self):
        self.open('?beispiel=5.4', paused=False)
        length = self.js('history.length')
        self.b.wait_for("location.search.indexOf('?beispiel=5.4&werte=1,1,1&achse=keine&') === 0")
        self.b.click('#menubar button[data-menu="3"]')
        self.b.click('.dropdown button[data-example="5.23"]')
        self.b.wait_for("location.search.indexOf('?beispiel=5.23&werte=0,0,0&') === 0")
        self.type_into('Wert1', '2')
        self.b.wait_for("location.search.indexOf('&werte=2,0,0&') > 0")
        self.b.click('#RadioGroup2 label:nth-of-type(2)')  # "Parallelprojektion"
        self.b.click('#CheckBox1-box')
        self.b.click('#RadioGroup1 label:nth-of-type(3)')  # "Bewegung, y-Achse"
        self.b.wait_for("location.search === '?beispiel=5.23&werte=2,0,0&achse=y&projektion=parallel&achsen=1"
                        "&bewegung=ein&tempo=1'")
        # Replaced in place: Back leaves no trail of the steps.
        self.assertEqual(self.js('history.length'), length)
        # A reload shows the same state.
        self.js('window.beforeReload = true; location.reload()')
        self.b.wait_for("window.beforeReload === undefined && typeof Page !== 'undefined' && Page.ready === true")
        self.assertEqual(self.example_id(), 32)
        self.assertEqual((self.field('Wert1'), self.field('Wert2'), self.field('Wert3')), ('2', '0', '0'))
        self.assertEqual(self.js('Page.core.perspective()'), 0)
        self.assertTrue(self.js("document.getElementById('CheckBox1').checked"))
        self.assertTrue(self.js("document.querySelectorAll('#RadioGroup1 input')[2].checked"))
        self.assertTrue(self.js("document.getElementById('note').hidden"))

    def test_copied_address_opens_the_picture_shown(self):
        # Value1 typed beyond its range: the frames use it while the field
        # keeps the keyboard, and so does the address.
        self.open('?beispiel=5.4')
        self.type_into('Wert1', '-40')
        self.assertEqual(self.scale_call(), 'glScalef(-3.00, 1.10, 1.10)')
        shown = self.b.pixels()
        self.b.click('#copy-address')
        self.b.wait_for("document.getElementById('note-text').textContent.indexOf('Adresse') === 0")
        address = self.js("document.getElementById('note-text').textContent").split(': ', 1)[1]
        self.assertIn('werte=-40,1,1', address)
        self.b.open(address, start_paused=True)
        self.assertEqual(self.field('Wert1'), '-40')
        self.assertEqual(difference(shown, self.b.pixels())[0], 0)
        # Held to the field's range it would be another picture.
        self.open('?beispiel=5.4&werte=-20,1,1')
        self.assertGreater(difference(shown, self.b.pixels())[0], 1000)

    def test_changes_of_an_address_apply_and_a_bad_one_is_named(self):
        # 5.4's line 20 is glScalef, 21 DrawColorCube: the refusals in the
        # snapshot tool's words and the page's, for the same reason.
        bad = (('aendern', '--change', '20:3,1.1', 'line 20: glScalef() takes 3 arguments, not 2',
                '3 Zahlen erwartet, nicht 2'),
               ('aus', '--drop', '99', 'line 99 does not exist', 'Zeile 99 gibt es nicht'),
               ('tauschen', '--swap', '21', 'line 21: DrawColorCube() cannot be moved',
                'Zeile 21: DrawColorCube() – nicht verschiebbar'))
        with tempfile.TemporaryDirectory() as d:
            for _, option, value, english, _ in bad:
                tool = subprocess.run([self.snapshot, '5.4', '--out', os.path.join(d, 'p.png'), option, value],
                                      capture_output=True, text=True)
                self.assertEqual(tool.returncode, 2)
                self.assertIn(english, tool.stderr)
        words = ['%s=%s' % (w, v) for w, _, v, _, _ in bad]
        self.open('?beispiel=5.4&' + '&'.join([words[0], 'aendern=20:2,1,1', words[1], 'aus=x', 'tauschen=19',
                                                 words[2]]))
        note = self.js("document.getElementById('note-text').textContent")
        self.assertIn('Nicht verstanden und \u00fcbergangen: aus=x.', note)
        self.assertIn('Nicht angewandt', note)
        for word, (_, _, _, _, german) in zip(words, bad):
            self.assertIn('%s \u2013 %s' % (word, german), note)
        # The rest applies, in its order: the scale changed, then moved above the rotation.
        self.js('Page.core.record(1); Page.paint(); Page.core.record(0)')
        calls = self.js('Module.UTF8ToString(Page.core.listing())').splitlines()
        self.assertRegex(calls[18], r'^19  glScalef\(2\.00, 1\.00, 1\.00\)')
        self.assertRegex(calls[19], r'^20  glRotatef\(')
        # The address carries the changes in force, and nothing of the others.
        self.assertTrue(self.js("location.search").endswith('&aendern=20:2,1,1&tauschen=19'))

    def test_copy_address_button(self):
        self.open('?beispiel=5.10')
        self.b.click('#copy-address')
        time.sleep(0.3)
        note = self.js("document.getElementById('note-text').textContent")
        self.assertIn('beispiel=5.10', note)
        self.assertIn(self.server.url('index.html'), note)

    # ------------------------------------------------------------ the end

    def test_ende_stops_and_offers_a_restart(self):
        self.open('?beispiel=5.22&achse=y', paused=False)
        self.b.click('#Ende1')
        self.assertFalse(self.js("document.getElementById('ended').hidden"))
        self.assertTrue(self.js('Page.isEnded()'))
        self.assertTrue(self.js("document.getElementById('Wert1-text').disabled"))
        # The clock stands: no frame is drawn any more.
        self.js('window.framesAfterEnd = 0; Page.onFrame.push(function () { ++window.framesAfterEnd; })')
        time.sleep(0.5)
        self.press(F1)
        self.b.click('#listing-button')
        self.assertEqual(self.js('window.framesAfterEnd'), 0)
        self.assertTrue(self.js("document.getElementById('listing').hidden"))
        # The page before the reload is marked, so that its own Page.ready
        # is not taken for the new page's.
        self.js('window.wgBeforeRestart = true')
        self.b.click('#restart')
        self.b.wait_for("window.wgBeforeRestart === undefined && typeof Page !== 'undefined' && Page.ready === true")
        self.assertFalse(self.js('Page.isEnded()'))
        self.assertEqual(self.example_id(), 31)


if __name__ == '__main__':
    main()
