#!/usr/bin/python3
"""The page follows its screen: one loaded page resized from a desktop to a
tablet and a phone (both ways up), with a mouse and with touch, keeps every
control inside the page, none over another or over the texts the picture
draws, the picture drawn at the new size and ratio; the panels stand where
the window's layout puts them wherever it fits, and fold into a panel that a
tap opens and closes elsewhere; controls are a finger large on a touch
screen; notes stay inside the page, about three lines high, closable.

    screens_test.py SITE_DIR SNAPSHOT_TOOL

With WG_SCREENSHOTS set to a folder, the page at each size is kept there.
"""
import base64
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from browser import PageTestCase, main  # noqa: E402
from examples import example_list  # noqa: E402

PALE_YELLOW = (255, 255, 230)   # the picture's background
SIZES = [(1920, 1080), (1280, 720), (1024, 768), (768, 1024), (390, 844), (844, 390)]
PANELS = ['Panel1', 'Panel2', 'RadioGroup1', 'RadioGroup2']
TOUCH_TARGET = 24

# The window's layout at 1280x720, worked out by hand (tests/app/state/ControlLayoutTest.cpp).
LAYOUT_1280_720 = {'Panel1': [25, 379, 201, 89], 'Panel2': [1062, 505, 193, 145],
                   'RadioGroup1': [25, 478, 201, 105], 'RadioGroup2': [25, 593, 201, 57]}

# The page's visible controls and boxes, each [what, left, top, right, bottom]
# in the viewport: the menu bar's entries, the fold's button, the panels
# standing over the picture (or the open fold), and the texts the picture
# drew (from the program's placement of them, in the client area).
GEOMETRY = r"""(function () {
  function box(what, e) { var r = e.getBoundingClientRect(); return [what, r.left, r.top, r.right, r.bottom]; }
  function shown(e) { return e.getClientRects().length > 0; }
  var controls = [];
  document.querySelectorAll('#menubar > button').forEach(function (e) { controls.push(box(e.id || e.textContent, e)); });
  var fold = document.getElementById('fold-button');
  if (shown(fold)) controls.push(box('fold-button', fold));
  ['Panel1', 'Panel2', 'RadioGroup1', 'RadioGroup2'].forEach(function (id) {
    var e = document.getElementById(id);
    if (shown(e) && !document.getElementById('fold').contains(e)) controls.push(box(id, e));
  });
  if (shown(document.getElementById('fold'))) controls.push(box('fold', document.getElementById('fold')));
  var inner = [];
  document.querySelectorAll('#client input, #client button, #client label').forEach(function (e) {
    if (shown(e) && e.id !== 'fold-button' && !document.getElementById('fold').contains(e))
      inner.push(box(e.id || e.textContent, e));
  });
  var top = document.getElementById('client').offsetTop;
  var texts = Layout.texts().map(function (t) { return ['text', t[0], t[1] + top, t[0] + t[2], t[1] + top + t[3]]; });
  var c = document.getElementById('picture');
  return {controls: controls, inner: inner, texts: texts, top: top, W: innerWidth, H: innerHeight,
          ratio: devicePixelRatio, canvas: [c.width, c.height, c.getBoundingClientRect().width,
          c.getBoundingClientRect().height], folded: Layout.isFolded()};
})()"""


def overlap(a, b, slack=0.5):
    return min(a[3], b[3]) - max(a[1], b[1]) > slack and min(a[4], b[4]) - max(a[2], b[2]) > slack


class ScreensTest(PageTestCase):
    width, height = 1920, 1080

    def setUp(self):
        super().setUp()
        self.set_touch(False)
        self.metrics(self.width, self.height)

    # ------------------------------------------------------------ driving

    def metrics(self, width, height, ratio=1, mobile=False):
        self.b.send('Emulation.setDeviceMetricsOverride', width=width, height=height, deviceScaleFactor=ratio,
                    mobile=mobile)
        if self.js("typeof Page !== 'undefined' && Page.ready === true"):
            self.settle(width, height, ratio)

    def set_touch(self, on):
        self.b.send('Emulation.setTouchEmulationEnabled', enabled=on, maxTouchPoints=5 if on else 1)
        self.touch = on

    def settle(self, width, height, ratio=1):
        """Until the page has its new size and drew a frame at it."""
        self.b.wait_for("innerWidth === %d && innerHeight === %d && devicePixelRatio === %s" % (width, height, ratio))
        self.b.wait_for("(function(){var c=document.getElementById('picture');"
                        "return c.width === Math.round(parseFloat(c.style.width) * %s) &&"
                        " c.style.width === innerWidth + 'px' &&"
                        " c.style.height === (innerHeight - document.getElementById('client').offsetTop) + 'px';})()"
                        % ratio)
        self.b.evaluate("new Promise(function(r){requestAnimationFrame(function(){requestAnimationFrame(r);});})",
                        await_promise=True)

    def tap(self, selector):
        """A finger's tap at the middle of the element."""
        x, y = self.js("(function(){var r=document.querySelector(%r).getBoundingClientRect();"
                       "return [r.left+r.width/2, r.top+r.height/2];})()" % selector)
        self.b.send('Input.dispatchTouchEvent', type='touchStart', touchPoints=[{'x': x, 'y': y}])
        self.b.send('Input.dispatchTouchEvent', type='touchEnd', touchPoints=[])
        self.b.evaluate("new Promise(function(r){setTimeout(r, 50);})", await_promise=True)

    def shot(self, name):
        folder = os.environ.get('WG_SCREENSHOTS')
        if folder:
            os.makedirs(folder, exist_ok=True)
            data = self.b.send('Page.captureScreenshot', format='png')['data']
            with open(os.path.join(folder, name + '.png'), 'wb') as f:
                f.write(base64.b64decode(data))

    def panel_places(self):
        return {p: self.js("(function(){var e=document.getElementById(%r);"
                           "return [e.offsetLeft, e.offsetTop, e.offsetWidth, e.offsetHeight];})()" % p)
                for p in PANELS}

    # ------------------------------------------------------------ checks

    def check_page(self, label):
        g = self.js(GEOMETRY)
        W, H = g['W'], g['H']
        for what in g['controls'] + g['inner']:
            self.assertTrue(what[1] >= -0.5 and what[2] >= -0.5 and what[3] <= W + 0.5 and what[4] <= H + 0.5,
                            '%s: %s outside the page %dx%d' % (label, what, W, H))
        for i, a in enumerate(g['controls']):
            for b in g['controls'][i + 1:]:
                self.assertFalse(overlap(a, b), '%s: %s over %s' % (label, a, b))
        self.assertTrue(g['texts'], label + ': the picture drew its texts')
        for what in g['controls']:
            for t in g['texts']:
                if what[0] != 'fold':   # the open fold lies over the picture by design
                    self.assertFalse(overlap(what, t), '%s: %s over the text %s' % (label, what, t))
        self.check_picture(label, g)
        if self.js('Layout.isOpen()'):
            self.check_fold_reachable(label)
        return g

    def check_fold_reachable(self, label):
        """Every control of the open fold scrolls into the page's view."""
        outside = self.js("""(function(){
          var out = [];
          document.querySelectorAll('#fold input, #fold button, #fold label').forEach(function (e) {
            e.scrollIntoView({block: 'nearest', inline: 'nearest'});
            var r = e.getBoundingClientRect(), f = document.getElementById('fold').getBoundingClientRect();
            if (r.left < f.left - 0.5 || r.top < f.top - 0.5 || r.right > f.right + 0.5 || r.bottom > f.bottom + 0.5
                || r.right > innerWidth || r.bottom > innerHeight) out.push(e.id || e.textContent);
          });
          document.getElementById('fold').scrollTop = 0;
          return out;})()""")
        self.assertEqual(outside, [], label + ': out of reach in the fold')

    def check_picture(self, label, g):
        """The canvas at the client's size and the ratio; its frame drawn at
        that size: the background at the corners, the lattice at the middle,
        the texts dark where the program placed them."""
        r = g['ratio']
        w, h, css_w, css_h = g['canvas']
        self.assertEqual((css_w, css_h), (g['W'], g['H'] - g['top']), label)
        self.assertEqual((w, h), (round(css_w * r), round(css_h * r)), label)
        img = self.b.pixels()
        self.assertEqual(img.size, (w, h), label)
        for x, y in [(2, 2), (w - 3, 2), (2, h - 3), (w - 3, h - 3)]:
            self.assertEqual(img.getpixel((x, y)), PALE_YELLOW, '%s: corner %d,%d' % (label, x, y))
        # The lattice stands at the middle of the new size.
        s = max(2, min(w, h) // 20)
        middle = [img.getpixel((w // 2 + dx, h // 2 + dy)) for dx in range(-s, s + 1, 2) for dy in range(-s, s + 1, 2)]
        self.assertGreater(sum(1 for p in middle if p != PALE_YELLOW), len(middle) // 2, label + ': the lattice')
        for t in g['texts']:
            x0, y0 = max(int(t[1] * r), 0), max(int((t[2] - g['top']) * r), 0)
            x1, y1 = min(int(t[3] * r), w), min(int((t[4] - g['top']) * r), h)
            dark = sum(1 for x in range(x0, x1) for y in range(y0, y1) if sum(img.getpixel((x, y))) < 150)
            self.assertGreater(dark, 0, '%s: text drawn at %s' % (label, t))

    # ------------------------------------------------------------ the sizes

    def test_resized_page_keeps_its_controls_on_it(self):
        for touch in (False, True):
            self.set_touch(touch)
            self.metrics(1920, 1080, mobile=touch)
            self.open('?beispiel=5.25')
            self.js('window.notReloaded = true')
            for w, h in SIZES:
                label = '%dx%d %s' % (w, h, 'touch' if touch else 'mouse')
                self.metrics(w, h, mobile=touch)
                g = self.check_page(label)
                self.shot(label.replace(' ', '-'))
                if touch or (w, h) in [(390, 844)]:
                    self.assertTrue(g['folded'], label + ': the window layout does not fit')
                if not touch and (w, h) in [(1920, 1080), (1280, 720), (1024, 768)]:
                    self.assertFalse(g['folded'], label + ': the window layout fits')
                # The bar in one row where its entries fit (1138 px with the
                # tool buttons), the tool buttons in "Extras" elsewhere.
                tools = self.js("['listing-button', 'copy-address', 'language-switch', 'tools-button']"
                                ".map(function(id){return !document.getElementById(id).hidden;})")
                self.assertEqual(tools, [True, True, True, False] if w >= 1280 else [False, False, False, True], label)
                if g['folded']:
                    self.js("Layout.setOpen(true)")
                    self.check_page(label + ' open')
                    self.shot(label.replace(' ', '-') + '-open')
                    self.js("Layout.setOpen(false)")
            self.assertTrue(self.js('window.notReloaded === true'), 'the page was not loaded again')

    def test_panels_after_resizing_stand_as_at_a_fresh_load(self):
        self.open('?beispiel=5.25')
        self.metrics(1280, 720)
        resized = self.panel_places()
        self.assertEqual(resized, LAYOUT_1280_720)
        self.open('?beispiel=5.25')
        self.assertEqual(self.panel_places(), resized)

    def test_ratio_change_draws_at_the_new_ratio_without_a_reload(self):
        self.metrics(1280, 720)
        self.open('?beispiel=5.25')
        self.js('window.notReloaded = true')
        for ratio in (2, 1):
            self.metrics(1280, 720, ratio=ratio)
            g = self.check_page('ratio %s' % ratio)
            self.assertEqual(g['canvas'][:2], [1280 * ratio, (720 - g['top']) * ratio])
            self.assertEqual(self.panel_places(), LAYOUT_1280_720)
        self.assertTrue(self.js('window.notReloaded === true'))

    # ------------------------------------------------------------ the phone

    def targets(self):
        return self.js("""(function(){
          var out = [];
          document.querySelectorAll('#menubar > button, #fold-button, #fold input, #fold label, #fold .spin button,'
                                    + ' #note-close, .dropdown button').forEach(function (e) {
            if (!e.getClientRects().length) return;
            var r = e.getBoundingClientRect();
            out.push([e.id || e.textContent || e.type, r.width, r.height]);
          });
          return out;})()""")

    def test_phone_controls_are_a_finger_large_and_work_with_a_tap(self):
        self.set_touch(True)
        self.metrics(390, 844, mobile=True)
        self.open('?beispiel=5.25&unbekannt=1')
        self.assertFalse(self.js("document.getElementById('note').hidden"))
        self.tap('#fold-button')
        self.assertTrue(self.js('Layout.isOpen()'), 'a tap opens the fold')
        names = [t[0] for t in self.targets()]
        for needed in ['Ende1', 'tools-button', 'fold-button', 'note-close', 'CheckBox1', 'radio']:
            self.assertIn(needed, names)
        for name, w, h in self.targets():
            self.assertTrue(w >= TOUCH_TARGET and h >= TOUCH_TARGET, '%s is %gx%g' % (name, w, h))
        # The fold's controls with a finger.
        self.tap('#RadioGroup2 label:nth-of-type(2)')
        self.assertEqual(self.js('Page.core.perspective()'), 0, 'Parallelprojektion')
        self.tap('#CheckBox1')
        self.assertEqual(self.js('Page.core.show_axes()'), 1)
        before = int(self.js('Page.fields.Wert1.input.value'))
        self.tap('#Wert1 .buttons button')
        self.assertEqual(int(self.js('Page.fields.Wert1.input.value')), before + 1)
        self.tap('#fold-button')
        self.assertFalse(self.js('Layout.isOpen()'), 'a tap closes it')
        # Folded away: hidden and inert, out of the reach of Tab.
        self.assertTrue(self.js("(function(){var f=document.getElementById('fold');"
                                "return f.hidden && f.inert && !document.getElementById('CheckBox1').checkVisibility();})()"))
        # The tool buttons folded into "Extras": a tap opens it, its items
        # inside the page and a finger large, one opens the listing.
        self.assertTrue(self.js("document.getElementById('listing-button').hidden"))
        self.tap('#tools-button')
        items = self.js("Array.from(document.querySelectorAll('.dropdown button')).map(function(e){"
                        "var r=e.getBoundingClientRect(); return [e.dataset.tool, r.left, r.right, r.bottom];})")
        self.assertEqual([i[0] for i in items], ['listing-button', 'copy-address', 'language-switch'])
        for i in items:
            self.assertTrue(i[1] >= 0 and i[2] <= 390 and i[3] <= 844, i)
        for name, w, h in self.targets():
            self.assertTrue(w >= TOUCH_TARGET and h >= TOUCH_TARGET, '%s is %gx%g' % (name, w, h))
        self.tap('.dropdown button[data-tool="listing-button"]')
        self.assertTrue(self.js('Listing.isOpen()'), 'Transformationen (F1) from "Extras"')
        self.js('Listing.close()')
        # A menu opened with a tap: inside the page, its items a finger high, one chosen.
        last = self.js("document.querySelectorAll('#menubar button[data-menu]').length") - 1
        self.tap('#menubar button[data-menu="%d"]' % last)
        box = self.js("(function(){var r=document.querySelector('.dropdown').getBoundingClientRect();"
                      "return [r.left, r.right, r.bottom];})()")
        self.assertTrue(box[0] >= 0 and box[1] <= 390 and box[2] <= 844, box)
        for name, w, h in self.targets():
            self.assertTrue(w >= TOUCH_TARGET and h >= TOUCH_TARGET, '%s is %gx%g' % (name, w, h))
        number = self.js("document.querySelector('.dropdown button').dataset.example")
        self.tap('.dropdown button')
        ids = {e.number: e.id for e in example_list(self.snapshot)}
        self.assertEqual(self.js('Page.core.current_example()'), ids[number])
        self.shot('phone-menu-chosen')

    # ------------------------------------------------------------ notes

    def test_long_notes_stay_readable_and_closable(self):
        long_value = '1' * 10000
        many = ''.join('&unbekannt%d=%s' % (i, 'x' * 30) for i in range(30))
        for (w, h, touch), query in [((390, 844, True), '?beispiel=5.25&aendern=20:' + long_value),
                                     ((390, 844, True), '?beispiel=5.25&' + 'a' * 10000 + '=1' + many),
                                     ((1920, 1080, False), '?beispiel=5.25&' + 'a' * 10000 + '=1' + many)]:
            label = '%dx%d %d' % (w, h, len(query))
            self.set_touch(touch)
            self.metrics(w, h, mobile=touch)
            self.open(query)
            note = self.js("(function(){var n=document.getElementById('note'), t=document.getElementById('note-text'),"
                           " c=document.getElementById('note-close');"
                           "var r=n.getBoundingClientRect(), b=c.getBoundingClientRect();"
                           "return {hidden: n.hidden, note: [r.left, r.top, r.right, r.bottom],"
                           " close: [b.left, b.top, b.right, b.bottom], line: parseFloat(getComputedStyle(t).lineHeight),"
                           " textHeight: t.clientHeight, scroll: t.scrollHeight};})()")
            self.assertFalse(note['hidden'], label)
            n, c = note['note'], note['close']
            self.assertTrue(n[0] >= 0 and n[1] >= 0 and n[2] <= w and n[3] <= h, '%s: note at %s' % (label, n))
            self.assertTrue(c[0] >= n[0] and c[2] <= n[2] and c[1] >= n[1] and c[3] <= n[3], label)
            self.assertGreaterEqual(min(c[2] - c[0], c[3] - c[1]), TOUCH_TARGET, label)
            self.assertLessEqual(note['textHeight'], 3 * note['line'] + 1, label + ': at most three lines')
            if many in query:
                self.assertGreater(note['scroll'], note['textHeight'], label + ': the rest scrolls')
            self.shot('note-' + label.replace(' ', '-'))
            if touch:
                self.tap('#note-close')
            else:
                self.b.click('#note-close')
            self.assertTrue(self.js("document.getElementById('note').hidden"), label + ': closed')

    def test_a_repeated_parameter_is_named(self):
        ids = {e.number: e.id for e in example_list(self.snapshot)}
        self.open('?beispiel=5.4&beispiel=5.25')
        self.assertEqual(self.js('Page.core.current_example()'), ids['5.25'], 'the last one applies')
        text = self.js("document.getElementById('note-text').textContent")
        self.assertIn('Mehrfach angegeben', text)
        self.assertIn('beispiel=5.4', text)
        self.assertFalse(self.js("document.getElementById('note').hidden"))


if __name__ == '__main__':
    main()
