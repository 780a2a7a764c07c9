#!/usr/bin/python3
"""The page beside today's Qt page, in one table: what a first visit loads (brotli), the core's
.wasm raw, gzip and brotli, Lighthouse 12.2.3 mobile (median of 3 runs), and the time from the
navigation to the first computed result (an Enter in the recipe's diners, the box the focus
starts in) under Lighthouse's mobile throttling, median of 3 loads.

    compare.py DIST_DIR [--old OLD_DIST_DIR] [--runs N]

Today's page is the folder of the last Qt build (--old, or ZEV_OLD_WEB_DIST in make bench-web);
without it the table gives its figures as measured for the change to this page (issue 33).
Both are served the same way (scripts/web-serve.py, brotli where the browser takes it) and
loaded in Debian's headless Chromium.
"""
import argparse
import glob
import os
import re
import statistics
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "web"))
from cdp import Browser, Server  # noqa: E402
from lighthouse import figure, install, run  # noqa: E402

KB = 1000
# Lighthouse 12's mobile settings: a Moto G Power's screen, slow 4G as its DevTools throttling
# applies it (latency 150 ms x 3.75, 1.6 Mbit/s x 0.9 down, 750 kbit/s x 0.9 up), the CPU 4x
# slower.
SCREEN = dict(width=412, height=823, deviceScaleFactor=1.75, mobile=True)
NETWORK = dict(offline=False, latency=562.5, downloadThroughput=1474.56 * 1024 / 8,
               uploadThroughput=675 * 1024 / 8)
CPU_SLOWDOWN = 4
# Today's page as measured for issue 33, where no build of it is at hand.
TODAY = {"first visit, brotli": "2760 KB", "wasm raw": "8200 KB", "performance": "0.69",
         "total blocking time": "2800 ms", "bytes Lighthouse counts": "2720 KB"}
AIMS = {"first visit, brotli": "<= 100 KB", "wasm brotli": "<= 50 KB", "performance": ">= 0.98",
        "total blocking time": "<= 50 ms", "largest contentful paint": "<= 1500 ms",
        "cumulative layout shift": "0", "accessibility": "1.00", "best practices": "1.00",
        "SEO": "1.00"}
LIGHTHOUSE = (
    ("performance", ("categories", "performance"), "score"),
    ("total blocking time", ("audits", "total-blocking-time"), "ms"),
    ("largest contentful paint", ("audits", "largest-contentful-paint"), "ms"),
    ("cumulative layout shift", ("audits", "cumulative-layout-shift"), "cls"),
    ("first contentful paint", ("audits", "first-contentful-paint"), "ms"),
    ("bytes Lighthouse counts", ("audits", "total-byte-weight"), "KB"),
    ("accessibility", ("categories", "accessibility"), "score"),
    ("best practices", ("categories", "best-practices"), "score"),
    ("SEO", ("categories", "seo"), "score"),
)


def is_qt_page(folder):
    return os.path.exists(os.path.join(folder, "qtloader.js"))


def size(folder, name):
    path = os.path.join(folder, name)
    return os.path.getsize(path) if os.path.exists(path) else None


def first_visit_bytes(folder):
    """Every file the page's service worker keeps (the whole page, which a first visit fetches
    to work offline after) and the worker itself, each in its brotli form where the folder has
    one, as the server sends it."""
    worker = open(os.path.join(folder, "sw.js")).read()
    kept = re.findall(r'"([^"]+)"', re.search(r"const FILES = \[(.*?)\];", worker, re.S).group(1))
    names = {"index.html" if name == "./" else name for name in kept} | {"sw.js"}
    return sum(size(folder, name + ".br") or size(folder, name) for name in names)


def wasm_sizes(folder):
    wasm = sorted(glob.glob(os.path.join(folder, "*.wasm")))
    if not wasm:
        return None, None, None
    name = os.path.basename(wasm[0])
    return size(folder, name), size(folder, name + ".gz"), size(folder, name + ".br")


def first_result_ms(url, qt):
    """One uncached load under mobile throttling: the page ready, an Enter in the box that has
    the focus from the start, and the frame after it, in milliseconds from the navigation. The
    new page is ready when it says so (data-state) and the result is read from Result0; the Qt
    page is ready when its window is shown, and its result is its next frame (its captions are
    pixels on a canvas)."""
    browser = Browser()
    try:
        page = browser.uncached_page()
        page.send("Emulation.setDeviceMetricsOverride", **SCREEN)
        page.send("Network.emulateNetworkConditions", **NETWORK)
        page.send("Emulation.setCPUThrottlingRate", rate=CPU_SLOWDOWN)
        page.send("Page.navigate", url=url)
        ready = ("performance.getEntriesByName('zevoderaviz-window-shown').length > 0" if qt else
                 "document.documentElement?.dataset.state === 'ready'")
        page.wait_for(ready, timeout=180, what="the page ready")
        for kind in ("keyDown", "keyUp"):
            page.send("Input.dispatchKeyEvent", type=kind, key="Enter", code="Enter",
                      windowsVirtualKeyCode=13, **({"text": "\r"} if kind == "keyDown" else {}))
        if not qt:
            page.wait_for("document.getElementById('Result0').textContent !== '---'",
                          timeout=30, what="the first result")
            shown = page.evaluate("document.getElementById('Result0').textContent")
            if shown != "100,00" and shown != "100.00":
                raise RuntimeError(f"the first result reads {shown!r}")
        return page.evaluate("new Promise(done => requestAnimationFrame(() => "
                             "done(performance.now())))")
    finally:
        browser.close()


def lighthouse_medians(cli, url, runs):
    results = [run(cli, url, "mobile") for _ in range(runs)]
    medians = {}
    for label, where, _ in LIGHTHOUSE:
        known = [value for value in (figure(result, where) for result in results)
                 if value is not None]
        medians[label] = statistics.median(known) if known else None
    return medians


def shown(value, unit):
    if value is None:
        return "-"
    if unit == "score":
        return f"{value:.2f}"
    if unit == "ms":
        return f"{value:.0f} ms"
    if unit == "cls":
        return f"{value:.3f}"
    return f"{value / KB:.1f} KB"


def measure(folder, runs, cli):
    qt = is_qt_page(folder)
    figures = {}
    raw, gz, br = wasm_sizes(folder)
    figures["first visit, brotli"] = shown(first_visit_bytes(folder), "KB")
    figures["wasm raw"] = shown(raw, "KB")
    figures["wasm gzip -9"] = shown(gz, "KB")
    figures["wasm brotli"] = shown(br, "KB")
    server = Server(folder)
    try:
        times = [first_result_ms(server.url, qt) for _ in range(runs)]
        figures["first result, median"] = f"{statistics.median(times):.0f} ms"
        figures["first result, range"] = f"{min(times):.0f}-{max(times):.0f} ms"
        lighthouse = lighthouse_medians(cli, server.url, runs)
    finally:
        server.close()
    for label, _, unit in LIGHTHOUSE:
        figures[label] = shown(lighthouse[label], unit)
    return figures


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--old", default=os.environ.get("ZEV_OLD_WEB_DIST") or None)
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    cli = install()
    started = time.monotonic()
    new = measure(args.folder, args.runs, cli)
    old = measure(args.old, args.runs, cli) if args.old else TODAY
    rows = ["first visit, brotli", "wasm raw", "wasm gzip -9", "wasm brotli",
            "first result, median", "first result, range"] + [label for label, _, _ in LIGHTHOUSE]
    old_title = "today's Qt page" if args.old else "Qt page (issue 33)"
    print(f"{'':<28}{old_title:>20}{'this page':>14}{'aim':>12}")
    for row in rows:
        print(f"{row:<28}{old.get(row, '-'):>20}{new[row]:>14}{AIMS.get(row, ''):>12}")
    print(f"Lighthouse {args.runs} runs each, mobile; the first result under its mobile "
          f"throttling (slow 4G, CPU x{CPU_SLOWDOWN}), {args.runs} loads each "
          f"({time.monotonic() - started:.0f} s)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
