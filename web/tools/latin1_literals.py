#!/usr/bin/env python3
"""Copies a C++ source, writing the characters of its ordinary string and
character literals that lie beyond ASCII as Latin-1 escapes ("ü" becomes
"\\xfc" ""), so that a compiler without -fexec-charset=ISO-8859-1 gives
the picture's texts the same 8-bit bytes. u8, u, U and L literals and
everything outside literals stay as they are.

    latin1_literals.py IN OUT
"""
import os
import sys


def convert(text):
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == '/' and text.startswith('//', i):
            j = text.find('\n', i)
            j = n if j < 0 else j
            out.append(text[i:j])
            i = j
            continue
        if c == '/' and text.startswith('/*', i):
            j = text.find('*/', i + 2)
            j = n if j < 0 else j + 2
            out.append(text[i:j])
            i = j
            continue
        if c in '"\'':
            # A prefix written right before the quote (u8, u, U, L, R).
            prefix = ''
            m = i - 1
            while m >= 0 and (text[m].isalnum() or text[m] == '_'):
                prefix = text[m] + prefix
                m -= 1
            raw = prefix.endswith('R') and c == '"'
            if raw:
                end = text.find('(', i)
                delim = ')' + text[i + 1:end] + '"'
                j = text.find(delim, end) + len(delim)
                out.append(text[i:j])
                i = j
                continue
            wide = prefix.rstrip('R') in ('u8', 'u', 'U', 'L')
            j = i + 1
            piece = [c]
            while j < n and text[j] != c:
                if text[j] == '\\':
                    piece.append(text[j:j + 2])
                    j += 2
                    continue
                ch = text[j]
                if ord(ch) > 127 and not wide:
                    code = ord(ch)
                    if code > 255:
                        raise SystemExit(f"{sys.argv[1]}: '{ch}' has no Latin-1 byte")
                    piece.append('\\x%02x' % code + (c + c if c == '"' else ''))
                else:
                    piece.append(ch)
                j += 1
            piece.append(c)
            out.append(''.join(piece))
            i = j + 1
            continue
        out.append(c)
        i += 1
    return ''.join(out)


def main():
    source, target = sys.argv[1], sys.argv[2]
    with open(source, encoding='utf-8') as f:
        text = f.read()
    os.makedirs(os.path.dirname(target) or '.', exist_ok=True)
    with open(target, 'w', encoding='utf-8') as f:
        f.write(convert(text))


if __name__ == '__main__':
    main()
