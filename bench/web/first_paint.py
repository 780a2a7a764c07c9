#!/usr/bin/python3
"""The browser build's cost, the program beside its two floors: the .wasm's size raw, gzip and
brotli, the bytes a first visit transfers, and the page's first paint of the window, each the
median of several loads in a new headless Chromium with the cache off, from the page served
compressed (scripts/web-serve.py), the three pages loaded in turn.

    first_paint.py DIST_DIR [--loads N]

The floors, built the same way by "web-build.sh DIST_DIR --with-floors" (bench/web/): a bare Qt
window (DIST_DIR-floor), and the window's form with its widgets and no logic (DIST_DIR-form).
The form less the bare window is Qt's cost of the widgets; the program less the form, its own.
The aims: at most 2.7 MB transferred, first paint at most 1.15 times the bare window's.
"""
import argparse
import os
import re
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
from cdp import Browser, Server  # noqa: E402

MB = 1_000_000
PAGES = (("program", ""), ("form, no logic", "-form"), ("bare Qt window", "-floor"))


def sizes(folder):
    """The .wasm raw, gzip and brotli, and the page's bytes: each file the service worker keeps
    (all the page loads) and the worker itself, in its brotli form where the folder has one."""
    def size(name):
        path = os.path.join(folder, name)
        return os.path.getsize(path) if os.path.exists(path) else None

    wasm = [size("zevoderaviz.wasm"), size("zevoderaviz.wasm.gz"), size("zevoderaviz.wasm.br")]
    worker = open(os.path.join(folder, "sw.js")).read()
    kept = re.findall(r'"([^"]+)"', re.search(r"const FILES = \[(.*?)\];", worker).group(1))
    names = {"index.html" if name == "./" else name for name in kept} | {"sw.js"}
    page = sum(size(name + ".br") or size(name) for name in names)
    return wasm, page


def first_paint_ms(server):
    browser = Browser()
    try:
        page = browser.uncached_page()
        page.send("Page.navigate", url=server.url)
        page.wait_for("performance.getEntriesByName('zevoderaviz-window-shown').length > 0",
                      timeout=120, what="the window on the page")
        shown = page.evaluate("performance.getEntriesByName('zevoderaviz-window-shown')[0].startTime")
        page.close()
        return shown
    finally:
        browser.close()


def first_paints(folders, loads):
    """Each page's first paints, the pages taken in turn, one load each, so that a machine that
    grows busier or quieter meanwhile weighs on every page alike."""
    servers = []
    try:
        for folder in folders:
            servers.append(Server(folder))
        times = [[] for _ in folders]
        for _ in range(loads):
            for server, page_times in zip(servers, times):
                page_times.append(first_paint_ms(server))
        return times
    finally:
        for server in servers:
            server.close()


def row(label, cells):
    print(f"{label:<30}" + "".join(f"{cell:>22}" for cell in cells))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--loads", type=int, default=7)
    args = parser.parse_args()
    folders = [args.folder.rstrip("/") + suffix for _, suffix in PAGES]

    measured = [sizes(folder) for folder in folders]
    row("", [name for name, _ in PAGES])
    for i, what in enumerate(("raw", "gzip -9", "brotli -q 11")):
        row(f".wasm, {what}", [f"{wasm[i] / MB:.2f} MB" if wasm[i] else "-" for wasm, _ in measured])
    row("page, brotli", [f"{page / MB:.2f} MB" for _, page in measured])

    paints = first_paints(folders, args.loads)
    medians = [statistics.median(times) for times in paints]
    row(f"first paint, median of {args.loads}", [f"{median:.0f} ms" for median in medians])
    row("  fastest to slowest", [f"{min(times):.0f}-{max(times):.0f} ms" for times in paints])
    row("  against the bare window", [f"{median / medians[-1]:.2f}" for median in medians])
    print("aims: at most 2.7 MB transferred; first paint at most 1.15 times the bare window's")
    return 0


if __name__ == "__main__":
    sys.exit(main())
