"""One tab of a real browser, the same few calls for each engine the browser check runs in:
headless Chromium through the DevTools protocol (cdp.py) and headless Firefox ESR through
WebDriver BiDi (bidi.py). Input is the browser's own: key, mouse and touch events dispatched
as a user's, at CSS pixel positions of the viewport."""
import base64
import time

from bidi import KEYS as BIDI_KEYS
from bidi import Firefox
from cdp import NAVIGATING, Browser

# key, code, Windows key code, text
CDP_KEYS = {
    "Enter": ("Enter", "Enter", 13, "\r"),
    "Tab": ("Tab", "Tab", 9, ""),
    "Backspace": ("Backspace", "Backspace", 8, ""),
    "Space": (" ", "Space", 32, " "),
    "Down": ("ArrowDown", "ArrowDown", 40, ""),
    "Up": ("ArrowUp", "ArrowUp", 38, ""),
    "Escape": ("Escape", "Escape", 27, ""),
}
SHIFT = 8
# A hand's pause after a key that moves on (Tab, Enter) before the next one: the page's work
# for a box left runs in a task of its own, which the protocol's next key would overtake.
KEY_PAUSE = 0.05


def _cdp_char(ch):
    if ch.isdigit():
        return ch, f"Digit{ch}", ord(ch)
    if ch.isalpha() and ch.isascii():
        return ch, f"Key{ch.upper()}", ord(ch.upper())
    return ch, {",": "Comma", ".": "Period", "-": "Minus"}.get(ch, ""), \
        {",": 188, ".": 190, "-": 189}.get(ch, 0)


class Tab:
    """What the check asks of a tab; each engine's class fills it in."""
    engine = ""

    def click(self, x, y):
        self.press(x, y)
        self.release(x, y)

    def wait_for(self, expression, timeout=20, what=None):
        """Until the expression is true in the page; a page navigating counts as not yet."""
        deadline = time.monotonic() + timeout
        while True:
            try:
                value = self.evaluate(expression)
            except RuntimeError as error:
                if not any(moving in str(error) for moving in NAVIGATING + (
                        "no such frame", "Inspected target", "context was destroyed",
                        "JSON.parse")):
                    raise
                value = None
            if value:
                return value
            if time.monotonic() > deadline:
                try:
                    from scenarios import page_state
                    state = f" ({page_state(self)})"
                except Exception:  # a page that cannot answer: the wait's own words will do
                    state = ""
                raise TimeoutError(f"waited {timeout} s for {what or expression}{state}")
            time.sleep(0.05)


class ChromiumTab(Tab):
    engine = "chromium"

    def __init__(self, language="es-ES", touch=False, width=1280, height=800, scale=1):
        self.browser = Browser()
        self.page = self.browser.page()
        self.page.send("Page.enable")
        # A tab opened through the protocol is not the focused one of its headless window: the
        # page is given the focus a user's window has (document.hasFocus(), focus events).
        self.page.send("Page.bringToFront")
        self.page.send("Emulation.setFocusEmulationEnabled", enabled=True)
        self.language = language
        self.touch = touch
        self.set_language(language)
        self.set_viewport(width, height, scale)
        if touch:
            self.page.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        self.expected_problems = self.page.expected_problems

    def set_language(self, language):
        agent = self.page.evaluate("navigator.userAgent").replace("HeadlessChrome", "Chrome")
        self.page.send("Emulation.setUserAgentOverride", userAgent=agent,
                       acceptLanguage=language)
        self.page.send("Emulation.setLocaleOverride", locale=language)
        self.language = language

    def set_viewport(self, width, height, scale=1):
        self.scale = scale
        self.page.send("Emulation.setDeviceMetricsOverride", width=width, height=height,
                       deviceScaleFactor=scale, mobile=self.touch)

    def open(self, url):
        self.page.send("Page.navigate", url=url)
        self.page.wait_event("Page.loadEventFired", timeout=60)

    def reload(self):
        self.page.send("Page.reload", ignoreCache=False)
        self.page.wait_event("Page.loadEventFired", timeout=60)

    def evaluate(self, expression):
        return self.page.evaluate(expression)

    def mouse(self, kind, x, y):
        self.page.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                       clickCount=0 if kind == "mouseMoved" else 1,
                       buttons=1 if kind == "mousePressed" else 0)

    def press(self, x, y):
        self.mouse("mouseMoved", x, y)
        self.mouse("mousePressed", x, y)

    def release(self, x, y):
        self.mouse("mouseReleased", x, y)

    def tap(self, x, y):
        point = [{"x": x, "y": y}]
        self.page.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=point)
        time.sleep(0.08)  # a finger's tap, not an instant
        self.page.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def key_down(self, name, shift=False):
        key, code, vk, text = CDP_KEYS[name]
        self.page.send("Input.dispatchKeyEvent", type="keyDown" if text else "rawKeyDown",
                       key=key, code=code, windowsVirtualKeyCode=vk, text=text,
                       modifiers=SHIFT if shift else 0)

    def key_up(self, name, shift=False):
        key, code, vk, _ = CDP_KEYS[name]
        self.page.send("Input.dispatchKeyEvent", type="keyUp", key=key, code=code,
                       windowsVirtualKeyCode=vk, modifiers=SHIFT if shift else 0)

    def key(self, name, shift=False):
        if shift:
            self.page.send("Input.dispatchKeyEvent", type="rawKeyDown", key="Shift",
                           code="ShiftLeft", windowsVirtualKeyCode=16, modifiers=SHIFT)
        self.key_down(name, shift)
        self.key_up(name, shift)
        if shift:
            self.page.send("Input.dispatchKeyEvent", type="keyUp", key="Shift",
                           code="ShiftLeft", windowsVirtualKeyCode=16)
        time.sleep(KEY_PAUSE)

    def type(self, text):
        for ch in text:
            key, code, vk = _cdp_char(ch)
            self.page.send("Input.dispatchKeyEvent", type="keyDown", key=key, code=code,
                           windowsVirtualKeyCode=vk, text=ch)
            self.page.send("Input.dispatchKeyEvent", type="keyUp", key=key, code=code,
                           windowsVirtualKeyCode=vk)

    def select_all(self):
        self.page.send("Input.dispatchKeyEvent", type="rawKeyDown", key="a", code="KeyA",
                       windowsVirtualKeyCode=65, modifiers=2, commands=["selectAll"])
        self.page.send("Input.dispatchKeyEvent", type="keyUp", key="a", code="KeyA",
                       windowsVirtualKeyCode=65, modifiers=2)

    def offline(self, yes):
        self.page.send("Network.enable")
        self.page.send("Network.emulateNetworkConditions", offline=yes, latency=0,
                       downloadThroughput=-1, uploadThroughput=-1)

    def console_problems(self):
        return self.browser.console_problems()

    def screenshot(self, path):
        data = self.page.send("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))

    def close(self):
        self.browser.close()


class FirefoxTab(Tab):
    engine = "firefox"

    def __init__(self, language="es-ES", touch=False, width=1280, height=800, scale=1):
        self.browser = Firefox(language, touch)
        self.language = language
        self.touch = touch
        self.set_viewport(width, height, scale)
        self.expected_problems = self.browser.expected_problems

    def set_viewport(self, width, height, scale=1):
        self.scale = scale
        self.browser.set_viewport(width, height, scale)

    def open(self, url):
        self.browser.navigate(url)

    def reload(self):
        self.browser.reload()

    def evaluate(self, expression):
        return self.browser.evaluate(expression)

    def _pointer(self, kind, *steps):
        self.browser.actions({"type": "pointer", "id": kind, "parameters": {"pointerType": kind},
                              "actions": list(steps)})

    def press(self, x, y):
        self._pointer("mouse", {"type": "pointerMove", "x": round(x), "y": round(y)},
                      {"type": "pointerDown", "button": 0})

    def release(self, x, y):
        self._pointer("mouse", {"type": "pointerMove", "x": round(x), "y": round(y)},
                      {"type": "pointerUp", "button": 0})

    def click(self, x, y):
        self._pointer("mouse", {"type": "pointerMove", "x": round(x), "y": round(y)},
                      {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0})

    def tap(self, x, y):
        self._pointer("touch", {"type": "pointerMove", "x": round(x), "y": round(y)},
                      {"type": "pointerDown", "button": 0}, {"type": "pause", "duration": 80},
                      {"type": "pointerUp", "button": 0})

    def _keys(self, *steps):
        self.browser.actions({"type": "key", "id": "keyboard", "actions": list(steps)})

    def key_down(self, name, shift=False):
        steps = [{"type": "keyDown", "value": BIDI_KEYS["Shift"]}] if shift else []
        self._keys(*steps, {"type": "keyDown", "value": BIDI_KEYS[name]})

    def key_up(self, name, shift=False):
        steps = [{"type": "keyUp", "value": BIDI_KEYS["Shift"]}] if shift else []
        self._keys({"type": "keyUp", "value": BIDI_KEYS[name]}, *steps)

    def key(self, name, shift=False):
        self.key_down(name, shift)
        self.key_up(name, shift)
        time.sleep(KEY_PAUSE)

    def type(self, text):
        steps = []
        for ch in text:
            steps += [{"type": "keyDown", "value": ch}, {"type": "keyUp", "value": ch}]
        self._keys(*steps)

    def select_all(self):
        control = BIDI_KEYS["Control"]
        self._keys({"type": "keyDown", "value": control}, {"type": "keyDown", "value": "a"},
                   {"type": "keyUp", "value": "a"}, {"type": "keyUp", "value": control})

    def console_problems(self):
        return self.browser.console_problems()

    def screenshot(self, path):
        self.browser.screenshot(path)

    def close(self):
        self.browser.close()


ENGINES = {"chromium": ChromiumTab, "firefox": FirefoxTab}
