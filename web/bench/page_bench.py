#!/usr/bin/python3
"""The browser edition's speed (a benchmark, not a test): for each example,
turning about all axes at 1920 x 1040, the page's milliseconds per frame in
headless chromium with software WebGL 2 (SwiftShader), each frame a tick of
the clock and its picture, finished by reading back one pixel; beside it
the desktop program's, each frame to glFinish in an offscreen context of
Mesa llvmpipe, as the desktop benchmark measures it (its offscreen run,
wuerfelgeometrik-bench --child-offscreen); then the frames the page really
shows in five seconds of its running clock (10 a second when it keeps up).

    page_bench.py SITE_DIR DESKTOP_BENCH [--frames N] [--examples 5.4,5.23] [--snapshot TOOL]

The examples are those the snapshot tool lists (--list-examples; by default
the wuerfelgeometrik-snapshot beside DESKTOP_BENCH).

The desktop benchmark needs an X display (xvfb-run where there is none).
"""
import argparse
import os
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tests', 'web'))

from browser import Browser, Server  # noqa: E402
from examples import example_list  # noqa: E402

MEASURE = """(function (n) {
  var gl = document.getElementById('picture').getContext('webgl2');
  var pixel = new Uint8Array(4), times = [];
  for (var i = 0; i < n + 5; ++i) {
    var t = performance.now();
    Page.core.single_step();
    Page.paint();
    gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
    if (i >= 5) times.push(performance.now() - t);
  }
  return times;
})(%d)"""

COUNT_FRAMES = """new Promise(function (done) {
  var frames = 0, count = function () { ++frames; };
  Page.onFrame.push(count);
  setTimeout(function () { Page.onFrame.splice(Page.onFrame.indexOf(count), 1); done(frames); }, 5000);
})"""


def desktop_ms(bench, example, frames):
    """The desktop program's median milliseconds per frame, offscreen."""
    out = subprocess.run([bench, '--child-offscreen', example, str(frames)], check=True, capture_output=True,
                         text=True).stdout
    fields = dict(f.split('=') for f in out.split('RESULT', 1)[1].split())
    return float(fields['median_ms'])


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('site')
    ap.add_argument('bench')
    ap.add_argument('--frames', type=int, default=40)
    ap.add_argument('--examples', help='comma-separated numbers (default: every example the snapshot tool lists)')
    ap.add_argument('--snapshot', help='the snapshot tool (default: the one beside DESKTOP_BENCH)')
    o = ap.parse_args()
    if not o.examples:
        tool = o.snapshot or os.path.join(os.path.dirname(os.path.abspath(o.bench)), 'wuerfelgeometrik-snapshot')
        o.examples = ','.join(e.number for e in example_list(tool))
    server = Server(o.site)
    browser = Browser()
    rows = []
    try:
        browser.client_size(server, 1920, 1040)
        for e in o.examples.split(','):
            browser.open(server.url('index.html?beispiel=%s&achse=alle' % e), start_paused=True)
            times = browser.evaluate(MEASURE % o.frames)
            browser.evaluate('Page.core.set_paused(0)')
            shown = browser.evaluate(COUNT_FRAMES, await_promise=True)
            desktop = desktop_ms(o.bench, e, o.frames)
            rows.append((e, statistics.median(times), sorted(times)[int(0.95 * (len(times) - 1))], shown / 5.0,
                         desktop))
            print('%s done' % e, file=sys.stderr, flush=True)
    finally:
        browser.close()
        server.close()
    print('%d frames per example at 1920 x 1040, motion about all axes' % o.frames)
    print()
    print('| Example | page ms/frame (median) | page p95 ms | page frames/s with its clock | desktop ms/frame |')
    print('|---|---:|---:|---:|---:|')
    for e, median, p95, fps, desktop in rows:
        print('| %s | %.1f | %.1f | %.1f | %.1f |' % (e, median, p95, fps, desktop))
    slow = [r[0] for r in rows if r[3] < 9.5]
    print()
    print('Target: 10 frames a second for every example: %s' % ('met' if not slow else 'NOT met for ' + ', '.join(slow)))
    return 0


if __name__ == '__main__':
    sys.exit(main())
