#!/usr/bin/python3
"""The page's menus and controls are the program's: the menu bar's menus,
their items, their order and numbers are the table of the examples as the
snapshot tool lists it (--list-examples), every number it lists opens by the
page's address, the panels and controls stand where the window's layout puts
them for the page's size (numbers worked out by hand), and the fields take
and refuse keys as the window's do.

    controls_test.py SITE_DIR SNAPSHOT_TOOL
"""
import collections
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from browser import PageTestCase, main  # noqa: E402
from examples import example_list  # noqa: E402


class ControlsTest(PageTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.table = example_list(cls.snapshot)

    # ------------------------------------------------------------ the menus are the table

    def test_menus_are_the_listed_examples(self):
        menus = collections.OrderedDict()
        for e in self.table:
            menus.setdefault(e.menu, (e.menu_title, []))[1].append(e)
        self.assertEqual(list(menus), list(range(len(menus))), 'the list names the menus in order')
        self.open()
        buttons = self.js("Array.from(document.querySelectorAll('#menubar button[data-menu]'))"
                          ".map(b => [Number(b.dataset.menu), b.textContent])")
        self.assertEqual(buttons, [[m, title] for m, (title, _) in menus.items()])
        for m, (_, examples) in menus.items():
            self.b.click('#menubar button[data-menu="%d"]' % m)
            items = self.js("Array.from(document.querySelectorAll('.dropdown button'))"
                            ".map(b => [b.dataset.example, b.textContent])")
            self.assertEqual(items, [[e.number, e.text] for e in examples], 'menu %d' % m)
            self.b.key('Escape', key_code=27)
        # After the example menus: an empty entry, then "Ende".
        self.assertEqual(self.js("(function(){var b=document.querySelector('#menubar button[data-menu=\"%d\"]');"
                                 "return [b.nextElementSibling.className, b.nextElementSibling.textContent,"
                                 "b.nextElementSibling.nextElementSibling.textContent];})()" % (len(menus) - 1)),
                         ['top empty', '', 'Ende'])

    def test_every_listed_item_chooses_its_example(self):
        self.open()
        for e in self.table:
            self.b.click('#menubar button[data-menu="%d"]' % e.menu)
            self.b.click('.dropdown button[data-example="%s"]' % e.number)
            self.assertEqual(self.js('Page.core.current_example()'), e.id, e.number)

    def test_choosing_without_the_menu_writes_its_start_values_first(self):
        # Menus.chooseExample (for the address): the item's menu's start
        # values to the three value fields, the speed kept, then the item.
        self.open()
        for i, e in enumerate(self.table):
            self.js("['SpinEdit1','Wert1','Wert2','Wert3'].forEach(function(f){Page.fields[f].setValue(4);})")
            self.js('Menus.chooseExample(%d)' % i)
            self.assertEqual(self.js('Page.core.current_example()'), e.id, e.number)
            start = '1' if e.menu == 0 else '0'  # the first menu writes ones, the others zeros
            self.assertEqual([self.js("Page.fields.%s.input.value" % f) for f in ('SpinEdit1', 'Wert1', 'Wert2', 'Wert3')],
                             ['4', start, start, start], e.number)

    def test_every_listed_number_opens_by_the_address(self):
        for e in self.table:
            self.open('?beispiel=' + e.number)
            self.assertEqual(self.js('Page.core.current_example()'), e.id, e.number)
            self.assertTrue(self.js("document.getElementById('note').hidden"), e.number)
            self.assertIn('beispiel=' + e.number + '&', self.js('Page.address()'))

    # ------------------------------------------------------------ places and captions

    def offsets(self, selector):
        return self.js("(function(){var e=document.querySelector(%r);"
                       "return [e.offsetLeft, e.offsetTop, e.offsetWidth, e.offsetHeight];})()" % selector)

    def test_panels_and_controls_at_their_places(self):
        # The page is 1280 x 800: from the bottom up on the left the
        # projection group 70 above the bottom, 10 between the panels; the
        # value panel 25 from the right edge.
        self.open()
        expected = {
            '#RadioGroup2': [25, 800 - 70 - 57, 201, 57],
            '#RadioGroup1': [25, 800 - 70 - 57 - 10 - 105, 201, 105],
            '#Panel1': [25, 800 - 70 - 57 - 10 - 105 - 10 - 89, 201, 89],
            '#Panel2': [1280 - 25 - 193, 800 - 70 - 145, 193, 145],
            '#CheckBox1-box': [8, 8, 185, 17],
            '#SpinEdit1': [8, 31, 65, 26],
            '#CheckBox2-box': [8, 64, 169, 17],
            '#Panel': [16, 16, 169, 25],
            '#Wert1': [120, 48, 65, 26],
            '#Wert2': [120, 80, 65, 26],
            '#Wert3': [120, 112, 65, 26],
        }
        for selector, place in expected.items():
            self.assertEqual(self.offsets(selector), place, selector)
        for selector, left, top in (('#Label1', 80, 33), ('#Label2', 16, 48), ('#Label4', 16, 112)):
            self.assertEqual(self.offsets(selector)[:2], [left, top], selector)
        # The motion group's five rows share 105 - 21 pixels: 16 each from 19.
        rows = self.js("Array.from(document.querySelectorAll('#RadioGroup1 label'))"
                       ".map(l => [l.offsetTop, l.offsetHeight])")
        self.assertEqual(rows, [[19 + 16 * i, 16] for i in range(5)])

    def test_captions(self):
        self.open()
        text = "document.getElementById(%r).textContent"
        self.assertEqual(self.js(text % 'RadioGroup1-caption'), 'Bewegungen')
        self.assertEqual(self.js(text % 'RadioGroup2-caption'), 'Projektionsart')
        self.assertEqual(self.js("Array.from(document.querySelectorAll('#RadioGroup1 label')).map(l => l.textContent)"),
                         ['keine Bewegung', 'Bewegung, x-Achse', 'Bewegung, y-Achse', 'Bewegung, z-Achse',
                          'Bewegung, alle Achsen'])
        self.assertEqual(self.js("Array.from(document.querySelectorAll('#RadioGroup2 label')).map(l => l.textContent)"),
                         ['Perspektivprojektion', 'Parallelprojektion'])
        self.assertEqual(self.js(text % 'CheckBox1-box'), 'Koordinatenachsen ein / aus')
        self.assertEqual(self.js(text % 'CheckBox2-box'), 'Bewegung aus / ein')
        self.assertEqual(self.js(text % 'Label1'), 'Geschwindigkeit')
        self.assertEqual([self.js(text % n).strip() for n in ('Label2', 'Label3', 'Label4')],
                         ['Value1=', 'Value2=', 'Value3='])
        self.assertEqual(self.js(text % 'Panel'), 'Panel')
        # The start: the axes off, the motion on, the speed 1, the values 0.
        self.assertFalse(self.js("document.getElementById('CheckBox1').checked"))
        self.assertTrue(self.js("document.getElementById('CheckBox2').checked"))
        self.assertEqual([self.js("Page.fields.%s.input.value" % f) for f in ('SpinEdit1', 'Wert1', 'Wert2', 'Wert3')],
                         ['1', '0', '0', '0'])

    # ------------------------------------------------------------ keys

    def test_keys_a_field_takes(self):
        self.open()
        self.b.click('#Wert2-text')
        for key, code, text in (('-', 'Minus', '-'), ('4', 'Digit4', '4'), (' ', 'Space', ' '), ('q', 'KeyQ', 'q'),
                                ('+', 'Equal', '+'), ('ü', 'BracketLeft', 'ü')):
            self.b.key(key, code=code, text=text)
        self.assertEqual(self.js("Page.fields.Wert2.input.value"), '0-4+')
        # Ctrl with a letter types nothing; select all and delete empty it.
        self.b.key('q', code='KeyQ', modifiers=2, key_code=81)
        self.b.key('a', code='KeyA', modifiers=2, key_code=65)
        self.b.key('Backspace', key_code=8)
        self.assertEqual(self.js("Page.fields.Wert2.input.value"), '')

    def test_leaving_for_the_menu_keeps_the_value(self):
        self.open()
        self.b.click('#Wert1-text')
        self.b.key('a', code='KeyA', modifiers=2, key_code=65)
        self.b.type_text('50')
        # Clicking the picture leaves it as it is; another field corrects it.
        self.b.click('#picture')
        self.assertEqual(self.js("Page.fields.Wert1.input.value"), '50')
        self.b.click('#Wert1-text')
        self.b.click('#Wert3-text')
        self.assertEqual(self.js("Page.fields.Wert1.input.value"), '6')


if __name__ == '__main__':
    main()
