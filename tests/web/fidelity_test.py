#!/usr/bin/python3
"""The page's pictures against the desktop program's: each example plain,
with the axes and in parallel projection, the robot as wire model, chains
of examples whose state carries over and changes tried on the calls (from
the page's address and the tool's options), each after the same ticks of
the clock at 1920 x 1040. At most 0.1 % of the pixels may differ (a channel
off by more than 8). Prints the share of each picture and where its pixels
differ; with --keep DIR writes the page's pictures and the masks there.

    fidelity_test.py SITE_DIR SNAPSHOT_TOOL [--keep DIR] [--only NAME]
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from browser import Browser, Server  # noqa: E402
from examples import example_list  # noqa: E402
from picture import difference, snapshot  # noqa: E402

LIMIT = 0.1  # percent

MOTION_NAMES = {'none': 'keine', 'x': 'x', 'y': 'y', 'z': 'z', 'all': 'alle'}
# The snapshot tool's options of changes and the address's words of the same meaning.
CHANGE_WORDS = {'--change': 'aendern', '--drop': 'aus', '--swap': 'tauschen'}

# Changes tried on the calls (by the lines of the tool's --explain): the
# page's opened from its address, the tool's from its options.
CHANGED = [
    ('5.4-scale-changed', '5.4', 'all', [('--change', '20:3,1.1,1.1')]),
    ('5.10-push-dropped', '5.10', 'y', [('--drop', '30')]),
    ('5.7-translate-rotate-swapped', '5.7', 'all', [('--swap', '19')]),
    ('5.10-lookat-changed', '5.10', 'x', [('--change', '25:0,5,5,0,0,0,0,1,0')]),
    ('5.24-perspective-changed', '5.24', 'z', [('--change', '6:30,1.2,1,100'), ('--swap', '24')]),
]


def cases(numbers):
    """(name, examples in the order chosen, settings, ticks), for the examples
    of the table (their numbers, in its order)."""
    out = []
    for e in numbers:
        out.append(('%s' % e, [e], {'motion': 'all'}, 12))
        out.append(('%s-axes' % e, [e], {'motion': 'y', 'axes': True}, 9))
        out.append(('%s-parallel' % e, [e], {'motion': 'x', 'parallel': True}, 15))
    out.append(('5.24-wire', ['5.24'], {'motion': 'y', 'values': (1, 0, 0)}, 20))
    out.append(('5.24-wire-moves', ['5.24'], {'motion': 'none', 'values': (3, 3, 0)}, 31))
    # State carried over: lighting, materials, flat shading, line width and
    # face culling left by the examples before.
    out.append(('chain-5.24-5.10', ['5.24', '5.10'], {'motion': 'all', 'axes': True}, 6))
    out.append(('chain-5.20-5.23-5.19', ['5.20', '5.23', '5.19'], {'motion': 'z'}, 4))
    out.append(('chain-5.25-5.23-5.21', ['5.25', '5.23', '5.21'], {'motion': 'all', 'speed': 3}, 5))
    # A screen of device pixel ratio 2: the picture at full resolution, the
    # text made for it (960 x 520 logical pixels, 1920 x 1040 device pixels).
    for e in ('5.20', '5.24'):
        out.append(('%s-ratio-2' % e, [e], {'motion': 'y', 'axes': True, 'ratio': 2}, 7))
    # The page moved from a screen of ratio 1 to one of ratio 2 (or zoomed):
    # the picture of a page opened there.
    out.append(('5.21-ratio-1-then-2', ['5.21'], {'motion': 'x', 'axes': True, 'ratio': 2, 'ratio_before': 1}, 6))
    for name, e, motion, changes in CHANGED:
        out.append((name, [e], {'motion': motion, 'changes': changes}, 12))
    return out


def snapshot_args(examples, s, ticks):
    args = [examples[-1], '--ticks', str(ticks), '--motion', s.get('motion', 'none')]
    if len(examples) > 1:
        args += ['--after', ','.join(examples[:-1])]
    if s.get('axes'):
        args.append('--axes')
    if s.get('parallel'):
        args.append('--parallel')
    if 'speed' in s:
        args += ['--speed', str(s['speed'])]
    if 'values' in s:
        args += ['--values', ','.join(map(str, s['values']))]
    if 'ratio' in s:
        args += ['--pixel-ratio', str(s['ratio'])]
    for option, value in s.get('changes', []):
        args += [option, value]
    return args


def page_address(examples, s):
    p = ['beispiel=' + examples[0], 'achse=' + MOTION_NAMES[s.get('motion', 'none')]]
    if s.get('axes'):
        p.append('achsen=1')
    if s.get('parallel'):
        p.append('projektion=parallel')
    if 'speed' in s:
        p.append('tempo=%d' % s['speed'])
    for option, value in s.get('changes', []):
        p.append(CHANGE_WORDS[option] + '=' + value)
    return 'index.html?' + '&'.join(p)


def logical_size(s):
    ratio = s.get('ratio', 1)
    return 1920 // ratio, 1040 // ratio


def page_picture(browser, server, menus, examples, s, ticks):
    width, height = logical_size(s)
    ratio = s.get('ratio', 1)
    browser.client_size(server, width, height, s.get('ratio_before', ratio))
    browser.open(server.url(page_address(examples, s)), start_paused=True)
    if 'ratio_before' in s:
        browser.client_size(server, width, height, ratio)
        browser.wait_for("document.getElementById('picture').width === %d" % (width * ratio))
    # The later examples of a chain are chosen from their menus, as a user does.
    for e in examples[1:]:
        browser.click('#menubar button[data-menu="%d"]' % menus[e])
        browser.click('.dropdown button[data-example="%s"]' % e)
    if 'values' in s:
        browser.evaluate("(function(v){['Wert1','Wert2','Wert3'].forEach(function(f,k){"
                         "Page.fields[f].setValue(v[k]);});})(%s)" % list(s['values']))
    browser.evaluate('for (var i = 0; i < %d; ++i) { Page.core.single_step(); Page.paint(); }' % ticks)
    return browser.pixels()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('site')
    ap.add_argument('snapshot')
    ap.add_argument('--keep')
    ap.add_argument('--only')
    o = ap.parse_args()
    if o.keep:
        os.makedirs(o.keep, exist_ok=True)
    table = example_list(o.snapshot)
    menus = {e.number: e.menu for e in table}
    server = Server(o.site)
    browser = Browser()
    failed = []
    try:
        for name, examples, s, ticks in cases([e.number for e in table]):
            if o.only and o.only != name:
                continue
            desktop = snapshot(o.snapshot, snapshot_args(examples, s, ticks), *logical_size(s))
            page = page_picture(browser, server, menus, examples, s, ticks)
            count, share, box, mask = difference(desktop, page)
            verdict = 'ok' if share <= LIMIT else 'TOO MANY'
            print('%-24s %7d pixels %.4f %%  differ in %s  %s' % (name, count, share, box, verdict), flush=True)
            if share > LIMIT:
                failed.append(name)
            if 'changes' in s:
                # The changes show: the tool's picture without them differs.
                plain = dict(s, changes=[])
                unchanged = snapshot(o.snapshot, snapshot_args(examples, plain, ticks), *logical_size(s))
                changed_share = difference(desktop, unchanged)[1]
                print('%-24s the changes alter %.4f %% of the pixels' % (name, changed_share), flush=True)
                if changed_share <= 2 * LIMIT:
                    failed.append(name + ' (unchanged)')
            if o.keep:
                page.save(os.path.join(o.keep, name + '-page.png'))
                desktop.save(os.path.join(o.keep, name + '-desktop.png'))
                mask.save(os.path.join(o.keep, name + '-mask.png'))
        errors = browser.errors()
        if errors:
            print('console errors: %s' % errors)
            failed.append('console')
    finally:
        browser.close()
        server.close()
    if failed:
        print('FAILED: ' + ', '.join(failed))
        return 1
    print('all pictures within %.1f %%' % LIMIT)
    return 0


if __name__ == '__main__':
    sys.exit(main())
