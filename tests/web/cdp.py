"""Headless Chromium driven through the DevTools protocol, and the page's server: what the
browser check and the first-paint benchmark share. Everything runs on 127.0.0.1."""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.request

import websocket

HERE = os.path.dirname(os.path.abspath(__file__))
SERVE = os.path.join(HERE, "..", "..", "scripts", "web-serve.py")
CHROMIUM_FLAGS = [
    "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
]


def drain_events(ws, events, quiet):
    """Adds to `events` the protocol's events that have arrived on `ws` and not been read yet,
    until it has been quiet for `quiet` seconds (both protocols send events as "method")."""
    ws.settimeout(quiet)
    try:
        while True:
            message = json.loads(ws.recv())
            if "method" in message:
                events.append(message)
    except (websocket.WebSocketTimeoutException, websocket.WebSocketConnectionClosedException):
        pass
    finally:
        ws.settimeout(60)


class Server:
    """The folder served on a free port of 127.0.0.1 (scripts/web-serve.py)."""

    def __init__(self, folder):
        self.process = subprocess.Popen([sys.executable, SERVE, folder, "--port", "0"],
                                        stdout=subprocess.PIPE, text=True)
        self.url = self.process.stdout.readline().strip()
        if not self.url:
            raise RuntimeError("the page's server did not start")

    def close(self):
        self.process.terminate()
        self.process.wait(10)


class Browser:
    """One headless Chromium with a new profile; page() opens a tab and attaches to it."""

    def __init__(self, extra_flags=()):
        self.profile = tempfile.mkdtemp(prefix="zev-chromium-")
        binary = shutil.which("chromium") or "/usr/bin/chromium"
        self.process = subprocess.Popen(
            [binary, *CHROMIUM_FLAGS, f"--user-data-dir={self.profile}",
             "--remote-debugging-address=127.0.0.1", "--remote-debugging-port=0",
             *extra_flags, "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.monotonic() + 30
        while not (os.path.exists(port_file) and open(port_file).read().strip()):
            if time.monotonic() > deadline or self.process.poll() is not None:
                raise RuntimeError("Chromium did not open its DevTools port")
            time.sleep(0.1)
        self.port = int(open(port_file).read().split()[0])
        self.pages = []

    def page(self):
        request = urllib.request.Request(f"http://127.0.0.1:{self.port}/json/new?about:blank",
                                         method="PUT")
        target = json.load(urllib.request.urlopen(request, timeout=10))
        page = Page(target["webSocketDebuggerUrl"])
        self.pages.append(page)
        return page

    def uncached_page(self):
        """A new tab that loads everything from the server, as a first visit does: no cache and
        no service worker."""
        page = self.page()
        page.send("Network.enable")
        page.send("Network.setCacheDisabled", cacheDisabled=True)
        page.send("Network.setBypassServiceWorker", bypass=True)
        page.send("Page.enable")
        return page

    def console_problems(self):
        """What the consoles of every tab opened hold beyond plain messages."""
        return [problem for page in self.pages for problem in page.console_problems()]

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)


# What the protocol answers an evaluation while the page navigates away.
NAVIGATING = ("Inspected target navigated or closed", "Execution context was destroyed",
              "Cannot find context with specified id")


class Page:
    def __init__(self, ws_url):
        self.ws = websocket.create_connection(ws_url, timeout=60, suppress_origin=True)
        self.next_id = 0
        self.events = []
        # What the console shows: the page's exceptions and messages, and the browser's own
        # (a failed load, a refused request).
        self.send("Runtime.enable")
        self.send("Log.enable")
        # Problems a case provokes on purpose, as patterns (a download it blocks).
        self.expected_problems = []

    def send(self, method, **params):
        self.next_id += 1
        self.ws.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})
            if "method" in message:
                self.events.append(message)

    def wait_event(self, method, timeout=60):
        deadline = time.monotonic() + timeout
        while True:
            for i, event in enumerate(self.events):
                if event["method"] == method:
                    return self.events.pop(i)
            if time.monotonic() > deadline:
                raise TimeoutError(method)
            self.ws.settimeout(max(0.1, deadline - time.monotonic()))
            message = json.loads(self.ws.recv())
            self.ws.settimeout(60)
            if "method" in message:
                self.events.append(message)

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_for(self, expression, timeout=60, what=None):
        """Until the expression is true. A page that is navigating (a reload the page itself
        started) cannot answer for a moment: that counts as not yet."""
        deadline = time.monotonic() + timeout
        while True:
            try:
                value = self.evaluate(expression)
            except RuntimeError as error:
                if not any(moving in str(error) for moving in NAVIGATING):
                    raise
                value = None
            if value:
                return value
            if time.monotonic() > deadline:
                raise TimeoutError(what or expression)
            time.sleep(0.1)

    def drain(self):
        """Takes in the events that have arrived and not been read yet."""
        drain_events(self.ws, self.events, 0.3)

    def console_problems(self):
        """Every uncaught exception, error and warning the console has shown, as text, but for
        those the case expected."""
        if not self.ws.connected:
            return []
        self.drain()
        found = []
        for event in self.events:
            method, params = event["method"], event.get("params", {})
            if method == "Runtime.exceptionThrown":
                details = params["exceptionDetails"]
                found.append("uncaught " + (details.get("exception", {}).get("description") or
                                            details.get("text", "")))
            elif method == "Runtime.consoleAPICalled" and params["type"] in (
                    "error", "warning", "assert"):
                found.append(f"console.{params['type']}: " + " ".join(
                    str(arg.get("value", arg.get("description", ""))) for arg in params["args"]))
            elif method == "Log.entryAdded" and params["entry"]["level"] in ("error", "warning"):
                entry = params["entry"]
                found.append(f"{entry['source']} {entry['level']}: {entry['text']} "
                             f"{entry.get('url', '')}".rstrip())
        return [problem for problem in found
                if not any(re.search(pattern, problem) for pattern in self.expected_problems)]

    def close(self):
        self.ws.close()
