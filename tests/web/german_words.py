"""The German words of a text, for the page's tests of its English edition:
the same rule as tests/support/GermanWords.cpp, read from the same sources.
A word (three letters or more, the Latin-1 letters counted) is German when a
German text of the catalogue (app/state/texts/*Texts.cpp) has it and it is
not one of the words both languages share (kShared in GermanWords.cpp)."""
import glob
import os
import re

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
LITERAL = r'"(?:[^"\\]|\\.)*"(?:\s*"(?:[^"\\]|\\.)*")*'
ENTRY = re.compile(r'\{\s*(%s)\s*,\s*(%s)\s*,\s*(%s)\s*\}' % (LITERAL, LITERAL, LITERAL))
WORD = re.compile('[A-Za-z0-9\u00c0-\u00ff]{3,}')


def _string(literal):
    """The text of one or more adjacent C++ string literals."""
    parts = re.findall(r'"((?:[^"\\]|\\.)*)"', literal)
    return ''.join(re.sub(r'\\(.)', lambda m: {'n': '\n', 't': '\t'}.get(m.group(1), m.group(1)), p) for p in parts)


def _shared():
    with open(os.path.join(ROOT, 'tests', 'support', 'GermanWords.cpp'), encoding='utf-8') as f:
        source = f.read()
    block = re.search(r'kShared\s*=\s*\{(.*?)\};', source, re.S).group(1)
    block = re.sub(r'//[^\n]*', '', block)
    return set(re.findall(r'"([^"]*)"', block))


def _german():
    shared = _shared()
    words = set()
    for path in glob.glob(os.path.join(ROOT, 'app', 'state', 'texts', '*Texts.cpp')):
        with open(path, encoding='utf-8') as f:
            for entry in ENTRY.finditer(f.read()):
                words.update(w for w in WORD.findall(_string(entry.group(2))) if w not in shared)
    return words


GERMAN = _german()


def german_words_in(text):
    return [w for w in WORD.findall(text) if w in GERMAN]
