"""The German words of texts, for the page's tests of its English edition:
the catalogue's own rule (tests/support/GermanWords.cpp), asked of the small
program german_words (tests/programs/german_words.cpp) that the test gets as
its third argument; take() reads it from the command line."""
import subprocess
import sys

TOOL = None


def take():
    """The program's path, taken from the command line before the tests' own
    arguments are read."""
    global TOOL
    TOOL = sys.argv.pop(3)


def german_words(texts):
    """Each text with the German words it has, those without one left out."""
    out = subprocess.run([TOOL], input='\n'.join(t.replace('\n', ' ') for t in texts) + '\n',
                         capture_output=True, text=True, check=True).stdout.split('\n')
    return {t: w for t, w in zip(texts, out) if w}


def german_words_in(text):
    """The German words of one text, in order."""
    found = german_words([text])
    return found[text].split() if text in found else []
