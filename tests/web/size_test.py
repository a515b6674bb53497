#!/usr/bin/python3
"""The page's script and wasm together stay under 250 KB when gzipped (as a
web server sends them); prints each file's size.

    size_test.py SITE_DIR
"""
import gzip
import os
import sys

LIMIT = 250 * 1024


def main():
    site = sys.argv[1]
    total = 0
    for name in sorted(os.listdir(site)):
        if not name.endswith(('.js', '.wasm')):
            continue
        with open(os.path.join(site, name), 'rb') as f:
            data = f.read()
        packed = len(gzip.compress(data, 9))
        total += packed
        print('%-24s %8d bytes, %7d gzipped' % (name, len(data), packed))
    print('script and wasm: %d bytes gzipped (limit %d)' % (total, LIMIT))
    if total == 0:
        print('FAILED: no script or wasm in ' + site)
        return 1
    if total >= LIMIT:
        print('FAILED: too large')
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
