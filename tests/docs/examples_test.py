#!/usr/bin/python3
"""Every list of the examples outside the C++ table is the table's: the
gallery script, the gallery's pictures and page, the AppStream metainfo's
screenshots, the README's table of the menus, the link words of
docs/browser.md, the lists of the menus in docs/manual.md and the program's
manual page; and no text of the sources counts the examples otherwise than
the table. The table is the snapshot tool's --list-examples.

usage: examples_test.py SOURCE_DIR SNAPSHOT_TOOL"""

import os
import re
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mdtext  # noqa: E402

SRC = TOOL = None
NUMBER = re.compile(r'(?<![\d.])\d+\.\d+(?![\d.])')


class Table:
    """The examples (numbers in the table's order) and the menus (titles in
    the menu bar's order, each with the numbers of its examples)."""

    def __init__(self, listing):
        self.numbers = []
        menus = {}
        for line in listing.splitlines():
            number, _id, menu, _name, _text, title = line.split('\t')
            self.numbers.append(number)
            menus.setdefault(int(menu), [re.sub(r'[\s|]+$', '', title), []])[1].append(number)
        self.menus = [tuple(menus[m]) for m in sorted(menus)]


def table():
    out = subprocess.run([TOOL, '--list-examples'], check=True, capture_output=True).stdout.decode('utf-8')
    t = Table(out)
    if not t.numbers:
        raise RuntimeError('--list-examples listed no example')
    return t


def src(*parts):
    return mdtext.read(os.path.join(SRC, *parts))


def unroff(text):
    """A line of the manual page's source as read: escapes and font marks gone."""
    text = re.sub(r'^\.(B|BR|I|IR|RB)\s+', '', text)
    text = text.replace('\\-', '-').replace('\\(en', '\u2013')
    text = re.sub(r'\\f[RBIP]', '', text)
    return text.replace('"', '')


def man_section(text, name):
    m = re.search(r'^\.SH %s\n(.*?)(?=^\.SH )' % name, text, re.S | re.M)
    return m.group(1) if m else ''


# The number words that could count the examples, English and German, from
# three on: "one" and "two" examples are a part of them (the pair of a scene
# file), not their count. Digits count them after "all" ("all 10 examples");
# other digits before "examples" number something else (the steps of layers.sh).
WORDS = ('one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen '
         'sixteen seventeen eighteen nineteen twenty').split()
WORTE = ('eins zwei drei vier f\u00fcnf sechs sieben acht neun zehn elf zw\u00f6lf dreizehn vierzehn '
         'f\u00fcnfzehn sechzehn siebzehn achtzehn neunzehn zwanzig').split()
# A number, up to two words that describe (not "of the"), and the examples,
# also as the end of a compound ("OpenGL-Beispiele").
COUNT = re.compile(r'\b(%s|%s|(?<=all )\d+|(?<=alle )\d+)\s+'
                   r'(?:(?!(?:of|the|per|for|and|or|in|der|die|das|den|und|oder|von|aus)\b)[\w,-]+\s+){0,2}?'
                   r'(?:[^\W\d_][\w]*-)?(examples|beispiele|beispielen)\b'
                   % ('|'.join(WORDS[2:]), '|'.join(WORTE[2:])), re.I)


def counts(text):
    """(count, words) of each place in a text that says how many examples there are."""
    out = []
    for m in COUNT.finditer(text):
        word = m.group(1).lower()
        n = int(word) if word.isdigit() else (WORDS.index(word) + 1 if word in WORDS else WORTE.index(word) + 1)
        out.append((n, m.group(0)))
    return out


def source_texts(root):
    """(path, text) of every text file of the source tree, without the build
    folders and version control."""
    for folder, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if not d.startswith(('build', '.git', '__pycache__'))]
        if os.path.relpath(folder, root) == os.path.join('tests', 'docs'):
            continue  # this test's own sentences of counts
        for f in files:
            path = os.path.join(folder, f)
            try:
                with open(path, encoding='utf-8') as fh:
                    yield os.path.relpath(path, root), fh.read()
            except (UnicodeDecodeError, OSError):
                continue


class ListsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.t = table()

    def test_gallery_script_makes_a_picture_of_each_example(self):
        script = src('tools', 'gallery', 'make-gallery.sh')
        stills = re.findall(r'^still +beispiel-(\S+) +(\S+)', script, re.M)
        self.assertEqual([name for name, _ in stills], self.t.numbers, 'the still pictures of make-gallery.sh')
        for name, example in stills:
            self.assertEqual(name, example, 'beispiel-%s.png shows example %s' % (name, example))
        for name, example in re.findall(r'^anim +beispiel-(\S+) +\S+ +\S+ +(\S+)', script, re.M):
            self.assertEqual(name, example, 'beispiel-%s.gif shows example %s' % (name, example))
            self.assertIn(example, self.t.numbers, 'an animation of no example')

    def test_gallery_has_a_picture_and_a_row_of_each_example(self):
        files = sorted(f for f in os.listdir(os.path.join(SRC, 'docs', 'gallery')) if f.endswith('.png'))
        self.assertEqual(files, sorted('beispiel-%s.png' % n for n in self.t.numbers), 'docs/gallery: run make-gallery.sh')
        rows = mdtext.table_rows(src('docs', 'gallery.md'), ['Beispiel / Example'])
        self.assertIsNotNone(rows, 'docs/gallery.md has no table "Beispiel / Example"')
        shown = [re.search(r'src="gallery/beispiel-(\S+)\.png"', r[0]).group(1) for r in rows]
        self.assertEqual(shown, self.t.numbers, 'the rows of docs/gallery.md')
        for number, row in zip(shown, rows):
            self.assertTrue(row[1].startswith('**%s ' % number), 'the row of %s names it: %s' % (number, row[1][:40]))

    def test_metainfo_has_a_screenshot_of_each_example(self):
        root = ET.fromstring(src('packaging', 'org.example.wuerfelgeometrik.metainfo.xml.in'))
        shots = root.findall('screenshots/screenshot')
        names = [os.path.basename(s.find('image').text) for s in shots]
        self.assertEqual(names, ['beispiel-%s.png' % n for n in self.t.numbers], 'the metainfo\'s screenshots')
        for number, shot in zip(self.t.numbers, shots):
            for caption in shot.findall('caption'):
                self.assertTrue(caption.text.startswith(number + ':'), 'caption of %s: %s' % (number, caption.text))

    def test_readme_menu_table_is_the_menu_bar(self):
        rows = mdtext.table_rows(src('README.md'), ['Menu', 'Examples'])
        self.assertIsNotNone(rows, 'README.md has no table "Menu | Examples"')
        expected = [(title, numbers) for title, numbers in self.t.menus] + [('Ende', [])]
        self.assertEqual([(r[0], NUMBER.findall(r[1])) for r in rows], expected)

    def test_link_words_name_every_example(self):
        rows = mdtext.table_rows(src('docs', 'browser.md'), ['Word', 'Values'])
        self.assertIsNotNone(rows, 'docs/browser.md has no table "Word | Values"')
        values = [r[1] for r in rows if r[0] == '`beispiel`']
        self.assertEqual(len(values), 1, 'no row for the word beispiel')
        self.assertEqual(re.findall(r'`([^`]+)`', values[0]), self.t.numbers)

    def test_manual_names_the_access_key_of_every_menu(self):
        keys = re.findall(r'Alt\+(\S) "([^"]+)"', ' '.join(src('docs', 'manual.md').split()))
        self.assertEqual([title for _, title in keys], [title for title, _ in self.t.menus])
        for key, title in keys:
            self.assertIn(key.lower(), title.lower(), 'Alt+%s is no key of "%s"' % (key, title))

    def test_manual_page_describes_every_menu_and_its_keys(self):
        page = src('packaging', 'man', 'wuerfelgeometrik.1.in')
        described = {}
        lines = man_section(page, 'DESCRIPTION').split('\n')
        for i, line in enumerate(lines):
            if i > 0 and lines[i - 1] == '.TP' and line.startswith('.B '):
                text = []
                for follow in lines[i + 1:]:
                    if follow.startswith('.'):
                        break
                    text.append(follow)
                described[unroff(line)] = NUMBER.findall(' '.join(text))
        for title, numbers in self.t.menus:
            self.assertEqual(described.get(title), numbers, 'the manual page\'s entry "%s"' % title)
        keys_text = man_section(page, 'KEYS')
        tag = re.search(r'^\.BR Alt\+.*$', keys_text, re.M)
        self.assertIsNotNone(tag, 'KEYS has no entry of the menus\' Alt keys')
        alt = re.findall(r'Alt\+(\S)', tag.group(0).replace('"', ' '))
        self.assertEqual(len(alt), len(self.t.menus) + 1, 'Alt keys of the menus and Ende: %s' % alt)
        named = unroff(' '.join(unroff(l) for l in keys_text.split('\n')))
        for (title, _), key in zip(self.t.menus, alt):
            self.assertIn(title, named, 'KEYS does not name the menu "%s"' % title)
            self.assertIn(key.lower(), title.lower(), 'Alt+%s is no key of "%s"' % (key, title))

    def test_no_text_counts_the_examples_otherwise(self):
        wrong = []
        for path, text in source_texts(SRC):
            for n, words in counts(text):
                if n != len(self.t.numbers):
                    wrong.append('%s: "%s"' % (path, words))
        self.assertEqual(wrong, [], 'the table has %d examples' % len(self.t.numbers))


class CountsTest(unittest.TestCase):
    """The reader of counts on sentences, so that the check above can fail."""

    def test_counts_are_read(self):
        cases = [
            ('shows ten numbered, animated examples', [10]),
            ('zeigt zehn nummerierte, bewegte OpenGL-Beispiele', [10]),
            ('one of the examples; one file per pair of examples', []),
            ('Ein Fenster zeigt elf Beispiele', [11]),
            ('through all 10 examples with the clock', [10]),
            ('the state the two examples leave; 3 examples, 4 tools; --rounds 3 --examples', []),
            ('alle 12 Beispiele; the ten examples', [12, 10]),
            ('First release: ten animated OpenGL examples', [10]),
            ('Beispiele 5.20 + 5.21, the 5.25 examples', []),
            ('ten frames a second; 27 cubes; ten ticks', []),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                self.assertEqual([n for n, _ in counts(text)], expected)

    def test_table_reads_menus_in_order(self):
        t = Table('5.4\t1\t0\tA\tBeispiel 5.4 (a)\tBeispiele 5.4 + 5.7  ||\n'
                  '5.7\t2\t0\tB\tBeispiel 5.7 (b)\tBeispiele 5.4 + 5.7  ||\n'
                  '5.10\t11\t1\tC\tBeispiel 5.10 (c)\tBeispiel 5.10 ||\n')
        self.assertEqual(t.numbers, ['5.4', '5.7', '5.10'])
        self.assertEqual(t.menus, [('Beispiele 5.4 + 5.7', ['5.4', '5.7']), ('Beispiel 5.10', ['5.10'])])


if __name__ == '__main__':
    SRC = os.path.abspath(sys.argv.pop(1))
    TOOL = sys.argv.pop(1)
    unittest.main()
