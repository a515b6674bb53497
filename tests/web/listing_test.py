#!/usr/bin/python3
"""The page's listing as the desktop window Transformationen, in headless
chromium: "Ausprobieren" with the window's gestures (a table of edits,
each checked by the listing's lines and marks and by the picture against
the snapshot tool's with the same --change / --drop / --swap), the reasons
of refused edits, Kopieren byte for byte the tool's --explain, Escape, the
Pause key and the page's title, frames drawn while the clock stands, the
listing's zoom, its place beside the controls at three page sizes, and its
width kept across a reload.

    listing_test.py SITE_DIR SNAPSHOT_TOOL
"""
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from browser import PageTestCase, main  # noqa: E402
from picture import difference, snapshot  # noqa: E402

LIMIT = 0.1  # percent of the pixels that may differ from the snapshot tool's picture
ALT, CTRL = 1, 2
KEYS = {'F1': 112, 'Escape': 27, 'Enter': 13, 'Delete': 46, 'ArrowUp': 38, 'ArrowDown': 40, 'Pause': 19, 'Tab': 9}
CAPTION = 'Projekt WUERFELGEOMETRIK'
CONTROLS = ('Panel1', 'Panel2', 'RadioGroup1', 'RadioGroup2', 'menubar')

# 5.4 with the values 6, 1, 5 after three ticks about x, at the page's
# client size: the lines 19 (glRotatef), 20 (glScalef), 21 (DrawColorCube).
SCALE_STATE = ('?beispiel=5.4&werte=6,1,5&achse=x', ['5.4', '--values', '6,1,5', '--motion', 'x'])
# 5.22 about y: pushes and pops.
PUSH_STATE = ('?beispiel=5.22&achse=y', ['5.22', '--motion', 'y'])
TICKS = 3


def call_of(line):
    """The call of a listing line, without its number and indentation."""
    return re.sub(r'^ *\d+  +', '', line)


class ListingTest(PageTestCase):
    def setUp(self):
        self.b = self.browser
        self.b.viewport(1280, 800)
        self.b.open(self.server.url('index.html'), start_paused=True)
        self.js('localStorage.clear()')
        self.b.console.clear()

    # ------------------------------------------------------------ helpers

    def press(self, key, modifiers=0):
        self.b.key(key, code=key, modifiers=modifiers, key_code=KEYS[key])

    def mouse(self, kind, x, y, modifiers=0, clicks=1, buttons=1):
        self.b.send('Input.dispatchMouseEvent', type=kind, x=x, y=y, button='left' if kind != 'mouseMoved' else 'none',
                    buttons=buttons, clickCount=clicks, modifiers=modifiers)

    def click_at(self, x, y, modifiers=0, clicks=1):
        for n in range(1, clicks + 1):
            self.mouse('mousePressed', x, y, modifiers, n)
            self.mouse('mouseReleased', x, y, modifiers, n, buttons=0)

    def rect(self, selector):
        return self.js("(function(){var r=document.querySelector(%r).getBoundingClientRect();"
                       "return [r.left, r.top, r.right, r.bottom];})()" % selector)

    def line_point(self, row, column=None):
        """The middle of line row (1-based) of the listing, or of a character of its text."""
        left, top, right, bottom = self.rect('#calls li:nth-child(%d) .text' % row)
        if column is None:
            return (left + right) / 2, (top + bottom) / 2
        width = (right - left) / len(self.lines()[row - 1])
        return left + (column + 0.5) * width, (top + bottom) / 2

    def open_state(self, state, ticks=TICKS):
        """The state opened with the clock held, the listing opened, then the ticks made."""
        self.b.open(self.server.url('index.html' + state[0]), start_paused=True)
        self.press('F1')
        self.js('for (var i = 0; i < %d; ++i) { Page.core.single_step(); Page.paint(); }' % ticks)

    def lines(self):
        return self.js("Array.from(document.querySelectorAll('#calls li .text')).map(t => t.textContent)")

    def marked(self):
        """The lines (1-based) shown as changed."""
        return self.js("Array.from(document.querySelectorAll('#calls li')).map((l, i) => "
                       "l.classList.contains('changed') ? i + 1 : 0).filter(i => i)")

    def row_starting(self, start):
        """The first line (1-based) whose call starts so."""
        return next(i + 1 for i, l in enumerate(self.lines()) if call_of(l).startswith(start))

    def select(self, row):
        self.click_at(*self.line_point(row))
        self.assertEqual(self.js('Listing.selected()'), row - 1)

    def edit_line(self, row, text):
        """A double-click on the line, the text typed over its arguments, Enter."""
        self.click_at(*self.line_point(row), clicks=2)
        self.assertTrue(self.js("document.activeElement.classList.contains('editor')"), 'the line is open')
        self.b.send('Input.insertText', text=text)
        self.press('Enter')

    def refusal(self):
        return self.js("document.getElementById('refusal').hidden ? '' : document.getElementById('refusal').textContent")

    def title(self):
        return self.js('document.title')

    def assert_picture(self, snapshot_args, name):
        desktop = snapshot(self.snapshot, snapshot_args[:1] + ['--ticks', str(TICKS)] + snapshot_args[1:], 1280, 775)
        count, share, box, _ = difference(desktop, self.b.pixels())
        self.assertLessEqual(share, LIMIT, '%s: %d pixels differ in %s' % (name, count, box))

    # ------------------------------------------------------------ Ausprobieren

    def test_edits_change_lines_marks_and_picture_as_the_snapshot_tool(self):
        # Each case: the state, the gesture on the page (returns the snapshot
        # tool's options for the same change and the lines it expects marked
        # with their marks), checked by the listing and by the picture.
        def arguments(t, before):
            row = t.row_starting('glScalef(')
            t.edit_line(row, '3, 1.1, 1.5')
            return ['--change', '%d:3,1.1,1.5' % row], {row: ('glScalef(3.00, 1.10, 1.50)', 'vorher ' + call_of(before[row - 1]))}

        def drag(t, before):
            # The first number of the scale dragged 40 pixels to the right: a hundredth a pixel.
            row = t.row_starting('glScalef(')
            old = call_of(before[row - 1])
            x, y = t.line_point(row, before[row - 1].index('(') + 2)
            t.mouse('mousePressed', x, y)
            for dx in (10, 25, 40):
                t.mouse('mouseMoved', x + dx, y)
            t.mouse('mouseReleased', x + 40, y, buttons=0)
            args = [float(a) for a in old[old.index('(') + 1:-1].split(',')]
            args[0] = round(args[0] + 0.4, 2)
            new = 'glScalef(%s)' % ', '.join('%.2f' % a for a in args)
            return ['--change', '%d:%s' % (row, ','.join('%g' % a for a in args))], {row: (new, 'vorher ' + old)}

        def box_off(t, before):
            row = t.row_starting('glRotatef(')
            x, y = t.rect('#calls li:nth-child(%d) .gutter input' % row)[:2]
            t.click_at(x + 4, y + 4)
            return ['--drop', str(row)], {row: (call_of(before[row - 1]), 'ausgeschaltet')}

        def swap_down(t, before):
            t.select(19)
            t.press('ArrowDown', ALT)
            t.assertEqual(t.js('Listing.selected()'), 19, 'the selection moves with the call')
            return ['--swap', '19'], {19: (call_of(before[19]), 'verschoben von Zeile 20'),
                                      20: (call_of(before[18]), 'verschoben von Zeile 19')}

        def push_off(t, before):
            push = t.row_starting('glPushMatrix()')
            pop = next(i + 1 for i in range(push, len(before))
                       if call_of(before[i]) == 'glPopMatrix()' and before[i].index('g') == before[push - 1].index('g'))
            t.select(push)
            t.press('Delete')
            return ['--drop', str(push)], {push: ('glPushMatrix()', 'ausgeschaltet'),
                                           pop: ('glPopMatrix()', 'ausgeschaltet')}

        def reset(t, before):
            t.edit_line(20, '3, 1.1, 1.5')
            t.assertEqual(t.marked(), [20])
            t.assertIn('verändert', t.title())
            t.b.click('#reset-changes')
            return [], {}

        for name, state, gesture in (('arguments', SCALE_STATE, arguments), ('drag', SCALE_STATE, drag),
                                     ('box off', SCALE_STATE, box_off), ('swap', SCALE_STATE, swap_down),
                                     ('push off with its pop', PUSH_STATE, push_off), ('reset', SCALE_STATE, reset)):
            with self.subTest(name):
                self.open_state(state)
                before = self.lines()
                options, expected = gesture(self, before)
                after = self.lines()
                self.assertEqual(len(after), len(before), name)
                self.assertEqual(self.marked(), sorted(expected), name)
                for row, (call, mark) in expected.items():
                    self.assertEqual(call_of(after[row - 1]), call + '  \u2190 ' + mark, name)
                unmarked = [i for i in range(len(after)) if i + 1 not in expected]
                # The other lines keep their calls (a push left out takes its
                # indentation from the lines it held).
                self.assertEqual([call_of(after[i]) for i in unmarked], [call_of(before[i]) for i in unmarked], name)
                self.assertEqual(self.title(), CAPTION + (' \u2013 ver\u00e4ndert' if expected else '') + ' \u2013 angehalten')
                self.assertEqual(self.js("document.getElementById('reset-changes').disabled"), not expected, name)
                self.assert_picture(state[1] + options, name)

    def test_refused_edits_say_why_and_change_nothing(self):
        # (gesture, the reason, whether the line stays open, the line the
        # reason stands at: under it, or over it where it names the line below)
        def typed(text):
            return lambda t: (t.click_at(*t.line_point(20), clicks=2), t.b.send('Input.insertText', text=text),
                              t.press('Enter'))

        def key_on(row, key, modifiers=0):
            return lambda t: (t.select(row), t.press(key, modifiers))

        cases = (
            (typed('abc'), '\u201eabc\u201c ist keine Zahl', True, 20),
            (typed('1, 2'), '3 Zahlen erwartet, nicht 2', True, 20),
            (typed('1e39, 1, 1'), 'Zahl 1 zu gro\u00df (h\u00f6chstens 3.4e+38)', True, 20),
            (key_on(20, 'ArrowDown', ALT), 'Zeile 21: DrawColorCube() \u2013 nicht \u00fcber diesen Aufruf verschiebbar',
             False, 20),
            (key_on(21, 'Delete'), 'Zeile 21: DrawColorCube() \u2013 nicht ausschaltbar', False, 21),
        )
        for gesture, reason, stays_open, at in cases:
            with self.subTest(reason):
                self.open_state(SCALE_STATE)
                before = self.lines()
                gesture(self)
                self.assertEqual(self.refusal(), reason)
                self.assertEqual(self.js("!!document.querySelector('#calls .editor')"), stays_open)
                self.assertEqual(self.lines(), before)
                self.assertEqual(self.marked(), [])
                self.assertEqual(self.title(), CAPTION + ' \u2013 angehalten')
                # The note stands at its line, in the listing's view.
                note, line = self.rect('#refusal'), self.rect('#calls li:nth-child(%d)' % at)
                self.assertTrue(abs(note[1] - line[3]) < 2 or abs(note[3] - line[1]) < 2, (note, line))
                if stays_open:
                    # Escape ends the editing and leaves the listing open.
                    self.press('Escape')
                    self.assertFalse(self.js("!!document.querySelector('#calls .editor')"))
                    self.assertEqual(self.refusal(), '')
                    self.assertFalse(self.js("document.getElementById('listing').hidden"))
                else:
                    # The next key takes the reason away.
                    self.press('ArrowUp')
                    self.assertEqual(self.refusal(), '')
                self.assert_picture(SCALE_STATE[1], reason)

    def test_long_press_edits_a_line_on_a_touch_screen(self):
        self.open_state(SCALE_STATE)
        x, y = self.line_point(20)
        self.b.send('Input.dispatchTouchEvent', type='touchStart', touchPoints=[{'x': x, 'y': y}])
        self.b.wait_for("!!document.querySelector('#calls li:nth-child(20) .editor')", timeout=5)
        self.b.send('Input.dispatchTouchEvent', type='touchEnd', touchPoints=[])
        self.assertEqual(self.js("document.querySelector('#calls .editor').value"),
                         call_of(self.lines()[19])[len('glScalef('):-1])
        self.press('Escape')

    # ------------------------------------------------------------ Kopieren

    def copied(self):
        self.js("window.copiedText = null; Page.copyText = function (t, then) { window.copiedText = t; then(true); }")
        self.b.click('#copy-listing')
        return self.js('window.copiedText')

    def test_kopieren_is_the_snapshot_tools_explain_byte_for_byte(self):
        self.open_state(SCALE_STATE)
        self.edit_line(20, '3, 1.1, 1.5')
        self.select(19)
        self.press('ArrowDown', ALT)
        with tempfile.TemporaryDirectory() as d:
            explain = os.path.join(d, 'calls.txt')
            subprocess.run([self.snapshot] + SCALE_STATE[1][:1] + ['--ticks', str(TICKS)] + SCALE_STATE[1][1:] +
                           ['--size', '1280x775', '--change', '20:3,1.1,1.5', '--swap', '19', '--out',
                            os.path.join(d, 'p.png'), '--explain', explain], check=True)
            with open(explain, 'rb') as f:
                desktop = f.read().decode('utf-8')
        # The line chosen (20 after the swap) gives its details; with none
        # chosen (Ctrl+click on it) the text is the tool's, which has none.
        with_line = self.copied()
        self.assertEqual(with_line.split('\n\n')[:2], desktop.split('\n\n')[:2])
        self.assertTrue(with_line.split('\n\n')[2].startswith('In Kraft bei Zeile 20: glRotatef('), with_line)
        self.assertIn('\u2190 verschoben von Zeile 20, vorher glScalef(', with_line)
        self.click_at(*self.line_point(20), modifiers=CTRL)
        self.assertEqual(self.js('Listing.selected()'), -1)
        self.assertEqual(self.copied(), desktop)

    # ------------------------------------------------------------ details

    def test_details_of_a_matrix_call_read_before_times_own_is_after(self):
        self.open_state(SCALE_STATE)
        self.select(20)
        self.assertTrue(self.js("document.getElementById('matrix-caption').textContent")
                        .startswith('In Kraft bei Zeile 20: glScalef('))
        self.assertFalse(self.js("document.getElementById('own-part').hidden"))
        self.assertEqual(self.js("document.getElementById('before-caption').textContent"), 'Matrix davor (GL_MODELVIEW)')

        def matrix(table):
            cells = self.js("Array.from(document.querySelectorAll('#%s td')).map(c => Number(c.textContent))" % table)
            return [cells[r * 4:r * 4 + 4] for r in range(4)]
        before, own, after = matrix('before'), matrix('own'), matrix('after')
        scale = [float(a) for a in call_of(self.lines()[19])[len('glScalef('):-1].split(',')]
        self.assertEqual([own[i][i] for i in range(3)], scale)
        for r in range(4):
            for c in range(4):
                self.assertAlmostEqual(sum(before[r][k] * own[k][c] for k in range(4)), after[r][c], delta=0.01)
        self.assertEqual(matrix('modelview'), after)
        self.assertIn('Beleuchtung (GL_LIGHTING):', self.js("document.getElementById('state-in-force').textContent"))
        self.assertTrue(self.js("document.getElementById('viewport').textContent").startswith('Viewport: x 0, y 0, Breite 1280'))
        # A line that draws has no matrix of its own.
        self.select(21)
        self.assertTrue(self.js("document.getElementById('own-part').hidden"))

    # ------------------------------------------------------------ keys, clock and title

    def test_escape_pause_key_and_title(self):
        self.b.open(self.server.url('index.html?beispiel=5.4&achse=y'), start_paused=False)
        self.assertEqual(self.title(), CAPTION)
        self.press('Pause')
        self.assertEqual(self.js('Page.core.paused()'), 1)
        self.assertEqual(self.title(), CAPTION + ' \u2013 angehalten')
        self.press('F1')
        self.assertEqual(self.js("document.getElementById('pause').textContent"), 'Weiter')
        self.press('Pause')
        self.assertEqual(self.js('Page.core.paused()'), 0)
        self.assertEqual(self.title(), CAPTION)
        self.assertEqual(self.js("document.getElementById('pause').textContent"), 'Anhalten')
        # A change shows in the title; Escape closes the listing, undoes the
        # change and leaves the clock running.
        self.press('Pause')
        self.edit_line(20, '2, 1, 1')
        self.assertEqual(self.title(), CAPTION + ' \u2013 ver\u00e4ndert \u2013 angehalten')
        self.press('Escape')
        self.assertTrue(self.js("document.getElementById('listing').hidden"))
        self.assertEqual(self.js('Page.core.paused()'), 0)
        self.assertEqual(self.title(), CAPTION)

    def test_a_change_while_the_clock_stands_draws_its_frame_without_a_tick(self):
        self.open_state(SCALE_STATE)
        rotation = self.lines()[18]
        scale = self.lines()[19]
        # A value typed: the scale follows at once, the rotation stays.
        self.b.click('#Wert1-text')
        self.js("document.getElementById('Wert1-text').select()")
        self.b.type_text('2')
        self.b.wait_for("document.querySelector('#calls li:nth-child(20) .text').textContent !== %r" % scale, timeout=5)
        self.assertEqual(self.lines()[18], rotation)
        # Parallel projection chosen: glOrtho instead of gluPerspective.
        self.b.click('#RadioGroup2 label:nth-of-type(2) input')
        self.b.wait_for("Array.from(document.querySelectorAll('#calls li .text'))"
                        ".some(t => t.textContent.indexOf('glOrtho(') >= 0)", timeout=5)
        self.assertEqual(self.lines()[18], rotation)
        # What Kopieren copies is that frame: the heading names it.
        self.assertIn('Projektion: Parallelprojektion\n', self.copied())
        self.assertIn('Takte seit dem \u00d6ffnen: %d\n' % TICKS, self.copied())

    # ------------------------------------------------------------ zoom

    def test_zoom_steps_change_the_listings_font_not_the_pages(self):
        self.open_state(SCALE_STATE)

        def font():
            return self.js("parseFloat(getComputedStyle(document.getElementById('calls')).fontSize)")
        self.assertEqual(font(), 15)
        self.b.click('#zoom-in')
        self.assertEqual(font(), 17)
        # Ctrl with the wheel over the listing: one step a notch.
        x, y = self.line_point(5)
        self.b.send('Input.dispatchMouseEvent', type='mouseWheel', x=x, y=y, deltaX=0, deltaY=-100, modifiers=CTRL)
        self.assertEqual(font(), 19)
        self.assertEqual(self.js('window.devicePixelRatio'), 1)
        self.assertEqual(self.js("parseFloat(getComputedStyle(document.getElementById('matrices')).fontSize)"), 19)
        for _ in range(8):
            self.b.click('#zoom-out')
        self.assertEqual(font(), 11)   # the smallest step
        self.assertTrue(self.js("document.getElementById('zoom-out').disabled"))

    # ------------------------------------------------------------ place

    def test_listing_covers_no_control_and_tab_reaches_only_controls_in_sight(self):
        for width, height in ((1920, 1080), (1280, 720), (1024, 768)):
            with self.subTest(size=(width, height)):
                self.b.viewport(width, height)
                self.open_state(SCALE_STATE)
                listing = self.rect('#listing')
                self.assertLessEqual(listing[2], width)
                self.assertGreaterEqual(listing[0], 0)
                for control in CONTROLS:
                    r = self.rect('#' + control)
                    overlap = min(listing[2], r[2]) > max(listing[0], r[0]) and min(listing[3], r[3]) > max(listing[1], r[1])
                    self.assertFalse(overlap, '%s %s under the listing %s' % (control, r, listing))
                # The call column holds 60 characters at the normal size.
                text = self.rect('#calls li:nth-child(1) .text')
                character = (text[2] - text[0]) / len(self.lines()[0])
                self.assertGreaterEqual(self.js("document.getElementById('calls').clientWidth"), 60 * character + 20)
                # Tab walks the controls; each it reaches is in sight.
                self.js('document.activeElement.blur()')
                for _ in range(9):
                    self.press('Tab')
                    seen = self.js("(function(){var e=document.activeElement, r=e.getBoundingClientRect();"
                                   "var at=document.elementFromPoint(r.left+r.width/2, r.top+r.height/2);"
                                   "return [e.id || e.name, e.offsetParent !== null, !!at && (at === e || e.contains(at) "
                                   "|| at.contains(e) && at.tagName === 'LABEL')];})()")
                    self.assertTrue(seen[1] and seen[2], seen)
                self.press('F1')

    def test_width_from_the_handle_kept_across_a_reload(self):
        self.b.viewport(1920, 1080)
        self.open_state(SCALE_STATE)
        left, top, right, bottom = self.rect('#listing-handle')
        width = self.rect('#listing')[2] - self.rect('#listing')[0]
        x, y = (left + right) / 2, (top + bottom) / 2
        self.mouse('mousePressed', x, y)
        self.mouse('mouseMoved', x - 60, y)
        self.mouse('mouseMoved', x - 120, y)
        self.mouse('mouseReleased', x - 120, y, buttons=0)
        wider = self.rect('#listing')[2] - self.rect('#listing')[0]
        self.assertAlmostEqual(wider, width + 120, delta=1)
        self.open_state(SCALE_STATE)
        self.assertAlmostEqual(self.rect('#listing')[2] - self.rect('#listing')[0], wider, delta=1)


if __name__ == '__main__':
    main()
