"""Headless Firefox ESR driven through WebDriver BiDi (its --remote-debugging-port), the way
cdp.py drives Chromium: a new profile per browser, one tab, scripts evaluated in the page, real
input through input.performActions, and the console's messages. Everything runs on 127.0.0.1."""
import json
import os
import re
import shutil
import subprocess
import tempfile
import threading

import websocket

from cdp import drain_events

# Quiet start: no first-run pages, no updates, no telemetry, no network of its own.
PREFERENCES = {
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.startup.page": 0,
    "browser.aboutwelcome.enabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "datareporting.healthreport.uploadEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "app.update.disabledForTesting": True,
    "app.normandy.enabled": False,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "extensions.update.enabled": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "services.settings.server": "http://127.0.0.1:9/",
    "messaging-system.rsexperimentloader.enabled": False,
    "intl.regional_prefs.use_os_locales": False,
    # A headless window is never the system's focused one: the focus manager takes it for
    # focused, as for a user looking at it (document.hasFocus(), focus and blur events).
    "focusmanager.testmode": True,
    # Service workers on plain http of 127.0.0.1, which counts as a secure origin anyway.
    "dom.serviceWorkers.enabled": True,
}

# WebDriver's code points for the keys the check presses.
KEYS = {"Enter": "\ue006", "Tab": "\ue004", "Escape": "\ue00c", "Shift": "\ue008",
        "Backspace": "\ue003", "Space": " ", "Down": "\ue015", "Up": "\ue013",
        "Control": "\ue009"}


def _value(remote):
    """A BiDi remote value as Python data."""
    kind = remote.get("type")
    if kind in ("undefined", "null"):
        return None
    if kind in ("string", "boolean"):
        return remote["value"]
    if kind == "number":
        value = remote["value"]
        return float("nan") if value == "NaN" else value
    if kind == "array":
        return [_value(item) for item in remote.get("value", [])]
    if kind == "object":
        return {key if isinstance(key, str) else _value(key): _value(item)
                for key, item in remote.get("value", [])}
    return remote.get("value")


class Firefox:
    """One headless Firefox ESR with a new profile (its language and pointer as given) and
    a BiDi session on one tab."""

    def __init__(self, language="es-ES", touch=False):
        self.profile = tempfile.mkdtemp(prefix="zev-firefox-")
        prefs = dict(PREFERENCES, **{"intl.accept_languages": language})
        if touch:
            # A phone's finger: a coarse pointer that cannot hover, and touch events.
            prefs.update({"ui.primaryPointerCapabilities": 1, "ui.allPointerCapabilities": 1,
                          "dom.w3c_touch_events.enabled": 1})
        with open(os.path.join(self.profile, "user.js"), "w") as out:
            for name, value in prefs.items():
                out.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        binary = shutil.which("firefox-esr") or shutil.which("firefox") or "/usr/bin/firefox-esr"
        self.process = subprocess.Popen(
            [binary, "--headless", "--no-remote", "--profile", self.profile,
             "--remote-debugging-port", "0", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
            env=dict(os.environ, MOZ_CRASHREPORTER_DISABLE="1"))
        self.url = self._listening_address(30)
        self.ws = websocket.create_connection(self.url + "/session", timeout=60,
                                              suppress_origin=True)
        self.next_id = 0
        self.events = []
        self.send("session.new", capabilities={"alwaysMatch": {}})
        # The tab Firefox starts with never gets the focus of its headless window
        # (document.hasFocus() stays false); one the session opens and activates does.
        self.context = self.send("browsingContext.create", type="tab")["context"]
        self.send("browsingContext.activate", context=self.context)
        self.send("session.subscribe", events=["log.entryAdded"])
        self.expected_problems = []

    def _listening_address(self, timeout):
        """The address Firefox prints on its standard error once BiDi listens; its later
        messages are read away so that it never blocks on a full pipe."""
        found = {}
        ready = threading.Event()

        def read():
            for line in self.process.stderr:
                match = re.search(r"WebDriver BiDi listening on (ws://\S+)", line)
                if match and not ready.is_set():
                    found["url"] = match.group(1)
                    ready.set()
            ready.set()

        threading.Thread(target=read, daemon=True).start()
        if not ready.wait(timeout) or "url" not in found:
            self.close()
            raise RuntimeError("Firefox did not open its WebDriver BiDi port")
        return found["url"]

    def send(self, method, **params):
        self.next_id += 1
        self.ws.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("id") == self.next_id:
                if message.get("type") == "error":
                    raise RuntimeError(f"{method}: {message.get('error')}: "
                                       f"{message.get('message')}")
                return message.get("result", {})
            if "method" in message:
                self.events.append(message)

    def drain(self):
        drain_events(self.ws, self.events, 0.2)

    def evaluate(self, expression):
        """The expression's value in the page, its promise awaited, carried back as JSON."""
        result = self.send("script.evaluate", target={"context": self.context},
                           expression=f"(async () => JSON.stringify(await ({expression})))()",
                           awaitPromise=True, resultOwnership="none")
        if result.get("type") == "exception":
            details = result.get("exceptionDetails", {})
            raise RuntimeError(f"{expression}: {details.get('text')}")
        text = _value(result["result"])
        return None if text is None else json.loads(text)

    def navigate(self, url):
        self.send("browsingContext.navigate", context=self.context, url=url, wait="complete")

    def reload(self):
        self.send("browsingContext.reload", context=self.context, wait="complete")

    def set_viewport(self, width, height, scale=1):
        self.send("browsingContext.setViewport", context=self.context,
                  viewport={"width": width, "height": height}, devicePixelRatio=scale)

    def actions(self, *sources):
        self.send("input.performActions", context=self.context, actions=list(sources))

    def console_problems(self):
        """Every uncaught exception, error and warning the console has shown, as text, but for
        those the case expected."""
        if not self.ws.connected:
            return []
        self.drain()
        found = []
        for event in self.events:
            if event["method"] != "log.entryAdded":
                continue
            entry = event["params"]
            if entry.get("level") in ("error", "warn"):
                found.append(f"{entry.get('type')} {entry['level']}: {entry.get('text')}")
        return [problem for problem in found
                if not any(re.search(pattern, problem) for pattern in self.expected_problems)]

    def screenshot(self, path):
        import base64
        data = self.send("browsingContext.captureScreenshot", context=self.context)["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))

    def close(self):
        try:
            if self.ws.connected:
                try:
                    self.ws.settimeout(5)
                    self.send("browser.close")
                except Exception:  # it may close the socket before it answers
                    pass
                self.ws.close()
        except AttributeError:
            pass
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)
