"""Comparing the page's picture with the desktop snapshot tool's."""

import os
import subprocess
import tempfile

from PIL import Image, ImageChops

TOLERANCE = 8  # a channel off by more than this counts the pixel as different


def difference(a, b):
    """(pixels that differ, their share in percent, their bounding box, the mask image)."""
    if a.size != b.size:
        raise ValueError('sizes differ: %s and %s' % (a.size, b.size))
    d = ImageChops.difference(a.convert('RGB'), b.convert('RGB'))
    channels = [c.point(lambda v: 255 if v > TOLERANCE else 0) for c in d.split()]
    mask = ImageChops.lighter(ImageChops.lighter(channels[0], channels[1]), channels[2])
    count = mask.histogram()[255]
    return count, 100.0 * count / (a.size[0] * a.size[1]), mask.getbbox(), mask


def snapshot(tool, args, width=1920, height=1040):
    """The desktop program's picture of a state, from its snapshot tool."""
    with tempfile.TemporaryDirectory() as d:
        out = os.path.join(d, 'snapshot.png')
        subprocess.run([tool] + args + ['--size', '%dx%d' % (width, height), '--out', out], check=True)
        return Image.open(out).convert('RGB')
