"""Drives Debian's headless Chromium over the DevTools protocol (python3-websocket) for the web
build's test and benchmark: a server of build/web on 127.0.0.1, a browser with SwiftShader's
WebGL2 on a fresh profile, and a page emulating a phone."""
import functools
import http.server
import json
import os
import shutil
import signal
import subprocess
import tempfile
import threading
import time
import urllib.parse
import urllib.request

import websocket

import web_serve

CHROMIUM = os.environ.get("VANTLE_CHROMIUM", "/usr/bin/chromium-headless-shell")


class Server:
    """build/web served on 127.0.0.1 on a free port, in a thread."""

    def __init__(self, directory):
        handler = functools.partial(web_serve.Handler, directory=directory)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.port = self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def url(self, args=None):
        page = f"http://127.0.0.1:{self.port}/index.html"
        return page + ("?args=" + urllib.parse.quote(args) if args else "")

    def close(self):
        self.httpd.shutdown()


class Page:
    """One page of the browser, spoken to over its DevTools web socket."""

    def __init__(self, ws_url):
        self.ws = websocket.create_connection(ws_url, timeout=600, suppress_origin=True)
        self.next_id = 0
        self.console = []  # (level, text)
        self.errors = []

    def send(self, method, **params):
        self.next_id += 1
        mine = self.next_id
        self.ws.send(json.dumps({"id": mine, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("id") == mine:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})
            self.event(message)

    def event(self, message):
        method = message.get("method")
        params = message.get("params", {})
        if method == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in params.get("args", []))
            self.console.append((params.get("type"), text))
            if params.get("type") == "error":
                self.errors.append(text)
        elif method == "Runtime.exceptionThrown":
            details = params.get("exceptionDetails", {})
            text = details.get("exception", {}).get("description") or details.get("text", "")
            self.errors.append("exception: " + text)
        elif method == "Log.entryAdded":
            entry = params.get("entry", {})
            if entry.get("level") == "error":
                self.errors.append(f"{entry.get('source')}: {entry.get('text')} {entry.get('url', '')}")

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result.get("result", {}).get("value")

    def pump(self, seconds):
        """Reads events for up to `seconds`."""
        self.ws.settimeout(seconds)
        try:
            self.event(json.loads(self.ws.recv()))
        except websocket.WebSocketTimeoutException:
            pass
        finally:
            self.ws.settimeout(600)

    def wait_for(self, expression, timeout, what):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            value = self.evaluate(expression)
            if value:
                return value
            self.pump(0.2)
        raise TimeoutError(f"{what}: not within {timeout} s")

    def wait_frames_for(self, expression, frames, timeout, what):
        """Waits until `expression` holds, for at most `frames` drawn frames (a slow machine draws
        them slowly) and `timeout` seconds; returns its value, or None once the frames are drawn."""
        last = self.frames() + frames
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            value = self.evaluate(expression)
            if value:
                return value
            if self.frames() >= last:
                return None
            self.pump(0.1)
        raise TimeoutError(f"{what}: not within {timeout} s")

    def phone(self, ratio):
        """A 390 x 844 phone at device pixel ratio `ratio`, with touch."""
        self.send("Emulation.setDeviceMetricsOverride", width=390, height=844, deviceScaleFactor=ratio,
                  mobile=True)
        self.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def open(self, url):
        self.send("Page.navigate", url=url)

    def frames(self):
        return self.evaluate("window.vantleAnimationFrames || 0")

    def tap(self, x, y, hold_frames=2):
        """A finger down at (x, y) in CSS pixels, held for `hold_frames` drawn frames, then up."""
        point = [{"x": x, "y": y, "radiusX": 4, "radiusY": 4, "force": 1, "id": 0}]
        self.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=point)
        start = self.frames()
        self.wait_for(f"(window.vantleAnimationFrames || 0) >= {start + hold_frames}", 300, "a held touch")
        self.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def task_seconds(self):
        metrics = self.send("Performance.getMetrics")["metrics"]
        return next(m["value"] for m in metrics if m["name"] == "TaskDuration")

    def close(self):
        self.ws.close()


class Browser:
    """A headless Chromium on a fresh profile, removed at the end."""

    def __init__(self, extra_flags=()):
        self.profile = tempfile.mkdtemp(prefix="vantle-chromium-")
        flags = [
            CHROMIUM, "--headless", "--remote-debugging-address=127.0.0.1", "--remote-debugging-port=0",
            f"--user-data-dir={self.profile}", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
            "--ignore-gpu-blocklist", "--no-first-run", "--no-default-browser-check",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--disable-extensions", "--disable-default-apps", "--disable-breakpad", "--mute-audio",
            "--metrics-recording-only", "--disable-background-timer-throttling",
            "--disable-renderer-backgrounding", "--disable-backgrounding-occluded-windows",
            "--autoplay-policy=user-gesture-required", *extra_flags, "about:blank",
        ]
        if os.geteuid() == 0:
            flags.insert(1, "--no-sandbox")  # Chromium's sandbox refuses to run as root
        # A session of its own: Debian's chromium-headless-shell is a script that starts the browser
        # as its child, and the whole group is ended at the close.
        # Its log goes to a file: a pipe nobody reads fills up and stops the browser.
        self.log = open(os.path.join(self.profile, "chromium.log"), "wb")
        self.process = subprocess.Popen(flags, stdout=subprocess.DEVNULL, stderr=self.log,
                                        start_new_session=True)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        end = time.monotonic() + 30
        while not os.path.exists(port_file) or os.path.getsize(port_file) == 0:
            if self.process.poll() is not None or time.monotonic() > end:
                with open(os.path.join(self.profile, "chromium.log"), errors="replace") as log:
                    raise RuntimeError("chromium did not start: " + log.read()[-2000:])
            time.sleep(0.05)
        with open(port_file) as f:
            self.port = int(f.readline())

    def page(self):
        with urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/list") as r:
            targets = json.load(r)
        target = next(t for t in targets if t.get("type") == "page")
        page = Page(target["webSocketDebuggerUrl"])
        for domain in ("Page", "Runtime", "Log", "Performance"):
            page.send(domain + ".enable")
        return page

    def close(self):
        group = self.process.pid  # the session's leader: its id is the group's
        try:
            os.killpg(group, signal.SIGTERM)
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            os.killpg(group, signal.SIGKILL)
        except ProcessLookupError:
            pass
        # The browser's own processes outlive the script that started them by a moment and write
        # into the profile as they go: it is removed once the whole group is gone.
        # (A process that has ended but is not yet reaped still counts: the wait is bounded.)
        start = time.monotonic()
        killed = False
        try:
            while time.monotonic() - start < 15:
                os.killpg(group, 0)
                if not killed and time.monotonic() - start > 10:
                    os.killpg(group, signal.SIGKILL)
                    killed = True
                time.sleep(0.05)
        except ProcessLookupError:
            pass
        self.log.close()
        shutil.rmtree(self.profile, ignore_errors=True)
