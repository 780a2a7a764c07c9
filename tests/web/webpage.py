"""The calculator's page in a tab: loading it in a given browser language, reaching its window's
controls through the page's accessibility tree (Qt mirrors every widget into the page once its
hidden "Enable Screen Reader" button is pressed), and real mouse, key and touch input."""
import time

KEYS = {
    "Enter": ("Enter", "Enter", 13, "\r"),
    "Tab": ("Tab", "Tab", 9, ""),
    "Backspace": ("Backspace", "Backspace", 8, ""),
    "Space": (" ", "Space", 32, " "),
    "Down": ("ArrowDown", "ArrowDown", 40, ""),
    "Escape": ("Escape", "Escape", 27, ""),
}


class Calculator:
    def __init__(self, page, url, language="es-ES", touch=False, viewport=None, scale=1,
                 screen_reader=True):
        self.page = page
        page.send("Page.enable")
        page.send("Runtime.enable")
        page.send("Accessibility.enable")
        page.send("DOM.enable")
        agent = page.evaluate("navigator.userAgent").replace("HeadlessChrome", "Chrome")
        page.send("Emulation.setUserAgentOverride", userAgent=agent, acceptLanguage=language)
        page.send("Emulation.setLocaleOverride", locale=language)
        # A desktop browser's window by default; the page scrolls where the screen is smaller.
        width, height = viewport or (1440, 900)
        page.send("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=scale, mobile=touch)
        if touch:
            page.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        self.touch = touch
        self.scale = scale
        self.boxes = {}
        self.screen_reader = screen_reader
        self.reload(url)

    # The page loaded, and Qt's mirror of the window turned on, through the page's button, which
    # takes the page's focus: a test of what the keys do before any click turns it on later.
    def reload(self, url=None):
        if url:
            self.page.send("Page.navigate", url=url)
        else:
            self.page.send("Page.reload", ignoreCache=False)
        self.page.wait_for(
            "document.readyState === 'complete' && "
            "performance.getEntriesByName('zevoderaviz-window-shown').length > 0",
            timeout=120, what="the program's window on the page")
        if self.screen_reader:
            self.enable_screen_reader()

    def enable_screen_reader(self):
        for _ in range(100):
            for node in self.nodes():
                if node["name"] == "Enable Screen Reader":
                    self.page.send("DOM.focus", backendNodeId=node["dom"])
                    object_id = self.page.send("DOM.resolveNode", backendNodeId=node["dom"])[
                        "object"]["objectId"]
                    self.page.send("Runtime.callFunctionOn", objectId=object_id,
                                   functionDeclaration="function () { this.click(); }")
                    self.wait_until(lambda: len(self.nodes()) > 60, "Qt's accessibility mirror")
                    # Qt's own two warnings as its mirror starts, which a screen reader's user
                    # meets too: the window's canvas, which keeps the focus, is hidden from the
                    # screen reader, and the application object has no place on the page.
                    self.page.expected_problems += [r"^rendering warning: Blocked aria-hidden",
                                                    r"qt\.qpa\.accessibility: Unable to find "
                                                    r"window for QAccessibleInterface\(\S+ "
                                                    r'name="ZEVODERAVIZ" role=Application']
                    return
            time.sleep(0.1)
        raise TimeoutError("no 'Enable Screen Reader' button on the page")

    # Every node of the page's accessibility tree: role, name, value, DOM node.
    def nodes(self):
        result = []
        for node in self.page.send("Accessibility.getFullAXTree")["nodes"]:
            if node.get("ignored"):
                continue
            result.append({
                "role": node.get("role", {}).get("value", ""),
                "name": str(node.get("name", {}).get("value", "")),
                "value": str(node.get("value", {}).get("value", "")),
                "dom": node.get("backendDOMNodeId"),
            })
        return result

    # Every text the page shows: Qt mirrors a caption as a text box whose value is its text.
    def texts(self):
        return [text for node in self.nodes() for text in (node["name"], node["value"]) if text]

    def wait_until(self, condition, what, timeout=20):
        deadline = time.monotonic() + timeout
        while not condition():
            if time.monotonic() > deadline:
                raise TimeoutError(what)
            time.sleep(0.1)

    def wait_text(self, text, timeout=20):
        self.wait_until(lambda: text in self.texts(), f"'{text}' on the page", timeout)

    def centre(self, dom):
        quad = self.page.send("DOM.getBoxModel", backendNodeId=dom)["model"]["border"]
        return (quad[0] + quad[4]) / 2, (quad[1] + quad[5]) / 2

    # The control that shows `name` (the nth of them, in the tree's order).
    def control(self, name, nth=0, roles=None):
        found = [n for n in self.nodes() if name in (n["name"], n["value"]) and n["dom"]
                 and (roles is None or n["role"] in roles)]
        if len(found) <= nth:
            raise LookupError(f"no control showing '{name}' (#{nth})")
        return found[nth]

    # The edit box of a caption: the mirror gives edit boxes no name, so it is the nearest empty
    # one to the caption's right on its row (the mirror shows no edit box's text). Its place is
    # kept: after a dialog the mirror is made anew, without the window's captions for a while.
    def box(self, caption, nth=0):
        if (caption, nth) not in self.boxes:
            nodes = self.nodes()
            captions = [n for n in nodes if n["role"] == "textbox" and n["value"] == caption
                        and n["dom"]]
            if len(captions) <= nth:
                raise LookupError(f"no caption '{caption}' (#{nth})")
            cx, cy = self.centre(captions[nth]["dom"])
            best = None
            for node in nodes:
                if node["role"] != "textbox" or node["value"] or node["name"] or not node["dom"]:
                    continue
                try:
                    x, y = self.centre(node["dom"])
                except RuntimeError:  # not laid out: a closed dialog's leftovers
                    continue
                if x > cx and abs(y - cy) < 20 and (best is None or x < best[0]):
                    best = (x, dict(node, xy=(x, y)))
            if best is None:
                raise LookupError(f"no edit box beside '{caption}' (#{nth})")
            self.boxes[(caption, nth)] = best[1]
        return self.boxes[(caption, nth)]

    def press_at(self, x, y):
        if self.touch:
            point = [{"x": x, "y": y}]
            self.page.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=point)
            time.sleep(0.08)  # a finger's tap, not an instant
            self.page.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        else:
            for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
                self.page.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                               clickCount=0 if kind == "mouseMoved" else 1)
        time.sleep(0.15)

    def click(self, node):
        self.press_at(*(node.get("xy") or self.centre(node["dom"])))

    # A key's press and release; `hold` seconds between them, as a finger takes.
    def key(self, name, modifiers=0, hold=0):
        key, code, vk, text = KEYS[name]
        self.page.send("Input.dispatchKeyEvent", type="keyDown" if text else "rawKeyDown",
                       key=key, code=code, windowsVirtualKeyCode=vk, text=text,
                       modifiers=modifiers)
        time.sleep(hold)
        self.page.send("Input.dispatchKeyEvent", type="keyUp", key=key, code=code,
                       windowsVirtualKeyCode=vk, modifiers=modifiers)
        time.sleep(0.1)

    def type(self, text):
        for ch in text:
            code = f"Digit{ch}" if ch.isdigit() else ""
            vk = ord(ch.upper()) if ch.isalnum() else {",": 188, ".": 190, "-": 189}.get(ch, 0)
            self.page.send("Input.dispatchKeyEvent", type="keyDown", key=ch, code=code,
                           windowsVirtualKeyCode=vk, text=ch)
            self.page.send("Input.dispatchKeyEvent", type="keyUp", key=ch, code=code,
                           windowsVirtualKeyCode=vk)
        time.sleep(0.1)

    # Replaces a box's text the way a person does: into the box, select all, type over it.
    def fill(self, node, text):
        self.click(node)
        self.page.send("Input.dispatchKeyEvent", type="rawKeyDown", key="a", code="KeyA",
                       windowsVirtualKeyCode=65, modifiers=2)
        self.page.send("Input.dispatchKeyEvent", type="keyUp", key="a", code="KeyA",
                       windowsVirtualKeyCode=65, modifiers=2)
        self.type(text)

    # Where the page shows each of the window's controls, by the control's name: Qt's mirror
    # gives each of its elements an id that ends in the widget's name ("...servingsSection.edit1")
    # and lays it over the widget, inside the screen's shadow tree. {name: (left, top, width,
    # height)} in CSS pixels.
    def places(self):
        return {name: tuple(rect) for name, rect in self.page.evaluate("""(function () {
            var found = [];
            (function search(root) {
                root.querySelectorAll("[id*='clientArea.']").forEach(function (e) {
                    var r = e.getBoundingClientRect();
                    found.push([e.id.split(".").pop(), [r.left, r.top, r.width, r.height]]);
                });
                root.querySelectorAll("*").forEach(function (e) {
                    if (e.shadowRoot) search(e.shadowRoot);
                });
            })(document);
            return found;
        })()""")}

    # The page's element that takes the keys now, with what it tells the on-screen keyboard.
    def key_target(self):
        return self.page.evaluate("""(function (e) {
            return {tag: e.tagName, inputmode: e.getAttribute("inputmode"),
                    enterkeyhint: e.getAttribute("enterkeyhint"),
                    label: e.getAttribute("aria-label"),
                    fontSize: parseFloat(getComputedStyle(e).fontSize)};
        })(document.activeElement)""")

    # A phone turned, a window resized: the page's new size, as the browser's own.
    def resize(self, width, height):
        self.page.send("Emulation.setDeviceMetricsOverride", width=width, height=height,
                       deviceScaleFactor=self.scale, mobile=self.touch)

    def screenshot(self, path):
        import base64
        data = self.page.send("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))
