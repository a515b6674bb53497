"""The table of the examples as the snapshot tool lists it (--list-examples):
the one list the browser tests and the page's benchmark take them from."""

import collections
import subprocess

Example = collections.namedtuple('Example', 'number id menu name text menu_title')


def example_list(tool):
    """The examples in the order of the table, each an Example."""
    out = subprocess.run([tool, '--list-examples'], check=True, capture_output=True).stdout.decode('utf-8')
    rows = []
    for line in out.splitlines():
        number, id_, menu, name, text, title = line.split('\t')
        rows.append(Example(number, int(id_), int(menu), name, text, title))
    if not rows:
        raise RuntimeError('%s --list-examples listed no example' % tool)
    return rows
