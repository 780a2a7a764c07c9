#!/usr/bin/python3
"""The page in WebKitGTK: a few of its paths played with WebDriver's real input.

    webkit_check.py DIST_DIR [--shots FOLDER]

Serves DIST_DIR (scripts/web-serve.py), starts Debian's WebKitWebDriver (webkit2gtk-driver)
under Xvfb with its MiniBrowser, and plays: diners 4 -> 6 with 250 g, a rejected text and its
error dialog, the focus let go the way an iPhone's "Done" does, and an empty console. Prints one
line per check and "N passed, N failed"; exits 1 when a check failed. A screenshot of the page
after each part goes to FOLDER (build/webkit-check by default).

WebDriver classic over plain HTTP and JSON. WebKitWebDriver has no BiDi and no log endpoint, and
MiniBrowser's automation views do not write the console to its output: the check listens to the
console, errors and rejected promises from inside the page once it is ready (what comes before
that is not seen). The browser's language is es-ES: a Spanish locale compiled for the run
(localedef, into a temporary folder) where the machine has none. JavaScriptCore's options pass
through the environment: JSC_useWasmIPInt=false runs WebAssembly in its older interpreter.
"""
import argparse
import base64
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.request

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DRIVER = "WebKitWebDriver"
MINIBROWSER_DIRS = ("/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1", "/usr/lib/aarch64-linux-gnu/webkit2gtk-4.1",
                    "/usr/libexec/webkit2gtk-4.1")
ELEMENT = "element-6066-11e4-a52e-4f735466cecf"
ENTER = "\ue007"
ERROR_LINES = ["\"abc\" is an invalid float.", "",
               "Press OK to ignore and risk data corruption.", "Press Abort to kill the program."]
# Installed once the page is ready: every console message, uncaught error and rejected promise.
LISTEN_TO_CONSOLE = """
window.zevConsole = [];
for (const level of ["log", "info", "warn", "error", "debug"]) {
  const original = console[level];
  console[level] = (...args) => {
    window.zevConsole.push(level + ": " + args.map(String).join(" "));
    original.apply(console, args);
  };
}
window.addEventListener("error", (e) => window.zevConsole.push("uncaught: " + e.message));
window.addEventListener("unhandledrejection", (e) => window.zevConsole.push("rejected: " + e.reason));
"""


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def wait_for_port(port, process, what, seconds=30):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if process.poll() is not None:
            sys.exit(f"webkit_check.py: {what} ended at start (exit {process.returncode})")
        try:
            socket.create_connection(("127.0.0.1", port), timeout=1).close()
            return
        except OSError:
            time.sleep(0.1)
    sys.exit(f"webkit_check.py: {what} did not listen on port {port} in {seconds} s")


class WebDriverError(RuntimeError):
    pass


class Session:
    """One WebDriver classic session: commands as HTTP requests with JSON bodies."""

    def __init__(self, port, minibrowser):
        self.base = f"http://127.0.0.1:{port}"
        options = {"binary": minibrowser, "args": ["--automation"]}
        answer = self.call("POST", "/session", {"capabilities": {"alwaysMatch": {
            "webkitgtk:browserOptions": options}}}, prefix=False)
        self.id = answer["sessionId"]
        self.capabilities = answer["capabilities"]

    def call(self, method, path, body=None, prefix=True):
        url = self.base + (f"/session/{self.id}" if prefix else "") + path
        data = json.dumps({} if body is None and method == "POST" else body).encode() \
            if method == "POST" else None
        request = urllib.request.Request(url, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=60) as response:
                return json.load(response)["value"]
        except urllib.error.HTTPError as error:
            value = json.load(error).get("value", {})
            raise WebDriverError(f"{method} {path}: {value.get('error')}: {value.get('message')}")

    def run(self, script, *args):
        return self.call("POST", "/execute/sync", {"script": script, "args": list(args)})

    def element(self, element_id):
        return self.call("POST", "/element", {"using": "css selector",
                                              "value": f"#{element_id}"})[ELEMENT]

    def click(self, element_id):
        self.call("POST", f"/element/{self.element(element_id)}/click")
        time.sleep(0.05)  # a hand's pause before the next key

    def keys(self, text):
        """Each character pressed and released on the keyboard, to whatever has the focus."""
        actions = []
        for character in text:
            actions += [{"type": "keyDown", "value": character},
                        {"type": "keyUp", "value": character}]
        self.call("POST", "/actions", {"actions": [{"type": "key", "id": "keyboard",
                                                    "actions": actions}]})
        self.call("DELETE", "/actions")

    def until(self, script, seconds=10):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if self.run(script):
                return True
            time.sleep(0.05)
        return False

    def screenshot(self, path):
        with open(path, "wb") as picture:
            picture.write(base64.b64decode(self.call("GET", "/screenshot")))

    def close(self):
        try:
            self.call("DELETE", "")
        except (WebDriverError, OSError):
            pass


class Checks:
    def __init__(self):
        self.passed = self.failed = 0

    def check(self, name, ok, detail=""):
        if ok:
            self.passed += 1
            print(f"ok {name}", flush=True)
        else:
            self.failed += 1
            print(f"FAIL {name}" + (f": {detail}" if detail else ""), flush=True)


def captions(session, *ids):
    return session.run("return arguments[0].map((id) => document.getElementById(id)?.textContent);",
                       list(ids))


def enter_figure(session, box, text):
    session.click(box)
    session.keys(text + ENTER)


def play(session, url, shots, checks):
    session.call("POST", "/url", {"url": url})
    ready = session.until("return document.documentElement.dataset.state === 'ready';", 30)
    checks.check("the page is ready", ready,
                 f"data-state is {session.run('return document.documentElement.dataset.state;')!r}")
    if not ready:
        return
    session.run(LISTEN_TO_CONSOLE)
    session.screenshot(os.path.join(shots, "1-ready.png"))

    enter_figure(session, "Ingrediente_1", "250")
    enter_figure(session, "edit1", "4")
    enter_figure(session, "edit2", "6")
    got = captions(session, "Result0", "Result1")
    checks.check("diners 4 -> 6 with 250 g: 150,00 and Necesitas: 375,00gr",
                 got == ["150,00", "Necesitas: 375,00gr"], f"got {got}")
    session.screenshot(os.path.join(shots, "2-diners.png"))

    # Into a box that has not the focus, so that its click selects the text the keys replace.
    enter_figure(session, "edit1", "abc")
    opened = session.until("return document.getElementById('error-dialog').open === true;", 5)
    text = session.run("return document.getElementById('error-text').textContent;")
    checks.check("a rejected text opens the error dialog", opened,
                 f"the page heard {session.run('return window.zevConsole;')}")
    checks.check("the error dialog shows the four lines", text == "\n".join(ERROR_LINES),
                 f"got {text!r}")
    session.screenshot(os.path.join(shots, "3-error.png"))
    if opened:
        session.click("error-ok")
        closed = session.until("return document.getElementById('error-dialog').open === false;", 5)
        focus = session.run("return document.activeElement && document.activeElement.id;")
        checks.check("OK closes the dialog", closed)
        checks.check("the focus is back on the box after OK", focus == "edit1", f"on {focus!r}")
        session.keys("4" + ENTER)
        got = captions(session, "Result0")
        checks.check("the box computes again after OK", got == ["150,00"], f"got {got}")

    # An iPhone's "Done": the focus leaves the box for no element while the page keeps it.
    session.click("Ingrediente_1")
    session.keys("100")
    has_focus = session.run("return document.hasFocus();")
    session.run("document.activeElement.blur();")
    computed = session.until(
        "return document.getElementById('Result1').textContent === 'Necesitas: 150,00gr';", 5)
    got = captions(session, "Result1")
    checks.check("a figure typed is computed when the page lets go of its box", computed,
                 f"got {got}, document.hasFocus() was {has_focus}")
    session.screenshot(os.path.join(shots, "4-blur.png"))
    heard = session.run("return window.zevConsole;")
    checks.check("the console stays empty (from ready on)", heard == [], "; ".join(heard or []))


def spanish_locale(folder):
    """LOCPATH for an es_ES.UTF-8 locale: none where the C library has one already."""
    installed = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    if any(name.lower() in ("es_es.utf8", "es_es.utf-8") for name in installed):
        return {}
    if not shutil.which("localedef"):
        return {}
    made = subprocess.run(["localedef", "-i", "es_ES", "-f", "UTF-8",
                           os.path.join(folder, "es_ES.UTF-8")], capture_output=True)
    return {"LOCPATH": folder} if made.returncode == 0 else {}


def minibrowser():
    for folder in MINIBROWSER_DIRS:
        path = os.path.join(folder, "MiniBrowser")
        if os.access(path, os.X_OK):
            return path
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("dist")
    parser.add_argument("--shots", default=os.path.join(REPO, "build", "webkit-check"))
    options = parser.parse_args()
    browser = minibrowser()
    if not shutil.which(DRIVER) or not browser or not shutil.which("xvfb-run"):
        sys.exit("webkit_check.py: needs WebKitWebDriver and MiniBrowser (Debian's "
                 "webkit2gtk-driver) and xvfb-run (xvfb)")
    os.makedirs(options.shots, exist_ok=True)

    serve_port, driver_port = free_port(), free_port()
    with tempfile.TemporaryDirectory(prefix="zev-webkit-") as folder:
        stdout_path = os.path.join(options.shots, "driver.log")  # the driver's and browser's own
        language = dict(os.environ, LANG="es_ES.UTF-8", LANGUAGE="es_ES", LC_ALL="es_ES.UTF-8",
                        **spanish_locale(folder))
        server = subprocess.Popen(
            [sys.executable, os.path.join(REPO, "scripts", "web-serve.py"), options.dist,
             "--port", str(serve_port)], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(stdout_path, "w") as out:
            driver = subprocess.Popen(
                ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", DRIVER, f"--port={driver_port}"],
                stdout=out, stderr=subprocess.STDOUT, start_new_session=True,
                env=language)
        checks = Checks()
        session = None
        try:
            wait_for_port(serve_port, server, "web-serve.py")
            wait_for_port(driver_port, driver, DRIVER)
            session = Session(driver_port, browser)
            print(f"WebKitGTK {session.capabilities.get('browserVersion')} "
                  f"({session.capabilities.get('browserName')})", flush=True)
            session.call("POST", "/window/rect", {"width": 1280, "height": 900})
            play(session, f"http://127.0.0.1:{serve_port}/", options.shots, checks)
        except WebDriverError as error:
            checks.check("the session ran to its end", False, str(error))
        finally:
            if session:
                session.close()
            os.killpg(driver.pid, 15)
            driver.wait()
            server.terminate()
            server.wait()
    print(f"screenshots in {os.path.relpath(options.shots)}")
    print(f"{checks.passed} passed, {checks.failed} failed")
    return 1 if checks.failed else 0


if __name__ == "__main__":
    sys.exit(main())
