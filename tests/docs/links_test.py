#!/usr/bin/python3
"""Every relative link and picture of README.md and docs/*.md leads to a file
of the source tree, and a link to a heading (#anchor) to a heading of that
document, by GitHub's anchors.

usage: links_test.py SOURCE_DIR"""

import glob
import os
import sys
import unittest
import urllib.parse

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mdtext  # noqa: E402

SRC = None


def documents(src):
    return [os.path.join(src, 'README.md')] + sorted(glob.glob(os.path.join(src, 'docs', '*.md')))


def broken_links(doc, src):
    """The links of one document that lead nowhere, as 'file:line: target: why'."""
    text = mdtext.read(doc)
    out = []
    for line, target in mdtext.links(text):
        if urllib.parse.urlsplit(target).scheme:
            continue  # http:, https:, mailto:
        path, _, anchor = target.partition('#')
        path = urllib.parse.unquote(path)
        where = doc if path == '' else os.path.normpath(os.path.join(os.path.dirname(doc), path))
        why = None
        if path.startswith('/'):
            why = 'an absolute path, which does not lead into the repository'
        elif not os.path.exists(where):
            why = 'no such file'
        elif os.path.relpath(where, src).startswith('..'):
            why = 'outside the source tree'
        elif anchor:
            if not where.endswith('.md') or not os.path.isfile(where):
                why = 'an anchor into a file that is no Markdown document'
            elif anchor not in mdtext.anchors(mdtext.read(where)):
                why = 'no heading with the anchor #%s' % anchor
        if why:
            out.append('%s:%d: %s: %s' % (os.path.relpath(doc, src), line, target, why))
    return out


class LinksTest(unittest.TestCase):
    def test_every_link_resolves(self):
        docs = documents(SRC)
        self.assertGreater(len(docs), 1, 'no documents in docs/')
        for doc in docs:
            with self.subTest(doc=os.path.relpath(doc, SRC)):
                self.assertEqual(broken_links(doc, SRC), [])

    def test_readme_leads_to_every_page(self):
        readme = mdtext.read(os.path.join(SRC, 'README.md'))
        targets = {t.partition('#')[0] for _, t in mdtext.links(readme)}
        for doc in documents(SRC)[1:]:
            with self.subTest(doc=os.path.relpath(doc, SRC)):
                self.assertIn(os.path.relpath(doc, SRC), targets, 'README.md has no link to it')


def write(path, text):
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)


class CheckerTest(unittest.TestCase):
    """The checker itself on a small tree: each kind of broken link found,
    and the working ones left alone."""

    def test_broken_links_are_found(self):
        import tempfile
        with tempfile.TemporaryDirectory() as tree:
            os.mkdir(os.path.join(tree, 'docs'))
            open(os.path.join(tree, 'pic.png'), 'wb').close()
            write(os.path.join(tree, 'docs', 'page.md'), '# Die Seite: `--explain` und Ü\n\n## Twice\n\n## Twice\n')
            write(os.path.join(tree, 'README.md'), '\n'.join([
                '[ok](docs/page.md) [ok](docs/page.md#die-seite---explain-und-ü)',
                '[ok](docs/page.md#twice-1) <img src="pic.png"> [web](https://example.org/x.md#nothing)',
                '[gone](docs/none.md)',
                '<img src="docs/pic.png" alt="gone">',
                '[bad anchor](docs/page.md#twice-2)',
                '[bad anchor here](#nothing)',
                '`[in code](nowhere.md)`',
                '```',
                '[in a block](nowhere.md)',
                '```',
            ]) + '\n')
            found = broken_links(os.path.join(tree, 'README.md'), tree)
        self.assertEqual([f.split(': ')[0] for f in found],
                         ['README.md:3', 'README.md:4', 'README.md:5', 'README.md:6'], found)


if __name__ == '__main__':
    SRC = os.path.abspath(sys.argv.pop(1))
    unittest.main()
