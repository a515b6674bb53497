"""Reading the project's Markdown documents: their text outside code, their
headings as GitHub makes anchors of them, their links, and their tables."""

import re
import unicodedata

FENCE = re.compile(r'^\s*(```|~~~)')


def prose_lines(text):
    """(line number, line) of the lines outside fenced and indented code
    blocks, with inline code spans blanked out."""
    out = []
    in_fence = False
    previous_blank = True
    for number, line in enumerate(text.split('\n'), 1):
        if FENCE.match(line):
            in_fence = not in_fence
            previous_blank = False
            continue
        if in_fence:
            continue
        if previous_blank and line.startswith('    ') and not line.lstrip().startswith(('-', '*', '|')):
            continue  # an indented code block (its lines follow a blank one)
        previous_blank = line.strip() == '' or (previous_blank and line.startswith('    '))
        out.append((number, re.sub(r'`[^`]*`', lambda m: ' ' * len(m.group(0)), line)))
    return out


def plain_heading(text):
    """A heading's text as rendered: code marks, emphasis and links removed."""
    text = re.sub(r'!?\[([^\]]*)\]\([^)]*\)', r'\1', text)
    text = text.replace('`', '')
    text = re.sub(r'(\*\*|__|\*|_)(.+?)\1', r'\2', text)
    return re.sub(r'<[^>]+>', '', text).strip()


def slug(heading):
    """GitHub's anchor of a heading: lower case, every character that is no
    letter, digit, space, hyphen or underscore dropped, spaces made hyphens."""
    text = unicodedata.normalize('NFC', plain_heading(heading)).lower()
    text = ''.join(c for c in text if c.isalnum() or c in ' -_')
    return text.replace(' ', '-')


def anchors(text):
    """The anchors of a document's headings, repeated ones numbered as GitHub
    numbers them (name, name-1, name-2, ...)."""
    seen = {}
    out = set()
    in_fence = False
    for line in text.split('\n'):
        if FENCE.match(line):
            in_fence = not in_fence
            continue
        m = None if in_fence else re.match(r'^#{1,6}\s+(.*?)\s*#*\s*$', line)
        if not m:
            continue
        base = slug(m.group(1))
        n = seen.get(base, 0)
        out.add(base if n == 0 else '%s-%d' % (base, n))
        seen[base] = n + 1
    return out


LINK = re.compile(r'!?\[[^\]]*\]\(\s*<?([^)\s>]+)>?(?:\s+"[^"]*")?\s*\)')
HTML = re.compile(r'<(?:img|a)\b[^>]*?\b(?:src|href)="([^"]+)"', re.I)


def links(text):
    """(line number, target) of every Markdown link, image and HTML src or
    href outside code."""
    out = []
    for number, line in prose_lines(text):
        out += [(number, m.group(1)) for m in LINK.finditer(line)]
        out += [(number, m.group(1)) for m in HTML.finditer(line)]
    return out


def table_rows(text, header_cells):
    """The rows (lists of cell texts) of the table whose header row starts
    with the given cells; None when the document has no such table."""
    lines = text.split('\n')
    for i, line in enumerate(lines):
        cells = split_row(line)
        if cells is not None and cells[:len(header_cells)] == header_cells:
            rows = []
            for row in lines[i + 2:]:
                cells = split_row(row)
                if cells is None:
                    break
                rows.append(cells)
            return rows
    return None


def split_row(line):
    line = line.strip()
    if not (line.startswith('|') and line.endswith('|')):
        return None
    return [c.strip() for c in line[1:-1].split('|')]


def read(path):
    with open(path, encoding='utf-8') as f:
        return f.read()
