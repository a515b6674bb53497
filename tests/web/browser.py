"""Support for the browser tests: the page's folder served on 127.0.0.1, a
headless chromium with software WebGL 2 started with a fresh profile, and a
small client of its DevTools protocol (one page, commands and events over
one WebSocket). Every console message of the page is kept, so that a test
can check that the page logged no error."""

import base64
import functools
import http.server
import json
import shutil
import socket
import subprocess
import tempfile
import threading
import time
import unittest
import urllib.request

import websocket

CHROMIUM_FLAGS = [
    '--headless=new', '--no-sandbox', '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--mute-audio', '--hide-scrollbars',
]


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Server:
    """The site folder on http://127.0.0.1:PORT/, in a thread."""

    def __init__(self, folder):
        handler = functools.partial(QuietHandler, directory=folder)
        handler.extensions_map = dict(QuietHandler.extensions_map, **{'.wasm': 'application/wasm'})
        self.httpd = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
        self.port = self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def url(self, path=''):
        return 'http://127.0.0.1:%d/%s' % (self.port, path)

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def free_port():
    with socket.socket() as s:
        s.bind(('127.0.0.1', 0))
        return s.getsockname()[1]


class Browser:
    """A headless chromium and its one page."""

    def __init__(self, width=1280, height=800):
        self.profile = tempfile.mkdtemp(prefix='wg-chromium-')
        port = free_port()
        exe = shutil.which('chromium') or 'chromium'
        self.process = subprocess.Popen(
            [exe] + CHROMIUM_FLAGS + ['--remote-debugging-port=%d' % port, '--user-data-dir=' + self.profile,
                                      '--window-size=%d,%d' % (width, height), 'about:blank'],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.time() + 30
        pages = None
        while time.time() < deadline:
            try:
                with urllib.request.urlopen('http://127.0.0.1:%d/json/list' % port, timeout=2) as r:
                    pages = [p for p in json.load(r) if p.get('type') == 'page']
                if pages:
                    break
            except OSError:
                pass
            time.sleep(0.2)
        if not pages:
            self.close()
            raise RuntimeError('chromium did not start')
        self.ws = websocket.create_connection(pages[0]['webSocketDebuggerUrl'], timeout=60, suppress_origin=True)
        self.next_id = 0
        self.events = []
        self.console = []
        self.send('Runtime.enable')
        self.send('Log.enable')
        self.send('Page.enable')

    def close(self):
        try:
            self.ws.close()
        except Exception:
            pass
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)

    def _event(self, message):
        self.events.append(message)
        method = message.get('method')
        params = message.get('params', {})
        if method == 'Runtime.consoleAPICalled':
            text = ' '.join(str(a.get('value', a.get('description', ''))) for a in params.get('args', []))
            self.console.append((params.get('type'), text))
        elif method == 'Runtime.exceptionThrown':
            d = params.get('exceptionDetails', {})
            self.console.append(('exception', d.get('exception', {}).get('description', d.get('text'))))
        elif method == 'Log.entryAdded':
            e = params.get('entry', {})
            self.console.append((e.get('level'), e.get('text', '') + ' ' + e.get('url', '')))

    def send(self, method, **params):
        self.next_id += 1
        my_id = self.next_id
        self.ws.send(json.dumps({'id': my_id, 'method': method, 'params': params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get('id') == my_id:
                if 'error' in message:
                    raise RuntimeError('%s: %s' % (method, message['error']))
                return message.get('result', {})
            self._event(message)

    def evaluate(self, expression, await_promise=False):
        result = self.send('Runtime.evaluate', expression=expression, returnByValue=True, awaitPromise=await_promise)
        if 'exceptionDetails' in result:
            d = result['exceptionDetails']
            raise RuntimeError('page: %s' % d.get('exception', {}).get('description', d.get('text')))
        return result.get('result', {}).get('value')

    def wait_for(self, expression, timeout=30, await_promise=False):
        # A page being replaced (a reload) may answer with an error for a
        # moment: asked again until the deadline.
        deadline = time.time() + timeout
        last_error = None
        while time.time() < deadline:
            try:
                if self.evaluate(expression, await_promise):
                    return
            except RuntimeError as e:
                last_error = e
            time.sleep(0.05)
        raise RuntimeError('timed out waiting for ' + expression + (' (%s)' % last_error if last_error else ''))

    def viewport(self, width, height, ratio=1):
        self.send('Emulation.setDeviceMetricsOverride', width=width, height=height, deviceScaleFactor=ratio,
                  mobile=False)

    def client_size(self, server, width, height, ratio=1):
        """Sizes the window so that the page's picture (below its menu bar)
        is width x height logical pixels."""
        if not hasattr(self, 'menu_height'):
            self.viewport(width, height + 100)
            self.open(server.url('index.html'), start_paused=True)
            self.menu_height = self.evaluate("document.getElementById('client').offsetTop")
        self.viewport(width, height + self.menu_height, ratio)

    def open(self, url, start_paused=False):
        """Loads the page and waits until its first frame is drawn."""
        script = 'window.wgStartPaused = %s;' % ('true' if start_paused else 'false')
        self.send('Page.addScriptToEvaluateOnNewDocument', source=script)
        self.send('Page.navigate', url=url)
        self.wait_for("typeof Page !== 'undefined' && Page.ready === true")

    def key(self, key, code=None, text=None, modifiers=0, key_code=0):
        base = {'key': key, 'code': code or key, 'modifiers': modifiers, 'windowsVirtualKeyCode': key_code}
        down = dict(base, type='keyDown')
        if text is not None:
            down['text'] = text
        self.send('Input.dispatchKeyEvent', **down)
        self.send('Input.dispatchKeyEvent', **dict(base, type='keyUp'))

    def type_text(self, text):
        for ch in text:
            self.key(ch, code='Digit' + ch if ch.isdigit() else ch, text=ch, key_code=ord(ch.upper()))

    def click(self, selector):
        """A real mouse click at the middle of the element."""
        box = self.evaluate("(function(){var r=document.querySelector(%s).getBoundingClientRect();"
                            "return [r.left+r.width/2, r.top+r.height/2];})()" % json.dumps(selector))
        for kind in ('mousePressed', 'mouseReleased'):
            self.send('Input.dispatchMouseEvent', type=kind, x=box[0], y=box[1], button='left', clickCount=1)

    def pixels(self, expression='Page.pixels()'):
        """The picture of a frame drawn now, as an RGB image (top row first);
        or of another expression with the value of Page.pixels()."""
        from PIL import Image
        w, h = self.evaluate("[document.getElementById('picture').width, document.getElementById('picture').height]")
        raw = base64.b64decode(self.evaluate(expression))
        return Image.frombytes('RGBA', (w, h), raw).transpose(Image.Transpose.FLIP_TOP_BOTTOM).convert('RGB')

    def errors(self):
        """Console messages of level error, and uncaught exceptions."""
        return [c for c in self.console if c[0] in ('error', 'exception', 'assert')]


class PageTestCase(unittest.TestCase):
    """One server and one chromium for a test class; each test starts with an
    empty console and ends checking that the page logged no error.
    `site` and `snapshot` are set by `main()` from the command line."""
    site = None
    snapshot = None
    width, height = 1280, 800

    @classmethod
    def setUpClass(cls):
        cls.server = Server(cls.site)
        cls.browser = Browser()
        cls.browser.viewport(cls.width, cls.height)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.close()

    def setUp(self):
        self.b = self.browser
        self.b.console.clear()

    def tearDown(self):
        self.assertEqual(self.b.errors(), [], 'console errors')

    def open(self, query='', paused=True):
        self.b.open(self.server.url('index.html' + query), start_paused=paused)

    def js(self, expression):
        return self.b.evaluate(expression)


def main():
    """Runs the calling module's tests: `test.py SITE_DIR SNAPSHOT_TOOL [unittest args]`."""
    import sys
    PageTestCase.site = sys.argv.pop(1)
    PageTestCase.snapshot = sys.argv.pop(1)
    unittest.main(module='__main__', verbosity=2)
