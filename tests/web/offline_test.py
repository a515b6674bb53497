#!/usr/bin/python3
"""The page offline and installable, in headless chromium: its service
worker keeps every file of the site, so that with the server gone a reload
still shows the picture (the snapshot tool's); online the newest files are
shown and kept; a new build (a new list and hash, as the build makes them)
replaces the old cache; the manifest parses, names the app and its icons,
which exist in their sizes, and chromium finds the page installable.

    offline_test.py SITE_DIR SNAPSHOT_TOOL
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from browser import PageTestCase, Server, main  # noqa: E402
from picture import difference, snapshot  # noqa: E402

OFFLINE = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'web', 'offline')
LIMIT = 0.1  # percent of the pixels that may differ from the snapshot tool's picture
PALE_YELLOW = (255, 255, 230)


def site_files(folder):
    """Every file of a site folder but the worker, as paths relative to it."""
    files = []
    for root, _, names in os.walk(folder):
        files += [os.path.relpath(os.path.join(root, n), folder).replace(os.sep, '/') for n in names]
    return sorted(f for f in files if f != 'sw.js')


def make_worker(folder):
    """The site's worker made anew, as the build makes it."""
    subprocess.run(['cmake', '-DSITE=' + folder, '-DTEMPLATE=' + os.path.join(OFFLINE, 'sw.js.in'),
                    '-P', os.path.join(OFFLINE, 'SiteFiles.cmake')], check=True)


def worker_cache(folder):
    """The cache name and the list of files written into a site's worker."""
    with open(os.path.join(folder, 'sw.js'), encoding='utf-8') as f:
        text = f.read()
    name = re.search(r"var CACHE = '([^']*)';", text).group(1)
    files = json.loads(re.search(r'var FILES = (\[.*?\]);', text, re.S).group(1).replace("'", '"'))
    return name, files


class WorkerListTest(unittest.TestCase):
    """The build's list of the site's files and the name of their cache."""

    def test_list_has_every_file_and_the_name_follows_their_contents(self):
        self.assertEqual(worker_cache(PageTestCase.site)[1], ['./'] + site_files(PageTestCase.site))
        with tempfile.TemporaryDirectory() as d:
            for name in ('index.html', 'page.js'):
                shutil.copy(os.path.join(PageTestCase.site, name), d)
            make_worker(d)
            first, files = worker_cache(d)
            self.assertRegex(first, r'^wuerfelgeometrik-[0-9a-f]{16}$')
            self.assertEqual(files, ['./', 'index.html', 'page.js'])
            os.makedirs(os.path.join(d, 'glyphs'))
            with open(os.path.join(d, 'glyphs', 'new.glyphs'), 'w') as f:
                f.write('x')
            make_worker(d)
            second, files = worker_cache(d)
            self.assertEqual(files, ['./', 'glyphs/new.glyphs', 'index.html', 'page.js'])
            with open(os.path.join(d, 'page.js'), 'a') as f:
                f.write('\n')
            make_worker(d)
            third, _ = worker_cache(d)
            self.assertEqual(len({first, second, third}), 3, 'each change of the site names a new cache')
            make_worker(d)
            self.assertEqual(worker_cache(d)[0], third, 'the same files, the same name')


class OfflineTest(PageTestCase):
    def setUp(self):
        super().setUp()
        # A copy of the site on a server of its own, which the tests change and take away.
        self.folder = tempfile.mkdtemp(prefix='wg-site-')
        self.addCleanup(shutil.rmtree, self.folder, True)
        shutil.copytree(self.site, self.folder, dirs_exist_ok=True)
        self.own = Server(self.folder)
        self.addCleanup(self.own.close)

    def open_kept(self, query='?beispiel=5.4'):
        """Opens the page and waits until its worker controls it and its cache holds every file."""
        self.b.open(self.own.url('index.html' + query), start_paused=True)
        self.b.wait_for('navigator.serviceWorker.controller !== null')
        name, files = worker_cache(self.folder)
        self.js('window.wantedFiles = %s' % json.dumps(sorted(self.own.url('' if f == './' else f) for f in files)))
        self.b.wait_for("caches.open(%r).then(c => c.keys()).then(r => JSON.stringify(r.map(q => q.url).sort())"
                        " === JSON.stringify(wantedFiles))" % name, timeout=60, await_promise=True)
        return name

    def reload(self):
        self.js('window.beforeReload = true; location.reload()')
        self.b.wait_for("window.beforeReload === undefined && typeof Page !== 'undefined' && Page.ready === true")

    def test_page_works_without_the_server(self):
        self.open_kept()
        self.own.close()
        with self.assertRaises(OSError, msg='the server is gone'):
            urllib.request.urlopen(self.own.url('index.html'), timeout=5)
        self.reload()
        self.assertTrue(self.js('navigator.serviceWorker.controller !== null'), 'the worker answered')
        image = self.b.pixels()
        w, h = image.size
        self.assertEqual(image.getpixel((2, 2)), PALE_YELLOW)
        # 5.4's cube stands at the middle of the picture.
        self.assertNotEqual(image.getpixel((w // 2, h // 2)), PALE_YELLOW)
        count, share, box, _ = difference(snapshot(self.snapshot, ['5.4'], w, h), image)
        self.assertLessEqual(share, LIMIT, '%d pixels differ in %s' % (count, box))
        self.assertGreater(self.js("document.querySelectorAll('#menubar button').length"), 3, 'the page is built')

    def test_online_the_newest_files_are_shown_and_kept(self):
        self.open_kept()
        with open(os.path.join(self.folder, 'index.html'), encoding='utf-8') as f:
            page = f.read()
        with open(os.path.join(self.folder, 'index.html'), 'w', encoding='utf-8') as f:
            f.write(page.replace('<title>', '<meta name="wg-newer" content="1">\n<title>'))
        self.reload()
        self.assertTrue(self.js("document.querySelector('meta[name=wg-newer]') !== null"), 'the newest page')
        self.own.close()
        self.reload()
        self.assertTrue(self.js("document.querySelector('meta[name=wg-newer]') !== null"), 'the newest page kept')

    def test_new_build_replaces_the_old_cache(self):
        old = self.open_kept()
        with open(os.path.join(self.folder, 'page.js'), 'a', encoding='utf-8') as f:
            f.write('\n// built again\n')
        make_worker(self.folder)
        new = worker_cache(self.folder)[0]
        self.assertNotEqual(new, old)
        self.b.evaluate('navigator.serviceWorker.getRegistration().then(r => r.update()).then(() => 1)',
                        await_promise=True)
        self.b.wait_for('caches.keys().then(k => JSON.stringify(k) === %r)' % json.dumps([new]), timeout=60,
                        await_promise=True)

    def test_manifest_names_the_app_and_its_icons(self):
        from PIL import Image
        self.open_kept()
        shown = self.b.send('Page.getAppManifest')
        self.assertEqual(shown['errors'], [])
        self.assertEqual(shown['url'], self.own.url('manifest.webmanifest'))
        manifest = json.loads(shown['data'])
        self.assertEqual(manifest['name'], 'W\u00fcrfelgeometrik')
        self.assertTrue(manifest['short_name'])
        self.assertEqual(manifest['display'], 'standalone')
        self.assertTrue(os.path.isfile(os.path.join(self.folder, manifest['start_url'])))
        self.assertRegex(manifest['theme_color'], r'^#[0-9a-f]{6}$')
        sizes = {}
        for icon in manifest['icons']:
            path = os.path.join(self.folder, icon['src'])
            self.assertTrue(os.path.isfile(path), icon['src'])
            if icon['type'] == 'image/png':
                with Image.open(path) as image:
                    self.assertEqual('%dx%d' % image.size, icon['sizes'], icon['src'])
                    sizes[icon['sizes']] = image.getpixel((image.size[0] // 2, image.size[1] // 2))
        self.assertEqual(sorted(sizes), ['192x192', '512x512'])
        # Drawn from the picture of the cube, not empty.
        self.assertTrue(all(p[3] == 255 and p[:3] != (0, 0, 0) for p in sizes.values()), sizes)
        self.assertEqual(self.b.send('Page.getInstallabilityErrors')['installabilityErrors'], [])


if __name__ == '__main__':
    main()
