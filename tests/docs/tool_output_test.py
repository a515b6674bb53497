#!/usr/bin/python3
"""The documents' copies of the snapshot tool's output are the tool's own
text: each fenced block after a line

    <!-- tool output: ARGS -->

in README.md or docs/*.md is what `wuerfelgeometrik-snapshot ARGS` prints,
or, when ARGS end in --explain, the file --explain writes for them. The
--help of docs/snapshot.md must be among them.

usage: tool_output_test.py SOURCE_DIR SNAPSHOT_TOOL"""

import glob
import os
import re
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mdtext  # noqa: E402

SRC = TOOL = None
MARK = re.compile(r'^<!-- tool output: (.*?) -->$')


def copies(text):
    """(line number, arguments, block text) of each marked block."""
    lines = text.split('\n')
    out = []
    for i, line in enumerate(lines):
        m = MARK.match(line)
        if not m:
            continue
        start = i + 1
        if start >= len(lines) or not lines[start].startswith('```'):
            raise ValueError('line %d: no fenced block follows the mark' % (i + 1))
        end = lines.index('```', start + 1)
        out.append((i + 1, m.group(1).split(), '\n'.join(lines[start + 1:end]) + '\n'))
    return out


def tool_text(args):
    """What the tool gives for the arguments: its standard output, or the
    file of a trailing --explain."""
    if args[-1:] != ['--explain']:
        return subprocess.run([TOOL] + args, check=True, capture_output=True).stdout.decode('utf-8')
    with tempfile.TemporaryDirectory() as tmp:
        listing = os.path.join(tmp, 'listing.txt')
        subprocess.run([TOOL] + args + [listing, '--out', os.path.join(tmp, 'picture.png')],
                       check=True, capture_output=True)
        return mdtext.read(listing)


class ToolOutputTest(unittest.TestCase):
    def test_copies_are_the_tools_text(self):
        found = []
        for doc in [os.path.join(SRC, 'README.md')] + sorted(glob.glob(os.path.join(SRC, 'docs', '*.md'))):
            for line, args, text in copies(mdtext.read(doc)):
                name = '%s:%d' % (os.path.relpath(doc, SRC), line)
                found.append((name, args))
                with self.subTest(copy=name, args=' '.join(args)):
                    self.assertEqual(text, tool_text(args), 'copy the tool\'s text into the document')
        self.assertIn(('docs/snapshot.md', ['--help']), [(n.split(':')[0], a) for n, a in found],
                      'docs/snapshot.md has no checked copy of --help')

    def test_a_copy_that_differs_is_seen(self):
        doc = '<!-- tool output: --help -->\n```\n%s```\n' % tool_text(['--help']).replace('--axes', '--axis')
        (_, args, text), = copies(doc)
        self.assertNotEqual(text, tool_text(args))


if __name__ == '__main__':
    SRC = os.path.abspath(sys.argv.pop(1))
    TOOL = sys.argv.pop(1)
    unittest.main()
