"""The README's two pictures of the page: a 390 x 844 phone (pixel ratio 2, touch) and a
1280 x 800 screen, in Spanish, after a recipe link for 4 diners made for 6 (and both moulds).

    /usr/bin/python3 tools/web_screenshots.py DIST_DIR OUT_DIR

Headless Chromium through the DevTools protocol (tests/web/cdp.py), the folder served on
127.0.0.1 by scripts/web-serve.py."""
import base64
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import cdp  # noqa: E402

LINK = "?comensales=4&tus=6&g=250,100,3&molde=18&tumolde=24&gmolde=250,100,3&lados=15,10&tuslados=20,15&glados=250,100,3"
SHOTS = [("web-phone.png", 390, 844, 2, True), ("web-desktop.png", 1280, 800, 1, False)]


def main():
    dist, out = sys.argv[1], sys.argv[2]
    server = cdp.Server(dist)
    browser = cdp.Browser(["--lang=es-ES", "--accept-lang=es-ES", "--hide-scrollbars"])
    try:
        for name, width, height, ratio, phone in SHOTS:
            page = browser.page()
            page.send("Emulation.setDeviceMetricsOverride", width=width, height=height,
                      deviceScaleFactor=ratio, mobile=phone)
            if phone:
                page.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
                page.send("Emulation.setEmulatedMedia", features=[{"name": "pointer", "value": "coarse"}])
            page.send("Page.navigate", url=server.url + LINK)
            deadline = time.monotonic() + 30
            while page.evaluate("document.documentElement?.dataset.state") != "ready":
                if time.monotonic() > deadline:
                    raise TimeoutError("the page did not get ready")
                time.sleep(0.1)
            page.evaluate("document.activeElement.blur()")
            time.sleep(0.3)
            shot = page.send("Page.captureScreenshot", format="png")
            with open(os.path.join(out, name), "wb") as file:
                file.write(base64.b64decode(shot["data"]))
            print(os.path.join(out, name))
        problems = browser.console_problems()
        if problems:
            raise SystemExit(f"the console was not empty: {problems}")
    finally:
        browser.close()
        server.close()


if __name__ == "__main__":
    main()
